// SPDX-License-Identifier: GPL-3.0-or-later
// Clipboard conversion with a fake clipboard and with Qt's own.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QTest>

#include "fakes.h"
#include "main_window_controls.h"
#include "program_language.h"

namespace measure::test {
namespace {

class ClipboardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    catalogue = Catalogue::BuiltIn();
    settings.convertClipboard = true;
  }
  void MetreOverCentimetre(Window& w) {
    ASSERT_TRUE(Choose(QuantityList(*w), "Длина"));
    ASSERT_TRUE(Choose(MeasureList(*w, 0), "метр"));
    ASSERT_TRUE(Choose(MeasureList(*w, 1), "метр"));
    ASSERT_TRUE(Choose(PrefixList(*w, 1), "санти"));
  }
  Catalogue catalogue;
  Settings settings;
};

TEST_F(ClipboardTest, CopiedNumberIsConvertedAndCopiedBackOnce) {
  settings.autoPrefix = false;
  Window w(catalogue, settings);
  MetreOverCentimetre(w);
  w->OnFirstPaint();
  w.clipboard->CopyFromElsewhere("2");
  EXPECT_EQ(Text(ValueField(*w, 0)), "2");
  EXPECT_EQ(Text(ValueField(*w, 1)), "200.");
  EXPECT_EQ(w.clipboard->text, "200.");
  EXPECT_EQ(w.clipboard->writes, 1);
  // The own copy reported again (X11 does) converts nothing.
  w.clipboard->ReportAgain();
  w.clipboard->ReportAgain();
  EXPECT_EQ(w.clipboard->writes, 1);
  EXPECT_EQ(Text(ValueField(*w, 0)), "2");
}

TEST_F(ClipboardTest, ManagerPublishingTheResultAgainIsNotConvertedAgain) {
  Window w(catalogue, settings);
  ASSERT_TRUE(Choose(QuantityList(*w), "Уровень"));
  ASSERT_TRUE(Choose(MeasureList(*w, 0), "мощность (раз, мВт)"));
  ASSERT_TRUE(Choose(MeasureList(*w, 1), "децибелл"));
  w->OnFirstPaint();
  w.clipboard->CopyFromElsewhere("20");
  ASSERT_EQ(w.clipboard->text, "13.01029996");
  for (int i = 0; i < 3; ++i) w.clipboard->PublishAgainWithoutMark();
  EXPECT_EQ(w.clipboard->writes, 1);
  EXPECT_EQ(Text(ValueField(*w, 0)), "20");
  EXPECT_EQ(w.clipboard->text, "13.01029996");
  // The same number copied again by the user is converted again; so is the
  // result's text once something else came in between.
  w.clipboard->CopyFromElsewhere("20");
  EXPECT_EQ(w.clipboard->writes, 2);
  w.clipboard->CopyFromElsewhere("слово");
  w.clipboard->CopyFromElsewhere("13.01029996");
  EXPECT_EQ(w.clipboard->writes, 3);
  EXPECT_EQ(Text(ValueField(*w, 0)), "13.01029996");
  EXPECT_EQ(w.clipboard->text, "11.1428731");
}

TEST_F(ClipboardTest, NonNumberIsLeftAlone) {
  Window w(catalogue, settings);
  MetreOverCentimetre(w);
  w->OnFirstPaint();
  QTest::keyClicks(ValueField(*w, 0), "5");
  const std::string lower = Text(ValueField(*w, 1));
  w.clipboard->CopyFromElsewhere("слово");
  EXPECT_EQ(Text(ValueField(*w, 0)), "5");
  EXPECT_EQ(Text(ValueField(*w, 1)), lower);
  EXPECT_EQ(w.clipboard->text, "слово");
  EXPECT_EQ(w.clipboard->writes, 0);
  w.clipboard->CopyFromElsewhere("");  // no text at all
  EXPECT_EQ(Text(ValueField(*w, 0)), "5");
}

// A paste takes the first line, and of a long line what the field holds; a
// number longer than the field is never cut: written in its 10-digit form
// when that is the same number, else not taken at all.
TEST_F(ClipboardTest, PasteTakesTheFirstLineAndNeverCutsANumber) {
  settings.autoPrefix = false;
  Window w(catalogue, settings);
  MetreOverCentimetre(w);
  w->OnFirstPaint();
  w.clipboard->CopyFromElsewhere("3\n4");
  EXPECT_EQ(Text(ValueField(*w, 0)), "3");
  const int writes = w.clipboard->writes;
  w.clipboard->CopyFromElsewhere("1234567890123456789012");
  EXPECT_EQ(Text(ValueField(*w, 0)), "3");
  EXPECT_EQ(Text(ValueField(*w, 1)), "300.");
  EXPECT_EQ(w.clipboard->text, "1234567890123456789012");
  EXPECT_EQ(w.clipboard->writes, writes);
  w.clipboard->CopyFromElsewhere("1234567890000000000000");
  EXPECT_EQ(Text(ValueField(*w, 0)), "1.23456789e+021");
  EXPECT_EQ(w.clipboard->text, "1.23456789e+023");
  // A long text whose number fits: the field keeps what it holds of it.
  w.clipboard->CopyFromElsewhere("1234 метров и ещё немного");
  EXPECT_EQ(Text(ValueField(*w, 0)), "1234 метров и ещё");
  EXPECT_EQ(w.clipboard->text, "123400.");
  w.clipboard->CopyFromElsewhere("4 м");
  EXPECT_EQ(Text(ValueField(*w, 0)), "1234 метров и ещё");  // a blank among the first four: old text back
}

TEST_F(ClipboardTest, PrefixSymbolIsAppendedWithAutomaticPrefix) {
  Window w(catalogue, settings);
  ASSERT_TRUE(Choose(QuantityList(*w), "Длина"));
  ASSERT_TRUE(Choose(MeasureList(*w, 0), "метр"));
  ASSERT_TRUE(Choose(MeasureList(*w, 1), "метр"));
  w->OnFirstPaint();
  w.clipboard->CopyFromElsewhere("2500");
  EXPECT_EQ(w.clipboard->text, "2.5 к");
  // A measure that takes no prefix gets nothing appended.
  ASSERT_TRUE(Choose(MeasureList(*w, 1), "фут"));
  w.clipboard->CopyFromElsewhere("1");
  EXPECT_EQ(w.clipboard->text, "3.280839895");
}

TEST_F(ClipboardTest, AnEnglishSessionGetsTheInternationalPrefixSymbol) {
  const russian::ProgramLanguage english({QStringLiteral("measure")}, language::Language::English);
  Window w(catalogue, settings);
  ASSERT_TRUE(Choose(QuantityList(*w), "Length"));
  ASSERT_TRUE(Choose(MeasureList(*w, 0), "metre"));
  ASSERT_TRUE(Choose(MeasureList(*w, 1), "metre"));
  w->OnFirstPaint();
  w.clipboard->CopyFromElsewhere("2500");
  EXPECT_EQ(w.clipboard->text, "2.5 k");
  w.clipboard->CopyFromElsewhere("0.0000025");
  EXPECT_EQ(w.clipboard->text, "2.5 \u00b5");
}

TEST_F(ClipboardTest, AnInfinityIsShownButNeverCopied) {
  Window w(catalogue, settings);
  ASSERT_TRUE(Choose(QuantityList(*w), "Длина"));
  ASSERT_TRUE(Choose(MeasureList(*w, 0), "метр"));
  ASSERT_TRUE(Choose(MeasureList(*w, 1), "метр"));
  w->OnFirstPaint();
  // Infinite only with атто: shown as the number it is, without a prefix.
  w.clipboard->CopyFromElsewhere("1e291");
  EXPECT_EQ(w.clipboard->text, "1.e+291");
  EXPECT_EQ(PrefixList(*w, 1)->currentIndex(), kNoPrefix);
  // Beyond the range with any prefix: the one text of an infinity, alone.
  // Beyond the range with any prefix: the window shows the infinity with
  // its warning; the clipboard keeps the number copied, as no number
  // stands for the result.
  PrefixList(*w, 0)->setCurrentIndex(0);  // Экса, chosen as the user does
  emit PrefixList(*w, 0)->activated(0);
  const int writes = w.clipboard->writes;
  w.clipboard->CopyFromElsewhere("1e300");
  EXPECT_EQ(Text(ValueField(*w, 1)), "∞");
  EXPECT_EQ(w->warningCode(), WarningCode::Overflow);
  EXPECT_EQ(w.clipboard->text, "1e300");
  EXPECT_EQ(PrefixList(*w, 1)->currentIndex(), kNoPrefix);
  w.clipboard->CopyFromElsewhere("-1e300");
  EXPECT_EQ(Text(ValueField(*w, 1)), "-∞");
  EXPECT_EQ(w.clipboard->text, "-1e300");
  EXPECT_EQ(w.clipboard->writes, writes);
}

TEST_F(ClipboardTest, DirectionOneFillsTheLowerFieldAndOffMeansNothing) {
  settings.autoPrefix = false;
  Window w(catalogue, settings);
  MetreOverCentimetre(w);
  w->OnFirstPaint();
  w->OnDirection();
  w.clipboard->CopyFromElsewhere("300");
  EXPECT_EQ(Text(ValueField(*w, 1)), "300");
  EXPECT_EQ(Text(ValueField(*w, 0)), "3.");
  EXPECT_EQ(w.clipboard->text, "3.");

  settings.convertClipboard = false;
  w.clipboard->CopyFromElsewhere("7");
  EXPECT_EQ(Text(ValueField(*w, 1)), "300");
  EXPECT_EQ(w.clipboard->text, "7");
}

TEST_F(ClipboardTest, NothingHappensBeforeTheFirstPaint) {
  Window w(catalogue, settings);
  w.clipboard->CopyFromElsewhere("2");
  EXPECT_EQ(Text(ValueField(*w, 0)), "");
  EXPECT_EQ(w.clipboard->writes, 0);
}

TEST_F(ClipboardTest, RoundTripThroughQtsClipboard) {
  settings.autoPrefix = false;
  CMeasureDlg::Services services;
  services.tray = std::make_unique<FakeTray>();
  services.starter = std::make_unique<FakeStarter>();
  CMeasureDlg w(catalogue, settings, std::move(services));
  ASSERT_TRUE(Choose(QuantityList(w), "Длина"));
  ASSERT_TRUE(Choose(MeasureList(w, 0), "метр"));
  ASSERT_TRUE(Choose(MeasureList(w, 1), "метр"));
  ASSERT_TRUE(Choose(PrefixList(w, 1), "санти"));
  w.OnFirstPaint();
  int changes = 0;
  QObject::connect(QApplication::clipboard(), &QClipboard::dataChanged, [&] { ++changes; });

  QApplication::clipboard()->setText(QStringLiteral("4"));
  QCoreApplication::processEvents();
  EXPECT_EQ(Text(ValueField(w, 0)), "4");
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("400."));
  EXPECT_EQ(changes, 2);  // the copy, and the window's one copy back

  QApplication::clipboard()->setText(QStringLiteral("word"));
  QCoreApplication::processEvents();
  EXPECT_EQ(Text(ValueField(w, 0)), "4");
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("word"));
}

TEST_F(ClipboardTest, ChangesAfterTheWindowIsGoneReachNothing) {
  {
    CMeasureDlg w(catalogue, settings, {});
    w.OnFirstPaint();
  }
  QApplication::clipboard()->setText(QStringLiteral("5"));
  QCoreApplication::processEvents();
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("5"));
}

}  // namespace
}  // namespace measure::test
