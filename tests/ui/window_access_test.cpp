// SPDX-License-Identifier: GPL-3.0-or-later
// What users reach: the keyboard shortcuts beside the menus' mnemonics, a
// paste cut to a field's limit, lists that drop down about a dozen items,
// the clipboard button's checked look, and names for screen readers.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSlider>
#include <QStyleFactory>
#include <QTest>

#include "accessible_names.h"
#include "fakes.h"
#include "main_window_controls.h"
#include "res/resource.h"
#include "settings/settings.h"
#include "ui/small_dialogs.h"

namespace measure::test {
namespace {

class WindowAccessTest : public ::testing::Test {
 protected:
  void SetUp() override { catalogue = Catalogue::BuiltIn(); }

  void ShowActive(Window& w) {
    w->show();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.dlg.get()));
  }

  Catalogue catalogue;
  Settings settings;
};

struct PasteCase {
  const char* quantity;
  const char* measure;  // of the upper row
  bool level;           // the upper reference level instead of the value
  const char* before;   // the field's text, the cursor at its end
  const char* pasted;
  const char* after;
};

TEST_F(WindowAccessTest, APasteKeepsTheFirstCharactersThatFit) {
  const PasteCase cases[] = {
      {"Длина", "метр", false, "", "12345678901234567890123", "12345678901234567"},
      {"Длина", "метр", false, "12", "345678901234567890123", "12345678901234567"},
      {"Длина", "метр", false, "12345678901234567", "8", "12345678901234567"},
      {"Длина", "метр", false, "", "1234", "1234"},
      {"Угол", "градус, минута, секунда. (шкала)", false, "", "12.3456789012345", "12.34567890"},
      {"Уровень", "децибелл", true, "", "1234567890123456789", "123456789012345"},
  };
  for (const PasteCase& c : cases) {
    SCOPED_TRACE(std::string(c.measure) + " / " + c.pasted);
    Window w(catalogue, settings);
    ASSERT_TRUE(Choose(QuantityList(*w), c.quantity));
    ASSERT_TRUE(Choose(MeasureList(*w, 0), c.measure));
    QLineEdit* field = c.level ? LevelField(*w, 0) : ValueField(*w, 0);
    ASSERT_TRUE(field->isEnabled());
    field->clear();
    QTest::keyClicks(field, c.before);
    QGuiApplication::clipboard()->setText(QString::fromUtf8(c.pasted));
    field->paste();
    EXPECT_EQ(Text(field), c.after);
  }
  // Pasted into the middle: the text after the cursor stays.
  Window w(catalogue, settings);
  ASSERT_TRUE(Choose(QuantityList(*w), "Длина"));
  QLineEdit* field = ValueField(*w, 0);
  field->clear();
  QTest::keyClicks(field, "1299");
  field->setCursorPosition(2);
  QGuiApplication::clipboard()->setText(QStringLiteral("3456789012345678901"));
  field->paste();
  EXPECT_EQ(Text(field), "12345678901234599");
  EXPECT_EQ(field->cursorPosition(), 15);
}

TEST_F(WindowAccessTest, ShortcutsBesideTheMnemonics) {
  Window w(catalogue, settings);
  // Shown in the menus.
  EXPECT_EQ(w->action(res::ID_MANUAL)->shortcut(), QKeySequence(Qt::Key_F1));
  EXPECT_EQ(w->action(res::ID_SEARCH)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F));
  EXPECT_EQ(w->action(res::ID_APP_EXIT)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
  EXPECT_EQ(w->action(res::ID_APP_EXIT)->text(), QStringLiteral("В&ыход"));
  EXPECT_EQ(w->action(res::ID_SEARCH)->text(), QStringLiteral("&Поиск"));  // the mnemonic stays
  ShowActive(w);
  ASSERT_TRUE(Choose(QuantityList(*w), "Длина"));
  ASSERT_TRUE(Choose(MeasureList(*w, 0), "метр"));
  ASSERT_TRUE(Choose(MeasureList(*w, 1), "фут"));
  ValueField(*w, 0)->setFocus();
  QTest::keyClicks(ValueField(*w, 0), "2");

  // Ctrl+F opens the search, from a value field too.
  QTest::keyClick(ValueField(*w, 0), Qt::Key_F, Qt::ControlModifier);
  EXPECT_EQ(w.prompts->dialogs, std::vector<std::string>{"Поиск меры"});
  EXPECT_EQ(Text(ValueField(*w, 0)), "2");

  // F1 opens the manual.
  QTest::keyClick(ValueField(*w, 0), Qt::Key_F1);
  ASSERT_EQ(w.starter->opened.size(), 1u);
  EXPECT_NE(w.starter->opened[0].find("manual512.htm"), std::string::npos) << w.starter->opened[0];

  // Ctrl+C in a value field copies its selection and changes nothing else.
  ValueField(*w, 1)->setFocus();
  ValueField(*w, 1)->selectAll();
  QGuiApplication::clipboard()->clear();
  QTest::keyClick(ValueField(*w, 1), Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("6.56167979"));
  EXPECT_EQ(Text(ValueField(*w, 0)), "2");
  EXPECT_EQ(w.prompts->dialogs.size(), 1u);

  // Ctrl+Q ends the program as closing does: the state is stored.
  QTest::keyClicks(ValueField(*w, 1), "3");
  QTest::keyClick(ValueField(*w, 1), Qt::Key_Q, Qt::ControlModifier);
  EXPECT_FALSE(w->isVisible());
  EXPECT_EQ(w->result(), QDialog::Rejected);
  EXPECT_EQ(settings.value2Text, "3");
  EXPECT_EQ(settings.value1Text, Text(ValueField(*w, 0)));
}

TEST_F(WindowAccessTest, MeasureListsDropDownAboutTwelveItems) {
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  Window w(catalogue, settings);
  ShowActive(w);
  ASSERT_TRUE(Choose(QuantityList(*w), "Длина"));
  for (QComboBox* list : {MeasureList(*w, 0), MeasureList(*w, 1)}) {
    ASSERT_GT(list->count(), 40);
    list->showPopup();
    QAbstractItemView* view = list->view();
    const int row = view->sizeHintForRow(0);
    ASSERT_GT(row, 0);
    const double shown = static_cast<double>(view->viewport()->height()) / row;
    EXPECT_GE(shown, 11.0);
    EXPECT_LE(shown, 13.0);
    list->hidePopup();
  }
}

TEST_F(WindowAccessTest, TheCheckedClipboardButtonTakesThePalettesHighlight) {
  const QPalette saved = QApplication::palette();
  Window w(catalogue, settings);
  auto* button = w->findChild<QPushButton*>("IDC_CONVERT_CLIPBOARD");
  const QPalette& window = w->palette();
  EXPECT_FALSE(button->isChecked());
  EXPECT_EQ(button->palette().color(QPalette::Button), window.color(QPalette::Button));
  button->click();
  ASSERT_TRUE(button->isChecked());
  EXPECT_EQ(button->palette().color(QPalette::Button), window.color(QPalette::Highlight));
  EXPECT_EQ(button->palette().color(QPalette::ButtonText), window.color(QPalette::HighlightedText));

  // A dark theme: the checked look follows its highlight.
  QPalette dark = saved;
  dark.setColor(QPalette::Window, QColor(0x30, 0x30, 0x30));
  dark.setColor(QPalette::Button, QColor(0x40, 0x40, 0x40));
  dark.setColor(QPalette::Highlight, QColor(0x1e, 0x6b, 0x3a));
  dark.setColor(QPalette::HighlightedText, QColor(0xf0, 0xf0, 0xf0));
  QApplication::setPalette(dark);
  QCoreApplication::processEvents();  // the change reaches the widgets as posted events
  EXPECT_EQ(button->palette().color(QPalette::Button), QColor(0x1e, 0x6b, 0x3a));
  button->click();
  QCoreApplication::processEvents();
  EXPECT_EQ(button->palette().color(QPalette::Button), QColor(0x40, 0x40, 0x40));
  QApplication::setPalette(saved);
}

TEST_F(WindowAccessTest, EveryControlHasANameForScreenReaders) {
  Window w(catalogue, settings);
  w->show();
  ASSERT_TRUE(Choose(QuantityList(*w), "Длина"));
  ASSERT_TRUE(Choose(MeasureList(*w, 0), "метр"));
  ASSERT_TRUE(Choose(MeasureList(*w, 1), "метр"));
  ASSERT_GE(measure::test::FocusableControls(w.dlg.get()), 16);
  EXPECT_EQ(measure::test::UnnamedControls(w.dlg.get()), QStringList());
  // Names a listener can tell apart, and the labels name their fields.
  EXPECT_EQ(ValueField(*w, 0)->accessibleName(), QStringLiteral("Значение, верхняя строка"));
  EXPECT_EQ(ValueField(*w, 1)->accessibleName(), QStringLiteral("Значение, нижняя строка"));
  EXPECT_EQ(w->findChild<QPushButton*>("IDC_MORE1")->accessibleName(),
            QStringLiteral("Поиск меры, верхняя строка"));
  EXPECT_EQ(w->findChild<QPushButton*>("IDC_SI2")->accessibleName(),
            QStringLiteral("Мера СИ, нижняя строка"));
  EXPECT_EQ(w->findChild<QLabel*>("IDC_QUANTITY_LABEL")->buddy(), QuantityList(*w));
  EXPECT_EQ(w->findChild<QLabel*>("IDC_PRECISION_LABEL")->buddy(), PrecisionSlider(*w));
  EXPECT_EQ(w->findChild<QLabel*>("IDC_NULLLEVEL_LABEL")->buddy(), LevelField(*w, 0));
}

// The small boxes of the converter, their focusable controls named.
TEST_F(WindowAccessTest, EveryControlOfTheSmallBoxesIsNamed) {
  FakeStarter starter;
  FakePrompts prompts;
  settings.calcPath = "/usr/bin/calc";
  CAboutDlg about(kProgramVersion, 800, starter, prompts);
  CCalculatorDlg calculator(settings, prompts);
  CMessageDlg message;
  message.Set("Ошибка", res::IDI_APP, "Текст");
  for (QDialog* box : std::initializer_list<QDialog*>{&about, &calculator, &message}) {
    SCOPED_TRACE(box->windowTitle().toStdString());
    box->show();
    EXPECT_GE(measure::test::FocusableControls(box), 1);
    EXPECT_EQ(measure::test::UnnamedControls(box).join("; ").toStdString(), "");
  }
  EXPECT_GE(measure::test::FocusableControls(&calculator), 5);
  // The path field has a label of its own; the details of a warning are an
  // alert, which a screen reader reads out when it opens.
  EXPECT_EQ(calculator.findChild<QLabel*>("calcPathLabel")->buddy(),
            calculator.findChild<QLineEdit*>("IDC_CALC_PATH"));
  QAccessibleInterface* alert = QAccessible::queryAccessibleInterface(&message);
  ASSERT_NE(alert, nullptr);
  EXPECT_EQ(alert->role(), QAccessible::AlertMessage);
  EXPECT_EQ(alert->text(QAccessible::Name), QStringLiteral("Ошибка"));
  EXPECT_EQ(alert->text(QAccessible::Description), QStringLiteral("Текст"));
}

// The about box names the author with the years; its links take the
// palette's link colour, on a light and on a dark theme; with a font twice as
// large nothing in it is cut.
TEST_F(WindowAccessTest, AboutBoxCreditsLinksAndScale) {
  FakeStarter starter;
  FakePrompts prompts;
  const QPalette saved = QApplication::palette();
  const QFont savedFont = QApplication::font();
  QPalette dark = saved;
  dark.setColor(QPalette::Window, QColor(0x2d, 0x2d, 0x30));
  dark.setColor(QPalette::WindowText, QColor(0xe6, 0xe6, 0xe6));
  dark.setColor(QPalette::Link, QColor(0x6c, 0xb4, 0xff));
  for (const QPalette& palette : {saved, dark}) {
    QApplication::setPalette(palette);
    CAboutDlg about(kProgramVersion, 800, starter, prompts);
    const QString credits = about.findChild<QLabel*>("aboutCredits")->text();
    EXPECT_TRUE(credits.contains(QStringLiteral("Тарвел")));
    EXPECT_TRUE(credits.contains(QRegularExpression(QStringLiteral("\\b(19|20)\\d\\d\\b"))))
        << credits.toStdString();
    for (const char* name : {"IDC_ABOUT_MAIL", "IDC_ABOUT_WEB"}) {
      auto* link = about.findChild<QLabel*>(name);
      EXPECT_EQ(link->palette().color(link->foregroundRole()), palette.color(QPalette::Link)) << name;
    }
  }
  QApplication::setPalette(saved);
  QFont large = savedFont;
  large.setPointSizeF(savedFont.pointSizeF() * 2);
  QApplication::setFont(large);
  {
    CAboutDlg about(kProgramVersion, 800, starter, prompts);
    about.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
    for (QLabel* label : about.findChildren<QLabel*>()) {
      SCOPED_TRACE(label->objectName().toStdString());
      EXPECT_GE(label->width(), label->sizeHint().width());
      EXPECT_GE(label->height(), label->sizeHint().height());
    }
  }
  QApplication::setFont(savedFont);
}

}  // namespace
}  // namespace measure::test
