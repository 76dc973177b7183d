// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/system_info_dlg.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

namespace measure {
namespace {

// Checks the system information dialog's caption, text and scrolling against a built-in catalogue
// extended with the prefix list, which is built once and shared by the tests. Tests open their own
// dialogs on the row from SiRow and scroll them through slider actions, thumb positions, wheel
// events or a key. One position is then read three ways, through Step, the label and the scroll
// bar, and these must agree: step n puts the label at y = -30n and the slider at 10n.
class SystemInfoDlgTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    catalogue_ = new Catalogue(Catalogue::BuiltIn());
    catalogue_->AppendPrefixList();
  }
  static void TearDownTestSuite() { delete catalogue_; }

  static int SiRow() { return catalogue_->SystemIndex('S'); }
  static QLabel* Text(CSystemInfoDlg& dlg) { return dlg.findChild<QLabel*>("IDC_INFO_TEXT"); }
  static QScrollBar* Bar(CSystemInfoDlg& dlg) { return dlg.findChild<QScrollBar*>("IDC_INFO_SCROLL"); }
  static void Act(CSystemInfoDlg& dlg, QAbstractSlider::SliderAction action, int times = 1) {
    for (int i = 0; i < times; ++i) Bar(dlg)->triggerAction(action);
  }

  static Catalogue* catalogue_;
};
Catalogue* SystemInfoDlgTest::catalogue_ = nullptr;

TEST_F(SystemInfoDlgTest, CaptionAndText) {
  // Stops the test before a dialog is opened on another system, whose caption and closing line
  // would differ.
  ASSERT_EQ(SiRow(), 18);
  CSystemInfoDlg dlg(*catalogue_, SiRow());
  EXPECT_EQ(dlg.windowTitle(), "Сведения о системе мер - СИ");
  EXPECT_TRUE(Text(dlg)->text().endsWith("Атто (atto)  [а, a] = 10^-18\n"));
  EXPECT_EQ(Text(dlg)->pos(), QPoint(10, 0));
  EXPECT_EQ(Bar(dlg)->maximum(), 300);
}

TEST_F(SystemInfoDlgTest, LineStepsStopAtThirty) {
  CSystemInfoDlg dlg(*catalogue_, SiRow());
  dlg.show();
  Act(dlg, QAbstractSlider::SliderSingleStepAdd, 30);
  EXPECT_EQ(dlg.Step(), 30);
  EXPECT_EQ(Text(dlg)->pos(), QPoint(10, -900));
  EXPECT_EQ(Bar(dlg)->sliderPosition(), 300);
  // Shown down to the lower edge of the window.
  EXPECT_GE(Text(dlg)->geometry().bottom() + 1, dlg.height());
  Act(dlg, QAbstractSlider::SliderSingleStepAdd);
  EXPECT_EQ(dlg.Step(), 30);
  // A surplus step at the end must not be stored: 30 minus 2 gives 28, where a hidden count of 31
  // would give 29.
  Act(dlg, QAbstractSlider::SliderSingleStepSub, 2);
  EXPECT_EQ(dlg.Step(), 28);
  EXPECT_EQ(Text(dlg)->y(), -840);
}

TEST_F(SystemInfoDlgTest, PageStepsAreBounded) {
  struct Case {
    int from;
    QAbstractSlider::SliderAction action;
    int to;
  };
  // A page is ten steps, cut to 0..30: 25 + 10 stops at 30, and 5 - 10 stops at 0. The jump to the
  // maximum must leave step 12 unchanged.
  const Case cases[] = {
      {25, QAbstractSlider::SliderPageStepAdd, 30}, {5, QAbstractSlider::SliderPageStepSub, 0},
      {0, QAbstractSlider::SliderPageStepAdd, 10},  {30, QAbstractSlider::SliderPageStepAdd, 30},
      {0, QAbstractSlider::SliderPageStepSub, 0},   {0, QAbstractSlider::SliderSingleStepSub, 0},
      {12, QAbstractSlider::SliderToMaximum, 12},
  };
  for (const Case& c : cases) {
    CSystemInfoDlg dlg(*catalogue_, SiRow());
    Act(dlg, QAbstractSlider::SliderSingleStepAdd, c.from);
    ASSERT_EQ(dlg.Step(), c.from);
    Act(dlg, c.action);
    EXPECT_EQ(dlg.Step(), c.to) << "from " << c.from << " action " << c.action;
    EXPECT_EQ(Text(dlg)->y(), -30 * c.to);
    EXPECT_EQ(Bar(dlg)->sliderPosition(), 10 * c.to);
  }
}

TEST_F(SystemInfoDlgTest, ThumbAndWheel) {
  CSystemInfoDlg dlg(*catalogue_, SiRow());
  dlg.show();
  // The thumb lands between steps: 155 / 10 gives step 15, and the slider is then pulled back to
  // 150.
  Bar(dlg)->setSliderPosition(155);
  EXPECT_EQ(dlg.Step(), 15);
  EXPECT_EQ(Bar(dlg)->sliderPosition(), 150);
  EXPECT_EQ(Text(dlg)->y(), -450);
  // One step per wheel notification, whatever the rotation.
  auto wheel = [&](QWidget* target, int delta) {
    // The rotation goes in as the angle delta with an empty pixel delta. Negative values scroll
    // down.
    QWheelEvent event(QPointF(5, 5), target->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, delta),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &event);
  };
  wheel(&dlg, -360);
  EXPECT_EQ(dlg.Step(), 16);
  // Wheel events sent to the child widgets must also move exactly one step, with no extra
  // scrolling by the bar itself.
  wheel(Bar(dlg), -120);
  EXPECT_EQ(dlg.Step(), 17);
  wheel(Text(dlg), 120);
  EXPECT_EQ(dlg.Step(), 16);
  QTest::keyClick(&dlg, Qt::Key_PageDown);
  EXPECT_EQ(dlg.Step(), 26);
}

TEST_F(SystemInfoDlgTest, EveryOpeningStartsAtTheTop) {
  {
    CSystemInfoDlg dlg(*catalogue_, SiRow());
    Act(dlg, QAbstractSlider::SliderPageStepAdd);
  }
  CSystemInfoDlg dlg(*catalogue_, SiRow());
  EXPECT_EQ(dlg.Step(), 0);
  EXPECT_EQ(Text(dlg)->y(), 0);
}

}  // namespace
}  // namespace measure
