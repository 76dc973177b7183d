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

#include "accessible_names.h"
#include "bearing_math.h"
#include "program_language.h"
#include "qt_test_env.h"
#include "russian_qt_texts.h"
#include "visible_texts.h"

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

  // Whether a widget's middle lies within the height of another.
  static bool InRowOf(const QWidget* w, const QWidget* field) {
    const int middle = w->geometry().center().y();
    return middle >= field->geometry().top() && middle <= field->geometry().bottom();
  }
  // The labels and the button beside Edit1 to Edit4, top to bottom.
  void ExpectRows(const std::vector<const char*>& names) {
    for (int n = 1; n <= 4; ++n) {
      QWidget* w = child<QWidget>(names[static_cast<size_t>(n - 1)]);
      EXPECT_TRUE(InRowOf(w, edit(n))) << names[static_cast<size_t>(n - 1)] << " beside Edit" << n;
      EXPECT_LT(w->geometry().right(), edit(n)->geometry().left());
    }
  }

  TForm1 form_;
  QStringList errors_;
};

TEST_F(BearingFormTest, NormalWindowStartsInAzimuthToCoordinates) {
  EXPECT_EQ(form_.windowTitle(), "Координаты");
  // A normal top-level window, listed by panels, in the desktop's font.
  EXPECT_EQ(form_.windowType(), Qt::Window);
  EXPECT_EQ(form_.font(), QApplication::font(&form_));
  EXPECT_GT(form_.font().pointSizeF(), 0);
  EXPECT_EQ(form_.mode(), 1);
  EXPECT_TRUE(child<QRadioButton>("RadioButton1")->isChecked());
  EXPECT_EQ(child<QRadioButton>("RadioButton1")->text(), "Азимут в координаты");
  EXPECT_EQ(child<QRadioButton>("RadioButton2")->text(), "Координаты в азимут");
  EXPECT_EQ(child<QPushButton>("Button1")->text(), "Считать");
  EXPECT_FALSE(combo(1)->isVisible());
  EXPECT_FALSE(combo(2)->isVisible());
  for (int n : {1, 2}) EXPECT_FALSE(edit(n)->isReadOnly());
  for (int n : {3, 4}) EXPECT_TRUE(edit(n)->isReadOnly());
  // The four fields one under the other, left-aligned, under the panel.
  EXPECT_LT(child<QWidget>("Panel1")->geometry().bottom(), top("Edit1"));
  for (int n = 2; n <= 4; ++n) {
    EXPECT_GT(top(QString("Edit%1").arg(n).toUtf8().constData()), edit(n - 1)->geometry().bottom());
    EXPECT_EQ(edit(n)->geometry().left(), edit(1)->geometry().left());
  }
  ExpectRows({"Label1", "Label2", "Label3", "Button1"});
  for (auto* w : form_.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    EXPECT_TRUE(form_.rect().contains(w->geometry())) << w->objectName().toStdString();
}

TEST_F(BearingFormTest, ModeSwitchMovesLabelsShowsLettersAndEmptiesFields) {
  type(1, "30");
  type(2, "100");
  calculate();
  ASSERT_EQ(edit(3)->text(), "50.00 E");

  const QList<QRect> fields{edit(1)->geometry(), edit(2)->geometry(), edit(3)->geometry(),
                            edit(4)->geometry()};
  switchToAzimuth();
  EXPECT_EQ(form_.mode(), 0);
  ExpectRows({"Label3", "Button1", "Label1", "Label2"});
  for (int n = 1; n <= 4; ++n) EXPECT_EQ(edit(n)->text(), "") << n;
  // The fields keep their places; the letters lie over the right end of
  // their fields, and typed text stops short of them.
  for (int n = 1; n <= 4; ++n) EXPECT_EQ(edit(n)->geometry(), fields[n - 1]) << n;
  ASSERT_TRUE(combo(1)->isVisible());
  for (int n : {1, 2}) {
    const QRect letters = combo(n)->geometry();
    EXPECT_TRUE(InRowOf(combo(n), edit(n)));
    EXPECT_LE(letters.right(), edit(n)->geometry().right());
    EXPECT_GT(letters.left(), edit(n)->geometry().center().x());
    EXPECT_GE(edit(n)->textMargins().right(), letters.width());
    QWidget* onTop = form_.childAt(letters.center());
    EXPECT_TRUE(onTop == combo(n) || combo(n)->isAncestorOf(onTop));
  }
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
  ExpectRows({"Label1", "Label2", "Label3", "Button1"});

  // Clicking the mode already chosen changes nothing.
  type(1, "7");
  QTest::mouseClick(child<QRadioButton>("RadioButton1"), Qt::LeftButton);
  EXPECT_EQ(edit(1)->text(), "7");
}

TEST_F(BearingFormTest, KeyFilterLetsOnlyDigitsAndDecimalSeparatorsIn) {
  for (int n : {1, 2}) {
    type(n, "-1,2a e3+");
    EXPECT_EQ(edit(n)->text(), "1,23") << n;
    edit(n)->clear();
    type(n, "-12a.5 e3+");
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

TEST_F(BearingFormTest, ACommaTypedIsTheDecimalSeparator) {
  type(1, "30");
  type(2, "2,5");
  calculate();
  EXPECT_EQ(edit(3)->text(), "1.25 E");
  EXPECT_EQ(edit(4)->text(), "2.17 N");
  edit(1)->clear();
  edit(2)->clear();
  type(1, "45,5");
  type(2, "100");
  calculate();
  EXPECT_EQ(edit(3)->text(), "71.33 E");
  EXPECT_EQ(edit(4)->text(), "70.09 N");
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
  EXPECT_EQ(errors_[0], "Координаты: Переполнение при вычислении");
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

// The first character a field shows: 0 unless its text is scrolled.
int FirstShown(QLineEdit* field) {
  const QRect inside = field->rect().marginsRemoved(field->textMargins());
  return field->cursorPositionAt(QPoint(inside.left() + 3, inside.center().y()));
}

struct WholeResult {
  int mode;
  const char* first;
  const char* second;
  const char* edit3;
  const char* edit4;
};

// Results up to 12 characters are shown whole, whatever the size of the font
// (a larger font is what 192 dpi gives).
TEST(BearingFormResults, AreShownWhole) {
  const WholeResult rows[] = {
      {1, "30", "206292.76", "103146.38 E", "178654.77 N"},   {1, "90", "100000", "100000.00 E", "0.00 N"},
      {1, "0", "99999999.99", "0.00 E", "99999999.99 N"},     {0, "100000", "45678.5", "24.55", "109938.73"},
      {0, "700000000", "700000000", "45.00", "989949493.66"},
  };
  const QFont saved = QApplication::font();
  for (double scale : {1.0, 2.0}) {
    QFont font = saved;
    font.setPointSizeF(saved.pointSizeF() * scale);
    QApplication::setFont(font);
    for (const WholeResult& r : rows) {
      SCOPED_TRACE(std::string(r.edit3) + " at " + std::to_string(scale));
      TForm1 form;
      form.show();
      ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
      if (r.mode == 0) {
        QTest::mouseClick(form.findChild<QRadioButton*>("RadioButton2"), Qt::LeftButton);
        form.findChild<QComboBox*>("ComboBox1")->setEditText("N");
        form.findChild<QComboBox*>("ComboBox2")->setEditText("E");
      }
      form.findChild<QLineEdit*>("Edit1")->setText(r.first);
      form.findChild<QLineEdit*>("Edit2")->setText(r.second);
      form.findChild<QPushButton*>("Button1")->click();
      const std::pair<const char*, const char*> results[] = {{"Edit3", r.edit3}, {"Edit4", r.edit4}};
      for (const auto& [name, text] : results) {
        QLineEdit* field = form.findChild<QLineEdit*>(name);
        ASSERT_EQ(field->text(), text);
        EXPECT_EQ(FirstShown(field), 0) << name;
        // Even with the cursor at its end, nothing has to scroll.
        field->end(false);
        EXPECT_EQ(FirstShown(field), 0) << name << " scrolled with the cursor at its end";
      }
    }
  }
  QApplication::setFont(saved);
}

TEST_F(BearingFormTest, EnterCalculatesFromAnyInput) {
  type(1, "30");
  type(2, "100");
  QTest::keyClick(edit(2), Qt::Key_Return);
  EXPECT_EQ(edit(3)->text(), "50.00 E");
  switchToAzimuth();
  type(1, "100");
  type(2, "100");
  combo(1)->setFocus();
  QTest::keyClicks(combo(1)->lineEdit(), "N");
  combo(2)->setEditText("E");
  QTest::keyClick(combo(1)->lineEdit(), Qt::Key_Enter);
  EXPECT_EQ(edit(3)->text(), "45.00");
  EXPECT_EQ(edit(4)->text(), "141.42");
}

TEST(BearingFormKeyboard, FocusStartsInTheFirstFieldAndTabReachesTheResultsAfterTheInputs) {
  TForm1 form;
  form.show();
  form.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  auto* edit1 = form.findChild<QLineEdit*>("Edit1");
  EXPECT_EQ(QApplication::focusWidget(), edit1);
  const auto tabs = [](int count) {
    QStringList seen;
    for (int i = 0; i < count; ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      seen << QApplication::focusWidget()->objectName();
    }
    return seen;
  };
  EXPECT_EQ(tabs(6), (QStringList{"Edit2", "Edit3", "Edit4", "Button1", "RadioButton1", "Edit1"}));
  QTest::mouseClick(form.findChild<QRadioButton*>("RadioButton2"), Qt::LeftButton);
  edit1->setFocus();
  EXPECT_EQ(tabs(6), (QStringList{"ComboBox1", "Edit2", "ComboBox2", "Edit3", "Edit4", "Button1"}));
}

TEST_F(BearingFormTest, EveryControlHasANameForScreenReaders) {
  for (int mode : {1, 0}) {
    if (mode == 0) switchToAzimuth();
    SCOPED_TRACE(mode);
    EXPECT_GE(measure::test::FocusableControls(&form_), mode == 1 ? 7 : 9);
    EXPECT_EQ(measure::test::UnnamedControls(&form_), QStringList());
  }
  // The names follow the labels beside the fields in each mode.
  EXPECT_EQ(edit(1)->accessibleName(), "Координаты: север или юг");
  EXPECT_EQ(edit(3)->accessibleName(), "Азимут, °");
  EXPECT_EQ(child<QLabel>("Label1")->buddy(), edit(3));
  QTest::mouseClick(child<QRadioButton>("RadioButton1"), Qt::LeftButton);
  EXPECT_EQ(edit(1)->accessibleName(), "Азимут, °");
  EXPECT_EQ(edit(4)->accessibleName(), "Координаты: север или юг");
  EXPECT_EQ(child<QLabel>("Label1")->buddy(), edit(1));
}

// In an English session every text of the form in both modes and of its
// error boxes is English; a Russian session shows exactly the texts written.
TEST(BearingFormLanguage, EnglishSessionShowsNoRussianTextAndRussianIsAsWritten) {
  const auto allTexts = [] {
    TForm1 form;
    form.show();
    auto texts = test_support::VisibleTexts(&form);
    form.findChild<QRadioButton*>("RadioButton2")->click();
    texts += test_support::VisibleTexts(&form);
    return texts;
  };
  // What the form showed before it had a translation: its own texts, and
  // Qt's in Russian.
  const auto written = [&allTexts] {
    const russian::RussianQtTexts qtInRussian;
    return allTexts();
  }();
  {
    const russian::ProgramLanguage russianSession({QStringLiteral("bearing")}, language::Language::Russian);
    const auto shown = allTexts();
    ASSERT_EQ(shown.size(), written.size());
    for (qsizetype i = 0; i < shown.size(); ++i)
      EXPECT_EQ(shown[i].text, written[i].text) << shown[i].where.toStdString();
  }
  const russian::ProgramLanguage english({QStringLiteral("bearing")}, language::Language::English);
  EXPECT_EQ(test_support::CyrillicTexts(allTexts()), QStringList());

  TForm1 form;
  QStringList errors;
  form.setErrorReporter(
      [&errors](QWidget*, const QString& caption, const QString& text) { errors << caption + ": " + text; });
  form.findChild<QRadioButton*>("RadioButton2")->click();
  form.findChild<QLineEdit*>("Edit1")->setText("0");
  form.findChild<QLineEdit*>("Edit2")->setText("0");
  form.findChild<QComboBox*>("ComboBox1")->setCurrentIndex(0);
  form.findChild<QComboBox*>("ComboBox2")->setCurrentIndex(0);
  form.findChild<QPushButton*>("Button1")->click();
  EXPECT_EQ(errors, QStringList{"Coordinates: Both offsets are zero: the direction is undefined"});
  for (Fault f : {Fault::invalidOperation, Fault::overflow, Fault::noDirection}) {
    const QString text = QCoreApplication::translate("bearing::Faults", FaultMessage(f).c_str());
    EXPECT_FALSE(text.isEmpty());
    EXPECT_FALSE(test_support::HasCyrillic(text)) << text.toStdString();
  }
}

}  // namespace
}  // namespace bearing
