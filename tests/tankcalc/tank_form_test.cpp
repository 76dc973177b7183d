// SPDX-License-Identifier: GPL-3.0-or-later
#include "tank_form.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include "about_form.h"
#include "accessible_names.h"
#include "program_language.h"
#include "qt_test_env.h"
#include "russian_qt_texts.h"
#include "tank_math.h"
#include "visible_texts.h"

namespace tank {
namespace {

// One call of the form's error reporter, recorded instead of shown. The fixture collects these in
// order, so a test can check how many errors an action raised as well as their caption and text.
struct ErrorBox {
  QString caption;
  QString text;
};

// Shows a real form and works it through its widgets, found by object name. Edit1 to Edit5 belong
// to the first page, which turns a level into a volume, and Edit6 to Edit10 to the second, which
// does the reverse. On each page the fields are diameter, length, tank volume, operand and result,
// in that order.
class TankFormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A real error box is modal and would hold up the test until someone closed it, so the
    // reporter is replaced before the form is shown.
    form_.setErrorReporter([this](QWidget*, const QString& caption, const QString& text) {
      errors_.push_back({caption, text});
    });
    form_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form_));
  }

  // A wrong number is reported here with its value. EXPECT is used because ASSERT cannot leave a
  // function that returns a pointer.
  QLineEdit* edit(int n) {
    auto* e = form_.findChild<QLineEdit*>(QString("Edit%1").arg(n));
    EXPECT_NE(e, nullptr) << "Edit" << n;
    return e;
  }
  QPushButton* button(int n) {
    auto* b = form_.findChild<QPushButton*>(QString("Button%1").arg(n));
    EXPECT_NE(b, nullptr) << "Button" << n;
    return b;
  }
  void showPage(int index) { form_.findChild<QTabWidget*>("PageControl1")->setCurrentIndex(index); }
  // Sends single key strokes instead of setting the text, so the form reacts to every intermediate
  // state: typing "10" passes through an empty field and "1".
  void type(int n, const char* text) {
    edit(n)->setFocus();
    edit(n)->clear();
    QTest::keyClicks(edit(n), text);
  }
  // Both ends are included: texts(6, 10) returns the five fields of the second page.
  QStringList texts(int first, int last) {
    QStringList all;
    for (int n = first; n <= last; ++n) all << edit(n)->text();
    return all;
  }

  TForm1 form_;
  std::vector<ErrorBox> errors_;
};

TEST_F(TankFormTest, FormAndPagesCarryTheirTexts) {
  EXPECT_EQ(form_.windowTitle(), "Расчет объема (уровня) жидкости");
  auto* pages = form_.findChild<QTabWidget*>("PageControl1");
  ASSERT_NE(pages, nullptr);
  ASSERT_EQ(pages->count(), 2);
  EXPECT_EQ(pages->tabText(0), "Расчет объема");
  EXPECT_EQ(pages->tabText(1), "Расчет уровня");
  EXPECT_FALSE(form_.windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(form_.windowFlags() & Qt::WindowMinimizeButtonHint);

  QStringList labels;
  for (auto* label : pages->widget(0)->findChildren<QLabel*>()) labels << label->text();
  EXPECT_EQ(labels,
            (QStringList{"Диаметр цистерны, м", "Длина цистерны, м", "Объем цистерны, м<sup>3</sup>",
                         "Уровень жидкости в цистерне, м", "Объем жидкости в цистерне, м<sup>3</sup>"}));
  // The buttons of the two pages are numbered in mirrored order: 1 to 4 on the first match 8 down
  // to 5 on the second.
  for (int n : {1, 8}) EXPECT_EQ(button(n)->text(), "Вычислить");
  for (int n : {2, 7}) EXPECT_EQ(button(n)->text(), "Очистить");
  for (int n : {3, 6}) EXPECT_EQ(button(n)->text(), "О программе");
  for (int n : {4, 5}) EXPECT_EQ(button(n)->text(), "Выход");
}

// A screen reader names every control, without the labels' markup; the
// result fields, not focusable, are named too.
TEST_F(TankFormTest, EveryControlHasANameForScreenReaders) {
  for (int page : {0, 1}) {
    SCOPED_TRACE(page);
    showPage(page);
    // Seven is the least a page must offer: three input fields and four buttons. It also keeps the
    // next check from passing just because no control was found.
    EXPECT_GE(measure::test::FocusableControls(&form_), 7);
    EXPECT_EQ(measure::test::UnnamedControls(&form_), QStringList());
  }
  // The label writes the unit with a <sup> tag, which a screen reader should not read out, so the
  // name uses the character ³.
  EXPECT_EQ(edit(3)->accessibleName(), "Объем цистерны, м³");
  EXPECT_EQ(edit(9)->accessibleName(), "Объем жидкости в цистерне, м³");
  form_.findChild<QPushButton*>("Button3")->click();
  ASSERT_TRUE(form_.aboutBox()->isVisible());
  EXPECT_GE(measure::test::FocusableControls(form_.aboutBox()), 1);
  EXPECT_EQ(measure::test::UnnamedControls(form_.aboutBox()), QStringList());
}

// The results are read-only and grey, yet Tab reaches them after the inputs,
// so that a screen reader reads them; Enter computes the page shown.
TEST_F(TankFormTest, ResultFieldsAreReadOnlyAndReachedByTabAfterTheInputs) {
  // The key strokes below go to QApplication::focusWidget(), which is null until one of the
  // program's windows is active.
  form_.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form_));
  for (int n : {3, 5, 8, 10}) {
    EXPECT_TRUE(edit(n)->isReadOnly()) << n;
    EXPECT_EQ(edit(n)->palette().color(QPalette::Base), edit(n)->palette().color(QPalette::Button)) << n;
  }
  for (int n : {1, 2, 4, 6, 7, 9}) EXPECT_FALSE(edit(n)->isReadOnly()) << n;
  // Presses Tab the given number of times, each time in the widget that has the focus by then, and
  // returns the names of the widgets reached.
  const auto tabs = [](int count) {
    QStringList seen;
    for (int i = 0; i < count; ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      seen << QApplication::focusWidget()->objectName();
    }
    return seen;
  };
  edit(1)->setFocus();
  // The order differs from the numbering: Edit4, the last input, comes before Edit3, a result
  // field.
  EXPECT_EQ(tabs(5), (QStringList{"Edit2", "Edit4", "Edit3", "Edit5", "Button1"}));
  // Each page starts typing in its own diameter.
  showPage(1);
  EXPECT_TRUE(edit(6)->hasFocus());
  EXPECT_EQ(tabs(5), (QStringList{"Edit7", "Edit9", "Edit8", "Edit10", "Button8"}));
}

TEST_F(TankFormTest, EnterComputesThePageShown) {
  form_.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form_));
  // 2 Tab 5 Tab 0.5 Tab Enter, as typed.
  edit(1)->setFocus();
  QTest::keyClicks(QApplication::focusWidget(), "2");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QTest::keyClicks(QApplication::focusWidget(), "5");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QTest::keyClicks(QApplication::focusWidget(), "0.5");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  // Three Tabs from Edit1 lead to Edit3, so Enter is pressed in a read-only result field and must
  // still compute.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_FALSE(edit(5)->text().isEmpty());
  const QString volume = edit(5)->text();
  showPage(1);
  type(6, "2");
  type(7, "5");
  // The second page gets the volume as shown, rounded to two decimals and with its leading blank.
  // The level comes back as 0.5 all the same, because it is rounded as well.
  type(9, volume.toUtf8().constData());
  // Key_Enter is the key of the number pad, while the first page was computed with Key_Return;
  // both have to work.
  QTest::keyClick(edit(9), Qt::Key_Enter);
  EXPECT_EQ(edit(10)->text().toDouble(), 0.5) << edit(10)->text().toStdString();
  EXPECT_TRUE(errors_.empty());
}

// Coming back to a page, typing goes on after the diameter's text, whether
// the page is chosen by a click on its tab or by Ctrl+Tab.
TEST_F(TankFormTest, SwitchingPagesKeepsTheDiametersText) {
  form_.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form_));
  auto* tabs = form_.findChild<QTabWidget*>("PageControl1");
  QTabBar* bar = tabs->tabBar();
  type(1, "2");
  type(6, "3");
  // The three rounds reach the page by a click on its tab, by Ctrl+Tab and by an arrow key in the
  // tab bar.
  for (int round = 0; round < 3; ++round) {
    for (int page : {0, 1}) {
      SCOPED_TRACE(::testing::Message() << "page " << page << ", round " << round);
      const int other = page == 0 ? 1 : 0;
      // Goes to the other page first, so that the step below really changes the page; choosing the
      // page already shown would test nothing.
      showPage(other);
      if (round == 0) {
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(page).center());
      } else if (round == 1) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
      } else {
        // From the tab bar, reached by Shift+Tab, with the arrow keys.
        bar->setFocus(Qt::BacktabFocusReason);
        QTest::keyClick(bar, page == 1 ? Qt::Key_Right : Qt::Key_Left);
      }
      ASSERT_EQ(tabs->currentIndex(), page);
      QLineEdit* diameter = edit(page == 0 ? 1 : 6);
      ASSERT_TRUE(diameter->hasFocus());
      // Qt selects a field's whole text when Tab moves into it, and the next key would then
      // replace the text. With nothing selected, the 5 below is added at the end.
      EXPECT_EQ(diameter->selectedText(), "");
      const QString before = diameter->text();
      QTest::keyClick(diameter, Qt::Key_5);
      EXPECT_EQ(diameter->text(), before + "5");
    }
  }
}

TEST_F(TankFormTest, TypingASizeRecomputesTheTankVolumeOfItsPage) {
  type(1, "2");
  EXPECT_EQ(edit(3)->text(), " 0.00");  // the empty length reads as 0
  type(2, "3");
  // The tank is a cylinder: pi * 1 * 1 * 3 = 9.42. Numbers are padded to five characters, hence
  // the leading blank that "94.25" does not have.
  EXPECT_EQ(edit(3)->text(), " 9.42");
  // Turns the length 3 into 30 without a button being pressed, and the volume follows to 94.25.
  QTest::keyClicks(edit(2), "0");
  EXPECT_EQ(edit(3)->text(), "94.25");
  EXPECT_EQ(edit(8)->text(), "");  // the pages share nothing

  showPage(1);
  type(6, "3");
  type(7, "10");
  EXPECT_EQ(edit(8)->text(), "70.69");
  EXPECT_EQ(edit(3)->text(), "94.25");
  EXPECT_TRUE(errors_.empty());
}

TEST_F(TankFormTest, CalculateVolumeFromLevel) {
  type(1, "2");
  type(2, "1");
  type(4, " 1");  // a leading blank is skipped
  QTest::mouseClick(button(1), Qt::LeftButton);
  // A level of 1 in a tank of diameter 2 is half full, so the result is half of the 3.14 in Edit3.
  EXPECT_EQ(edit(5)->text(), " 1.57");
  EXPECT_EQ(edit(3)->text(), " 3.14");

  type(1, "2.5");
  type(2, "6");
  type(4, "0.8");
  QTest::mouseClick(button(1), Qt::LeftButton);
  EXPECT_EQ(edit(5)->text(), " 8.12");
  EXPECT_TRUE(errors_.empty());
}

// The reverse of the calculation above: 8.12, the volume found there for a level of 0.8, gives
// back 0.80. In the second part 1.5708 is half of pi, which makes the tank half full.
TEST_F(TankFormTest, CalculateLevelFromVolume) {
  showPage(1);
  type(6, "2.5");
  type(7, "6");
  type(9, "8.12");
  QTest::mouseClick(button(8), Qt::LeftButton);
  EXPECT_EQ(edit(10)->text(), " 0.80");

  type(6, "2");
  type(7, "1");
  type(9, "1.5708");
  QTest::mouseClick(button(8), Qt::LeftButton);
  EXPECT_EQ(edit(10)->text(), " 1.00");
  EXPECT_TRUE(errors_.empty());
}

TEST_F(TankFormTest, TheShownTankVolumeTypedBackIsAFullTank) {
  showPage(1);
  type(6, "3");
  type(7, "10");
  ASSERT_EQ(edit(8)->text(), "70.69");  // 70.6858...
  // The shown 70.69 is about 0.004 more than the exact volume, purely from rounding. It has to
  // count as a full tank with the level 3.00 and not as too much liquid.
  type(9, edit(8)->text().toUtf8().constData());
  QTest::mouseClick(button(8), Qt::LeftButton);
  EXPECT_TRUE(errors_.empty());
  EXPECT_EQ(edit(10)->text(), " 3.00");
}

TEST_F(TankFormTest, ACommaIsADecimalSeparator) {
  type(1, "2,5");
  type(2, "6");
  EXPECT_EQ(edit(3)->text(), "29.45");
  type(4, "0,8");
  QTest::mouseClick(button(1), Qt::LeftButton);
  EXPECT_EQ(edit(5)->text(), " 8.12");
  showPage(1);
  type(6, "2,5");
  type(7, "6");
  type(9, "8,12");
  QTest::mouseClick(button(8), Qt::LeftButton);
  EXPECT_EQ(edit(10)->text(), " 0.80");
  EXPECT_TRUE(errors_.empty());
}

// Input for one page that must raise exactly one error when its calculate button is pressed,
// together with the expected text.
struct FaultCase {
  int page;
  const char* diameter;
  const char* length;
  const char* operand;  // height on the first page, volume on the second
  const char* message;
};

// GoogleTest finds this by its name and signature, and prints a failing case as readable values
// instead of raw bytes.
void PrintTo(const FaultCase& c, std::ostream* os) {
  *os << "page " << c.page << ": " << c.diameter << ", " << c.length << ", " << c.operand;
}

class TankFormFaultTest : public TankFormTest, public ::testing::WithParamInterface<FaultCase> {};

// A fault must leave the page as it was, including the result of the previous calculation. The
// good calculation first puts a value there that a failing one could wrongly clear or overwrite.
TEST_P(TankFormFaultTest, ErrorBoxLeavesEveryFieldAsItWas) {
  const FaultCase& c = GetParam();
  // Offset of the page's field numbers: base + 1 is the diameter, Edit1 or Edit6, and base + 5 the
  // result, Edit5 or Edit10.
  const int base = c.page == 0 ? 0 : 5;
  const int operand = c.page == 0 ? 4 : 9;
  const int result = c.page == 0 ? 5 : 10;
  const int calculate = c.page == 0 ? 1 : 8;
  showPage(c.page);
  // A good result first, so that the fault has something to leave alone.
  type(base + 1, "2");
  type(base + 2, "1");
  type(operand, "1");
  QTest::mouseClick(button(calculate), Qt::LeftButton);
  ASSERT_TRUE(errors_.empty());
  ASSERT_FALSE(edit(result)->text().isEmpty());

  type(base + 1, c.diameter);
  type(base + 2, c.length);
  type(operand, c.operand);
  ASSERT_TRUE(errors_.empty());  // typing the sizes alone is no fault
  // Taken after the faulty values are typed, because typing the sizes has already updated the tank
  // volume; from here on nothing may change.
  const QStringList before = texts(base + 1, base + 5);
  QTest::mouseClick(button(calculate), Qt::LeftButton);
  ASSERT_EQ(errors_.size(), 1u);
  // The caption ends in a blank, unlike the window title, and the comparison is exact.
  EXPECT_EQ(errors_[0].caption, "Расчет объема (уровня) жидкости ");
  EXPECT_EQ(errors_[0].text, QString::fromUtf8(c.message));
  EXPECT_EQ(texts(base + 1, base + 5), before);
}

// The tank of 2 by 1 holds 3.14159, so 3.1466 is about 0.00501 too much, just beyond what rounding
// to two decimals can add. A zero size is reported before the range of the operand: with length 0
// the volume 1 also exceeds the tank, but the message is the one for division by zero.
INSTANTIATE_TEST_SUITE_P(
    Faults, TankFormFaultTest,
    ::testing::Values(FaultCase{0, "2", "1", "3", "Недопустимая операция с плавающей точкой"},
                      FaultCase{0, "2", "1", "-1", "Недопустимая операция с плавающей точкой"},
                      FaultCase{0, "0", "1", "1", "Деление на ноль"},
                      FaultCase{1, "2", "0", "1", "Деление на ноль"},
                      FaultCase{1, "2", "1", "3.1466", "Объем жидкости больше объема цистерны"},
                      FaultCase{1, "2", "1", "10", "Объем жидкости больше объема цистерны"},
                      FaultCase{1, "2", "1", "-0.5", "Объем жидкости не может быть меньше нуля"}));

TEST_F(TankFormTest, OverflowingSizeShowsTheErrorBoxAndKeepsTheTankVolume) {
  type(1, "2");
  // Typed key by key, the length passes through "1e", which is not a complete number. That must
  // raise no error, since exactly one is expected further down.
  type(2, "1e30");
  const QString volume = edit(3)->text();
  ASSERT_TRUE(volume.startsWith("31415926535897")) << volume.toStdString();
  // The length becomes 1e308, and pi times that is more than the largest double, about 1.8e308.
  QTest::keyClicks(edit(2), "8");  // 1e308: the volume leaves the double range
  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_EQ(errors_[0].text, "Переполнение при вычислении");
  EXPECT_EQ(edit(3)->text(), volume);
}

TEST_F(TankFormTest, ClearEmptiesOnlyItsOwnPage) {
  type(1, "2");
  type(2, "1");
  type(4, "1");
  QTest::mouseClick(button(1), Qt::LeftButton);
  showPage(1);
  type(6, "2");
  type(7, "1");
  type(9, "1.5708");
  QTest::mouseClick(button(8), Qt::LeftButton);

  // Button7 belongs to the second page. The first page must keep its inputs and both of its
  // results.
  QTest::mouseClick(button(7), Qt::LeftButton);
  EXPECT_EQ(texts(6, 10), QStringList(5, QString()));
  EXPECT_EQ(texts(1, 5), (QStringList{"2", "1", " 3.14", "1", " 1.57"}));

  showPage(0);
  QTest::mouseClick(button(2), Qt::LeftButton);
  EXPECT_EQ(texts(1, 5), QStringList(5, QString()));
  EXPECT_TRUE(errors_.empty());
}

TEST_F(TankFormTest, AboutBoxIsModelessOnTopCentredAndHiddenByOk) {
  TForm2* about = form_.aboutBox();
  // The box exists, hidden, before it is first asked for, so its pointer can be fetched once and
  // used throughout the test.
  ASSERT_NE(about, nullptr);
  EXPECT_FALSE(about->isVisible());
  QTest::mouseClick(button(3), Qt::LeftButton);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(about));
  EXPECT_EQ(about->windowTitle(), "О программе");
  EXPECT_FALSE(about->isModal());
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_TRUE(about->windowFlags() & Qt::WindowStaysOnTopHint);
  // The centres may differ by up to 4 pixels, across and down added together, which leaves room
  // for rounding and window frames.
  const QPoint offset = about->frameGeometry().center() - form_.frameGeometry().center();
  EXPECT_LE(offset.manhattanLength(), 4) << offset.x() << "," << offset.y();

  // The main form keeps working while the box is up.
  type(1, "2");
  type(2, "3");
  EXPECT_EQ(edit(3)->text(), " 9.42");

  auto* ok = about->findChild<QPushButton*>();
  ASSERT_NE(ok, nullptr);
  EXPECT_EQ(ok->text(), "OK");
  QTest::mouseClick(ok, Qt::LeftButton);
  EXPECT_FALSE(about->isVisible());

  showPage(1);
  // The button of the second page opens the same box again: OK merely hid it.
  QTest::mouseClick(button(6), Qt::LeftButton);
  EXPECT_TRUE(about->isVisible());
}

TEST_F(TankFormTest, ExitClosesTheFormAndTheAboutBox) {
  QTest::mouseClick(button(3), Qt::LeftButton);
  // Makes sure the box is open first; otherwise the last check would hold without Exit doing
  // anything.
  ASSERT_TRUE(form_.aboutBox()->isVisible());
  QTest::mouseClick(button(4), Qt::LeftButton);
  EXPECT_FALSE(form_.isVisible());
  EXPECT_FALSE(form_.aboutBox()->isVisible());
}

// Sets no reporter, so the form shows its real message box, which the other tests replace.
TEST(TankFormErrorBox, RealBoxIsShownAndClosedWithoutTouchingTheFields) {
  TForm1 form;
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  auto* diameter = form.findChild<QLineEdit*>("Edit1");
  auto* height = form.findChild<QLineEdit*>("Edit4");
  auto* result = form.findChild<QLineEdit*>("Edit5");
  diameter->setText("2");
  // A level of 5 in a tank of diameter 2 is out of range, which triggers the error.
  height->setText("5");
  result->setText("kept");

  QString seenCaption;
  QString seenText;
  int width = 0, captionWidth = 0;
  // The click below does not return while the modal box is open, so the box must be read and
  // closed from inside its own event loop. The timer does that, and for this reason it has to be
  // running before the click.
  QTimer closer;
  QObject::connect(&closer, &QTimer::timeout, [&] {
    // A tick that comes before the box is up finds no modal widget, or one of another type, and
    // does nothing; the next tick tries again.
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      seenCaption = box->windowTitle();
      seenText = box->text();
      width = box->width();
      captionWidth = box->fontMetrics().horizontalAdvance(seenCaption);
      box->button(QMessageBox::Ok)->click();
    }
  });
  closer.start(20);
  QTest::mouseClick(form.findChild<QPushButton*>("Button1"), Qt::LeftButton);
  closer.stop();

  EXPECT_EQ(seenCaption, "Расчет объема (уровня) жидкости ");
  EXPECT_EQ(seenText, "Недопустимая операция с плавающей точкой");
  // Wide enough for its caption beside the title bar's icon and buttons.
  EXPECT_GE(width, captionWidth + 100);
  EXPECT_EQ(result->text(), "kept");
  EXPECT_EQ(height->text(), "5");
}

// In an English session every text of the form, its about box and its error
// boxes is English; a Russian session shows exactly the texts written.
TEST(TankFormLanguage, EnglishSessionShowsNoRussianTextAndRussianIsAsWritten) {
  // Builds a new form on each call, so that its texts are created under the language in force at
  // that moment.
  const auto allTexts = [] {
    TForm1 form;
    form.show();
    form.findChild<QPushButton*>("Button3")->click();
    auto texts = test_support::VisibleTexts(&form);
    texts += test_support::VisibleTexts(form.aboutBox());
    return texts;
  };
  // What the form showed before it had a translation: its own texts, and
  // Qt's in Russian.
  const auto written = [&allTexts] {
    // Lives until the lambda returns, so the Russian Qt texts apply to this first collection and
    // not to the sessions that follow.
    const russian::RussianQtTexts qtInRussian;
    return allTexts();
  }();
  {
    // The block ends this session before the English one starts, so the two are never installed
    // together.
    const russian::ProgramLanguage russianSession({QStringLiteral("tankcalc")}, language::Language::Russian);
    const auto shown = allTexts();
    // The loop below uses one index for both lists, so a difference in size has to stop the test
    // here.
    ASSERT_EQ(shown.size(), written.size());
    for (qsizetype i = 0; i < shown.size(); ++i)
      EXPECT_EQ(shown[i].text, written[i].text) << shown[i].where.toStdString();
  }
  const russian::ProgramLanguage english({QStringLiteral("tankcalc")}, language::Language::English);
  const auto shown = allTexts();
  EXPECT_EQ(test_support::CyrillicTexts(shown), QStringList());
  TForm1 form;
  EXPECT_EQ(form.windowTitle(), "Liquid volume (level) calculation");

  std::vector<ErrorBox> errors;
  form.setErrorReporter([&errors](QWidget*, const QString& caption, const QString& text) {
    errors.push_back({caption, text});
  });
  form.findChild<QTabWidget*>("PageControl1")->setCurrentIndex(1);
  // A volume of 10 in a tank of about 3.14 raises the error about too much liquid. setText is
  // enough here, as nothing depends on single key strokes.
  for (const auto& [name, text] : {std::pair{"Edit6", "2"}, {"Edit7", "1"}, {"Edit9", "10"}})
    form.findChild<QLineEdit*>(name)->setText(text);
  form.findChild<QPushButton*>("Button8")->click();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].caption, "Liquid volume (level) calculation ");
  EXPECT_EQ(errors[0].text, "The liquid volume is greater than the tank volume");
  // Every fault the arithmetic can report has its English text.
  for (Fault f : {Fault::invalidOperation, Fault::divisionByZero, Fault::overflow, Fault::volumeAboveTank,
                  Fault::volumeNegative}) {
    // The Russian message itself is the key for the lookup. Without a translation Qt returns the
    // key unchanged, so a missing entry shows up as Cyrillic text below.
    const QString text = QCoreApplication::translate("tank::Faults", FaultMessage(f).c_str());
    EXPECT_FALSE(text.isEmpty());
    EXPECT_FALSE(test_support::HasCyrillic(text)) << text.toStdString();
  }
}

}  // namespace
}  // namespace tank
