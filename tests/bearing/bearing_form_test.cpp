// SPDX-License-Identifier: GPL-3.0-or-later
#include "bearing_form.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include "qt_test_env.h"

namespace bearing {
namespace {

class BearingFormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form_.setErrorReporter([this](QWidget*, const QString& caption, const QString& text) {
      errors_.push_back(caption + ": " + text);
    });
    form_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form_));
  }

  template <typename T>
  T* child(const char* name) {
    auto* w = form_.findChild<T*>(name);
    EXPECT_NE(w, nullptr) << name;
    return w;
  }
  QLineEdit* edit(int n) { return child<QLineEdit>(QString("Edit%1").arg(n).toUtf8().constData()); }
  QComboBox* combo(int n) { return child<QComboBox>(QString("ComboBox%1").arg(n).toUtf8().constData()); }
  int top(const char* name) { return child<QWidget>(name)->geometry().top(); }
  void type(int n, const char* text) {
    edit(n)->setFocus();
    QTest::keyClicks(edit(n), text);
  }
  void calculate() { QTest::mouseClick(child<QPushButton>("Button1"), Qt::LeftButton); }
  void switchToAzimuth() { QTest::mouseClick(child<QRadioButton>("RadioButton2"), Qt::LeftButton); }
  void setLetters(const char* northSouth, const char* eastWest) {
    combo(1)->setEditText(northSouth);
    combo(2)->setEditText(eastWest);
  }

  TForm1 form_;
  QStringList errors_;
};

TEST_F(BearingFormTest, SmallToolWindowStartsInAzimuthToCoordinates) {
  EXPECT_EQ(form_.windowTitle(), "Координаты");
  EXPECT_EQ(form_.windowType(), Qt::Tool);
  EXPECT_EQ(form_.size(), QSize(198, 162));
  EXPECT_EQ(form_.mode(), 1);
  EXPECT_TRUE(child<QRadioButton>("RadioButton1")->isChecked());
  EXPECT_EQ(child<QRadioButton>("RadioButton1")->text(), "Азимут в координаты");
  EXPECT_EQ(child<QRadioButton>("RadioButton2")->text(), "Координаты в азимут");
  EXPECT_EQ(child<QPushButton>("Button1")->text(), "Считать");
  EXPECT_FALSE(combo(1)->isVisible());
  EXPECT_FALSE(combo(2)->isVisible());
  for (int n : {1, 2}) EXPECT_FALSE(edit(n)->isReadOnly());
  for (int n : {3, 4}) EXPECT_TRUE(edit(n)->isReadOnly());
  const QList<int> fieldTops{top("Edit1"), top("Edit2"), top("Edit3"), top("Edit4")};
  EXPECT_EQ(fieldTops, (QList<int>{64, 88, 112, 136}));
  EXPECT_EQ(edit(1)->geometry().left(), 118);
  const QList<int> moving{top("Label1"), top("Label2"), top("Label3"), top("Button1")};
  EXPECT_EQ(moving, (QList<int>{69, 93, 115, 136}));
  for (auto* w : form_.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    EXPECT_TRUE(form_.rect().contains(w->geometry())) << w->objectName().toStdString();
}

TEST_F(BearingFormTest, ModeSwitchMovesLabelsShowsLettersAndEmptiesFields) {
  type(1, "30");
  type(2, "100");
  calculate();
  ASSERT_EQ(edit(3)->text(), "50.00 E");

  switchToAzimuth();
  EXPECT_EQ(form_.mode(), 0);
  const QList<int> moving{top("Label1"), top("Label2"), top("Label3"), top("Button1")};
  EXPECT_EQ(moving, (QList<int>{117, 140, 68, 88}));
  for (int n = 1; n <= 4; ++n) EXPECT_EQ(edit(n)->text(), "") << n;
  ASSERT_TRUE(combo(1)->isVisible());
  EXPECT_EQ(combo(1)->geometry(), QRect(160, 64, 35, 21));
  EXPECT_EQ(combo(2)->geometry(), QRect(160, 88, 35, 21));
  EXPECT_TRUE(edit(1)->geometry().intersects(combo(1)->geometry()));
  // The letters lie over their fields, not under them.
  QWidget* onTop = form_.childAt(QPoint(177, 74));
  EXPECT_TRUE(onTop == combo(1) || combo(1)->isAncestorOf(onTop));
  EXPECT_EQ(combo(1)->currentText(), "");
  EXPECT_EQ(combo(2)->currentText(), "");
  QStringList items;
  for (int i = 0; i < combo(1)->count(); ++i) items << combo(1)->itemText(i);
  for (int i = 0; i < combo(2)->count(); ++i) items << combo(2)->itemText(i);
  EXPECT_EQ(items, (QStringList{"N", "S", "E", "W"}));

  type(1, "5");
  QTest::mouseClick(child<QRadioButton>("RadioButton1"), Qt::LeftButton);
  EXPECT_EQ(form_.mode(), 1);
  EXPECT_EQ(edit(1)->text(), "");
  EXPECT_FALSE(combo(1)->isVisible());
  EXPECT_EQ(top("Label3"), 115);

  // Clicking the mode already chosen changes nothing.
  type(1, "7");
  QTest::mouseClick(child<QRadioButton>("RadioButton1"), Qt::LeftButton);
  EXPECT_EQ(edit(1)->text(), "7");
}

TEST_F(BearingFormTest, KeyFilterLetsOnlyDigitsAndPointIn) {
  for (int n : {1, 2}) {
    type(n, "-1,2a.5 e3+");
    EXPECT_EQ(edit(n)->text(), "12.53") << n;
  }
  // Backspace's character is discarded too; Delete and the arrows still work.
  QTest::keyClick(edit(2), Qt::Key_Backspace);
  EXPECT_EQ(edit(2)->text(), "12.53");
  QTest::keyClick(edit(2), Qt::Key_Home);
  QTest::keyClick(edit(2), Qt::Key_Delete);
  EXPECT_EQ(edit(2)->text(), "2.53");
  QTest::keyClick(edit(2), Qt::Key_Right);
  QTest::keyClick(edit(2), Qt::Key_Delete);
  EXPECT_EQ(edit(2)->text(), "253");
  // Pasting is not filtered.
  edit(2)->selectAll();
  edit(2)->insert("-4");
  EXPECT_EQ(edit(2)->text(), "-4");
}

TEST_F(BearingFormTest, CalculatesCoordinatesFromAzimuth) {
  type(1, "210");
  type(2, "10");
  calculate();
  EXPECT_EQ(edit(3)->text(), "5.00 W");
  EXPECT_EQ(edit(4)->text(), "8.66 S");
  edit(1)->clear();
  edit(2)->clear();
  calculate();  // empty fields read as 0
  EXPECT_EQ(edit(3)->text(), "0.00 E");
  EXPECT_EQ(edit(4)->text(), "0.00 N");
  EXPECT_TRUE(errors_.empty());
}

struct AzimuthRow {
  const char* northSouth;
  const char* nsLetter;
  const char* eastWest;
  const char* ewLetter;
  const char* azimuth;
  const char* distance;
};

void PrintTo(const AzimuthRow& r, std::ostream* os) {
  *os << r.northSouth << ' ' << r.nsLetter << ", " << r.eastWest << ' ' << r.ewLetter;
}

class BearingFormAzimuthTest : public BearingFormTest, public ::testing::WithParamInterface<AzimuthRow> {};

TEST_P(BearingFormAzimuthTest, CalculatesAzimuthFromCoordinates) {
  const AzimuthRow& r = GetParam();
  switchToAzimuth();
  type(1, r.northSouth);
  type(2, r.eastWest);
  setLetters(r.nsLetter, r.ewLetter);
  calculate();
  EXPECT_EQ(edit(3)->text(), r.azimuth);
  EXPECT_EQ(edit(4)->text(), r.distance);
  EXPECT_TRUE(errors_.empty());
}

INSTANTIATE_TEST_SUITE_P(Rows, BearingFormAzimuthTest,
                         ::testing::Values(AzimuthRow{"100", "N", "100", "E", "45.00", "141.42"},
                                           AzimuthRow{"30", "S", "40", "W", "233.13", "50.00"},
                                           AzimuthRow{"30", "", "40", "", "0.00", "50.00"},
                                           AzimuthRow{"30", "n", "40", "E", "0.00", "50.00"},
                                           AzimuthRow{"0", "N", "10", "E", "90.00", "10.00"},
                                           AzimuthRow{"0", "S", "10", "W", "270.00", "10.00"},
                                           AzimuthRow{"10", "N", "0", "E", "0.00", "10.00"}));

TEST_F(BearingFormTest, LettersAreChosenFromTheLists) {
  switchToAzimuth();
  type(1, "30");
  type(2, "40");
  combo(1)->setCurrentIndex(1);  // S
  combo(2)->setCurrentIndex(0);  // E
  calculate();
  EXPECT_EQ(edit(3)->text(), "126.87");
  // A typed lower-case letter is not completed to the capital.
  combo(1)->lineEdit()->clear();
  QTest::keyClicks(combo(1)->lineEdit(), "n");
  EXPECT_EQ(combo(1)->currentText(), "n");
}

TEST_F(BearingFormTest, NoDirectionShowsTheErrorBoxAndKeepsTheFields) {
  switchToAzimuth();
  type(1, "3");
  type(2, "4");
  setLetters("N", "E");
  calculate();
  ASSERT_EQ(edit(3)->text(), "53.13");

  edit(1)->setText("0");
  edit(2)->setText("0");
  calculate();
  ASSERT_EQ(errors_.size(), 1);
  EXPECT_EQ(errors_[0], "Координаты: Оба смещения равны нулю: направление не определено");
  EXPECT_EQ(edit(3)->text(), "53.13");
  EXPECT_EQ(edit(4)->text(), "5.00");
  EXPECT_EQ(edit(1)->text(), "0");
}

TEST_F(BearingFormTest, OverflowShowsTheErrorBoxAndKeepsTheFields) {
  type(1, "30");
  type(2, "100");
  calculate();
  edit(2)->setText("1e999");  // pasted: typing cannot produce it
  calculate();
  ASSERT_EQ(errors_.size(), 1);
  EXPECT_EQ(errors_[0], "Координаты: Floating point overflow");
  EXPECT_EQ(edit(3)->text(), "50.00 E");
  EXPECT_EQ(edit(4)->text(), "86.60 N");
}

TEST(BearingFormErrorBox, RealBoxIsShownAndClosed) {
  TForm1 form;
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  QTest::mouseClick(form.findChild<QRadioButton*>("RadioButton2"), Qt::LeftButton);
  form.findChild<QComboBox*>("ComboBox1")->setEditText("S");
  form.findChild<QComboBox*>("ComboBox2")->setEditText("W");
  form.findChild<QLineEdit*>("Edit3")->setText("kept");

  QString seen;
  QTimer closer;
  QObject::connect(&closer, &QTimer::timeout, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      seen = box->windowTitle() + ": " + box->text();
      box->button(QMessageBox::Ok)->click();
    }
  });
  closer.start(20);
  QTest::mouseClick(form.findChild<QPushButton*>("Button1"), Qt::LeftButton);
  closer.stop();
  EXPECT_EQ(seen, "Координаты: Оба смещения равны нулю: направление не определено");
  EXPECT_EQ(form.findChild<QLineEdit*>("Edit3")->text(), "kept");
}

}  // namespace
}  // namespace bearing
