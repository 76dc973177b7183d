// SPDX-License-Identifier: GPL-3.0-or-later
// The menu, the options and their marks, the warning item, tooltips, the tray
// icon, closing, and the commands that open boxes or start programs.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSlider>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>

#include "fakes.h"
#include "main_window_controls.h"
#include "res/resource.h"
#include "settings/settings_store.h"
#include "settings/settings_values.h"
#include "ui/program_commands.h"
#include "ui/small_dialogs.h"

namespace measure::test {
namespace {

// Fixture for the command tests: the built-in catalogue is loaded afresh for each test and the
// settings start at their defaults. A Window made in a test body works on these two members
// directly, so a test can read the effect of a command from settings. The members outlive the
// window, since it is local to the test body.
class CommandsTest : public ::testing::Test {
 protected:
  void SetUp() override { catalogue = Catalogue::BuiltIn(); }
  Catalogue catalogue;
  Settings settings;
};

// A position past the end gives an empty string instead of an out-of-range access, so a missing
// item shows up as a failed comparison and the test goes on. Negative positions are not guarded.
QString MenuBarText(CMeasureDlg& w, int position) {
  const QList<QAction*> items = MenuBar(w)->actions();
  return position < items.size() ? items.at(position)->text() : QString();
}

TEST_F(CommandsTest, MenuCarriesEveryCommandWithItsIdentifier) {
  Window w(catalogue, settings);
  // The numbers are written out instead of being taken from res::, so an identifier that changes
  // its value fails here even though the code still compiles.
  const std::pair<const char*, int> commands[] = {
      {"ID_CONFIG_SAVE", 32792}, {"ID_CONFIG_DELETE", 32793}, {"ID_AUTOPREFIX", 32783},
      {"ID_AUTODIR", 32785},     {"ID_DATABASE", 32782},      {"ID_SAVEONEXIT", 32776},
      {"ID_SHOWHINTS", 32772},   {"ID_MINONESC", 32781},      {"ID_TOTRAY", 32790},
      {"ID_MINONSTART", 32791},  {"ID_CHOOSECALC", 32784},    {"ID_CALCULATOR", 32780},
      {"ID_SEARCH", 32779},      {"ID_WARNING", 32788},       {"ID_ABOUT", 32773},
      {"ID_MANUAL", 32774},      {"ID_HOMEPAGE", 32778},      {"ID_MAIL", 32794}};
  for (const auto& [name, id] : commands) {
    QAction* a = w->findChild<QAction*>(QString::fromLatin1(name));
    // ASSERT, not EXPECT, because the next line dereferences the action.
    ASSERT_NE(a, nullptr) << name;
    EXPECT_EQ(a->data().toInt(), id) << name;
  }
  // The bar: configuration, options, calculator, search, the warning item, help.
  EXPECT_EQ(MenuBarText(*w, 0), QStringLiteral("Кон&фигурация"));
  EXPECT_EQ(MenuBarText(*w, 2), QStringLiteral("&Калькулятор"));
  EXPECT_EQ(MenuBarText(*w, 3), QStringLiteral("&Поиск"));
  EXPECT_EQ(MenuBarText(*w, 4), QStringLiteral("&Ошибка"));
  EXPECT_EQ(MenuBarText(*w, 5), QStringLiteral("&Справка"));
  // A separator sits above "&Сохранить...".
  const QList<QAction*> config = w->configurationMenu()->actions();
  // indexOf gives -1 when the action is not in this menu, and 0 would leave nothing above it. The
  // assertion below rules out both before save - 1 is used as an index.
  const qsizetype save = config.indexOf(w->action(res::ID_CONFIG_SAVE));
  ASSERT_GT(save, 0);
  EXPECT_TRUE(config.at(save - 1)->isSeparator());
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Дорват"));
}

TEST_F(CommandsTest, WarningItemComesWithTheWarningAndLeavesOnTheNextKeystroke) {
  Window w(catalogue, settings);
  ASSERT_TRUE(Choose(QuantityList(*w), "Температура"));
  ASSERT_TRUE(Choose(MeasureList(*w, 0), "Цельсий"));
  // The first conversion removed the start-up "&Ошибка".
  EXPECT_NE(MenuBarText(*w, 4), QStringLiteral("&Ошибка"));
  // The bar starts with six items; without the error item there are five, and help moves from
  // position 5 to 4.
  EXPECT_EQ(MenuBar(*w)->actions().size(), 5);

  // The counter adds up over the window's life, so the checks below compare it with a value taken
  // just before the step they are about.
  const int beepsBefore = w.beeps;
  // keyClicks sends one key at a time, so the field passes through "-", "-3" and "-30" before
  // "-300", which is below -273.15 °C. The check on beeps therefore asks for at least one more,
  // not for an exact number.
  QTest::keyClicks(ValueField(*w, 0), "-300");
  EXPECT_EQ(w->warningCode(), WarningCode::AbsoluteZero);
  // With a mnemonic of its own: "&Поиск" has П.
  EXPECT_EQ(MenuBarText(*w, 4), QStringLiteral("П&редупреждение"));
  EXPECT_EQ(MenuBarText(*w, 5), QStringLiteral("&Справка"));
  EXPECT_GT(w.beeps, beepsBefore);

  // Its command shows the details in the message box, with a beep.
  std::string caption, text;
  // Runs while the command has its dialog open. The strings are copied out here so that they can
  // be compared after trigger() has returned, when the dialog need not exist any more.
  w.onDialog = [&](QDialog& d) {
    caption = d.windowTitle().toStdString();
    text = d.findChild<QLabel*>("IDC_MESSAGE_TEXT")->text().toStdString();
    EXPECT_FALSE(d.findChild<QLabel*>("IDC_MESSAGE_ICON")->pixmap().isNull());
  };
  const int beepsAtMenu = w.beeps;
  w->action(res::ID_WARNING)->trigger();
  EXPECT_EQ(caption, "Предупреждение!");
  // The expected text comes from the same table the warning code is looked up in, so rewording a
  // warning needs no change here.
  EXPECT_EQ(text, std::string(DescribeWarning(WarningCode::AbsoluteZero).text));
  EXPECT_EQ(w.beeps, beepsAtMenu + 1);

  // Removing the last digit turns -300 into -30, which lies above absolute zero, so this one
  // keystroke has to clear the code and take the item off the bar.
  QTest::keyClick(ValueField(*w, 0), Qt::Key_Backspace);  // "-30": no warning
  EXPECT_EQ(w->warningCode(), WarningCode::None);
  EXPECT_EQ(MenuBar(*w)->actions().size(), 5);
  EXPECT_EQ(MenuBarText(*w, 4), QStringLiteral("&Справка"));
}

TEST_F(CommandsTest, ErrorsAreTitledOshibka) {
  Window w(catalogue, settings);
  ASSERT_TRUE(Choose(QuantityList(*w), "Угол"));
  ASSERT_TRUE(Choose(MeasureList(*w, 0), "градус, минута, секунда. (шкала)"));
  ASSERT_TRUE(Choose(MeasureList(*w, 1), "радиан"));
  // In this scale the digits after the point are minutes and seconds: "1.60" would be 1 degree and
  // 60 minutes, while minutes end at 59.
  QTest::keyClicks(ValueField(*w, 0), "1.60");
  EXPECT_EQ(w->warningCode(), WarningCode::MinutesSeconds);
  // With the start-up item's mnemonic.
  EXPECT_EQ(MenuBarText(*w, 4), QStringLiteral("&Ошибка"));
  // A refused value leaves the other field empty, so no result of an earlier keystroke stays
  // beside the error.
  EXPECT_EQ(Text(ValueField(*w, 1)), "");
}

TEST_F(CommandsTest, OptionTogglesUpdateMarksAndTheTray) {
  Window w(catalogue, settings);
  EXPECT_TRUE(w.tray->shown);  // added at start
  EXPECT_EQ(w.tray->image, 164);
  struct Case {
    int id;
    bool Settings::*field;
  };
  // Pairs a menu command with the setting it must flip, through a pointer to member, so one loop
  // serves them all. A new toggle needs just another row.
  const Case cases[] = {
      {res::ID_AUTOPREFIX, &Settings::autoPrefix},     {res::ID_AUTODIR, &Settings::autoDirection},
      {res::ID_SAVEONEXIT, &Settings::saveOnExit},     {res::ID_SHOWHINTS, &Settings::showHints},
      {res::ID_MINONESC, &Settings::minimizeOnEsc},    {res::ID_TOTRAY, &Settings::toTray},
      {res::ID_MINONSTART, &Settings::minimizeOnStart}};
  for (const Case& c : cases) {
    QAction* a = w->action(c.id);
    ASSERT_TRUE(a->isCheckable());
    // Read from the settings, not assumed, so the loop holds whatever an option's default is. The
    // mark has to agree with the setting both before and after the trigger.
    const bool before = settings.*c.field;
    EXPECT_EQ(a->isChecked(), before) << c.id;
    a->trigger();
    EXPECT_EQ(settings.*c.field, !before) << c.id;
    EXPECT_EQ(a->isChecked(), !before) << c.id;
  }
  // "М&инимизировать в лоток" off removed the icon; on again it comes back
  // with the image of clipboard conversion.
  EXPECT_FALSE(w.tray->shown);
  // Set directly while the icon is hidden, so no command has had a chance to change the image.
  // When the icon returns with 162 instead of 164, the image must have been chosen from the
  // setting at that moment.
  settings.convertClipboard = true;
  // The second trigger of this command: the loop switched the option off, this switches it back
  // on.
  w->action(res::ID_TOTRAY)->trigger();
  EXPECT_TRUE(w.tray->shown);
  EXPECT_EQ(w.tray->image, 162);
}

TEST_F(CommandsTest, ClipboardButtonAndTrayRightClickSwitchConversion) {
  Window w(catalogue, settings);
  auto* button = w->findChild<QPushButton*>("IDC_CONVERT_CLIPBOARD");
  QTest::mouseClick(button, Qt::LeftButton);
  EXPECT_TRUE(settings.convertClipboard);
  EXPECT_EQ(w.tray->image, 162);
  // The way back goes through the tray instead of the button, so the button's pressed state has to
  // be brought into line as well as the setting and the image.
  w.tray->Click(ui::TrayButton::Right);
  EXPECT_FALSE(settings.convertClipboard);
  EXPECT_FALSE(button->isChecked());
  EXPECT_EQ(w.tray->image, 164);
  // The window was not shown anywhere in this test, so isVisible() could turn true here only
  // through the click.
  EXPECT_FALSE(w->isVisible());  // a right click never shows the window
}

TEST_F(CommandsTest, MinimiseAtStartHidesIntoTheTrayOrMinimises) {
  struct Case {
    bool toTray;
    bool trayAvailable;
    bool visible;
  };
  // Without a notification area the window is never hidden.
  const Case cases[] = {{true, true, false}, {false, true, true}, {true, false, true}};
  for (const Case& c : cases) {
    // A separate Settings for each case keeps what one window changes from reaching the next.
    Settings s;
    s.minimizeOnStart = true;
    s.toTray = c.toTray;
    Window w(catalogue, s, c.trayAvailable);
    w->show();
    // Called directly after show(), so the result does not hang on a paint event being delivered
    // during the test.
    w->OnFirstPaint();
    EXPECT_EQ(w->isVisible(), c.visible) << c.toTray << c.trayAvailable;
    // The minimised state is checked just for windows that stay visible; in the first case the
    // window is hidden instead.
    if (c.visible) {
      EXPECT_TRUE(w->isMinimized());
    }
    // The icon follows the option alone: in the third case it is expected even though no
    // notification area is available.
    EXPECT_EQ(w.tray->shown, c.toTray);
    // A left click on the icon brings the window back in its normal state.
    w.tray->Click(ui::TrayButton::Left);
    // Must hold from both starting points: a hidden window becomes visible, and a minimised one
    // returns to its normal state.
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(w->isMinimized());
  }
}

TEST_F(CommandsTest, TooltipTextsFollowControlAndSelection) {
  Window w(catalogue, settings);
  ASSERT_TRUE(Choose(QuantityList(*w), "Длина"));
  ASSERT_TRUE(Choose(MeasureList(*w, 0), "метр"));
  ASSERT_TRUE(Choose(PrefixList(*w, 0), "кило"));
  // This text is built from the selected prefix, so "кило" gives its symbol and 10^3. The measure
  // list and the slider below have fixed texts.
  EXPECT_EQ(w->ToolTipText(PrefixList(*w, 0)), "обозначение: к, множитель: 10^3");
  EXPECT_EQ(w->ToolTipText(MeasureList(*w, 0)), "Выберите единицу измерения");
  EXPECT_EQ(w->ToolTipText(PrecisionSlider(*w)), "Настройка округления результата при преобразовании");
  // An empty text stands for no tooltip. The value field has none while an ordinary measure such
  // as the metre is selected, but line by line below it gains one for a time format.
  EXPECT_EQ(w->ToolTipText(ValueField(*w, 0)), "");
  EXPECT_EQ(w->ToolTipText(QuantityList(*w)), "");
  ASSERT_TRUE(Choose(QuantityList(*w), "Время"));
  for (const MeasureEntry& m : catalogue.FindQuantity("Время")->measures) {
    // The measure is found by its zero factor, not by name. Should several match, the last one
    // stays selected.
    if (m.factor == 0.0) {
      ASSERT_TRUE(Choose(MeasureList(*w, 1), m.name));
    }
  }
  EXPECT_EQ(w->ToolTipText(ValueField(*w, 1)), "Формат: (часы).(минуты)(секунды)(доли секунд)");
  // Where the window hears of the clipboard only while focused (Wayland
  // without data control), its button says so.
  auto* clipboardButton = w->findChild<QPushButton*>("IDC_CONVERT_CLIPBOARD");
  EXPECT_EQ(w->ToolTipText(clipboardButton), "Автоматическое преобразование буфера обмена");
  // Changed after the window was built, and the same button then gives a longer text, so the text
  // has to be put together when it is asked for, not once at construction.
  w.clipboard->background = false;
  EXPECT_EQ(w->ToolTipText(clipboardButton),
            "Автоматическое преобразование буфера обмена\nТолько пока окно активно: композитор Wayland не "
            "сообщает окнам в фоне об изменениях буфера обмена");
}

TEST_F(CommandsTest, TooltipsFollowTheirSwitch) {
  Window w(catalogue, settings);
  w->show();
  QSlider* slider = PrecisionSlider(*w);
  // Sends the slider the event that resting the mouse on it would cause, without waiting for the
  // hover delay, and returns the text on display. A tooltip that is not visible counts as an empty
  // string.
  auto ask = [&] {
    QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), slider->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(slider, &help);
    return QToolTip::isVisible() ? QToolTip::text().toStdString() : std::string();
  };
  EXPECT_EQ(ask(), "Настройка округления результата при преобразовании");
  w->action(res::ID_SHOWHINTS)->trigger();
  EXPECT_FALSE(QToolTip::isVisible());  // switched off: hidden at once
  EXPECT_EQ(ask(), "");
  w->action(res::ID_SHOWHINTS)->trigger();
  EXPECT_EQ(ask(), "Настройка округления результата при преобразовании");
  // The tooltip belongs to the whole application, not to this window, so it is taken down here to
  // keep it out of later tests.
  QToolTip::hideText();
}

TEST_F(CommandsTest, StartUpErrorItemOpensTheSearch) {
  // Before any conversion the item's command is the search, not the details.
  Window w(catalogue, settings);
  std::vector<std::string> classes;
  // Class names are collected in a list so that the size check also catches a second dialog.
  // className() includes the namespace, hence the qualified name below.
  w.onDialog = [&](QDialog& d) { classes.push_back(d.metaObject()->className()); };
  w->action(res::ID_WARNING)->trigger();
  ASSERT_EQ(classes.size(), 1u);
  EXPECT_NE(classes[0], "measure::CMessageDlg");
  // Unlike the details of a warning, which come with a beep, this command is silent.
  EXPECT_EQ(w.beeps, 0);
}

TEST_F(CommandsTest, ClosingStoresPositionPrefixesAndTexts) {
  Window w(catalogue, settings);
  ASSERT_TRUE(Choose(QuantityList(*w), "Длина"));
  ASSERT_TRUE(Choose(MeasureList(*w, 0), "метр"));
  ASSERT_TRUE(Choose(PrefixList(*w, 0), "милли"));
  ValueField(*w, 0)->setText("42");
  w->show();
  w->move(120, 80);
  w->close();
  EXPECT_EQ(settings.prefix1, 11);
  EXPECT_EQ(settings.value1Text, "42");
  // Compared with what the lower field shows, so the test does not depend on which measure is
  // selected there or how the result is rounded.
  EXPECT_EQ(settings.value2Text, Text(ValueField(*w, 1)));
  // Compared with the frame's real position, not with 120 and 80, since the platform may place the
  // window elsewhere than asked.
  EXPECT_EQ(settings.windowX[1], w->frameGeometry().left());
  EXPECT_EQ(settings.windowY[1], w->frameGeometry().top());
  EXPECT_FALSE(w.tray->shown);
}

TEST_F(CommandsTest, CalculatorItemFollowsThePathAndStartsWithoutArguments) {
  QTemporaryDir dir;
  const QString calc = dir.filePath(QStringLiteral("calc"));
  {
    // The inner scope closes the file before the window looks at it. An empty file is enough to
    // make the calculator item available.
    QFile f(calc);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  settings.calcPath = (dir.path() + QStringLiteral("/missing")).toStdString();
  Window w(catalogue, settings);
  EXPECT_FALSE(w->action(res::ID_CALCULATOR)->isEnabled());

  // The choice dialog: OK takes the typed path, and the item follows it.
  w.onDialog = [&](QDialog& d) {
    auto* path = d.findChild<QLineEdit*>("IDC_CALC_PATH");
    // Inside the lambda a failed ASSERT returns from the lambda alone; the test body carries on
    // after trigger().
    ASSERT_NE(path, nullptr);
    path->setText(calc);
    // Invoked by name on the same thread, so it runs at once and ends the dialog as OK does.
    QMetaObject::invokeMethod(&d, "accept");
  };
  w->action(res::ID_CHOOSECALC)->trigger();
  EXPECT_EQ(settings.calcPath, calc.toStdString());
  EXPECT_TRUE(w->action(res::ID_CALCULATOR)->isEnabled());
  w->action(res::ID_CALCULATOR)->trigger();
  ASSERT_EQ(w.starter->started.size(), 1u);
  EXPECT_EQ(w.starter->started[0].program, calc.toStdString());
  EXPECT_TRUE(w.starter->started[0].arguments.empty());

  // Cancel keeps the path.
  w.onDialog = [&](QDialog& d) { d.findChild<QLineEdit*>("IDC_CALC_PATH")->setText("/elsewhere"); };
  // This handler types a path but does not accept the dialog, so the typed text must be dropped.
  w->action(res::ID_CHOOSECALC)->trigger();
  EXPECT_EQ(settings.calcPath, calc.toStdString());
}

// The choice dialog takes no longer path than the store keeps: a path of 499
// characters is kept across a restart, one of 500 is refused with a message
// and the dialog stays open.
TEST_F(CommandsTest, CalculatorPathIsRefusedWhenTheStoreCannotKeepIt) {
  // The leading slash counts: 1 + (kLongPathLimit - 1) characters make exactly the limit, and the
  // next string is one longer. The two assertions below pin the limit to 499, the number the
  // message is searched for.
  const std::string kept = "/" + std::string(kLongPathLimit - 1, 'k');
  const std::string tooLong = "/" + std::string(kLongPathLimit, 'x');
  ASSERT_EQ(kept.size(), 499u);
  ASSERT_EQ(tooLong.size(), 500u);
  settings.calcPath = "/usr/bin/old-calc";
  Window w(catalogue, settings);
  bool stayedOpen = false;
  w.onDialog = [&](QDialog& d) {
    auto* path = d.findChild<QLineEdit*>("IDC_CALC_PATH");
    path->setText(QString::fromStdString(tooLong));
    d.findChild<QPushButton*>("IDOK")->click();
    // Must be read between the two clicks, because the second one accepts the same dialog and
    // would hide a first click that had wrongly succeeded.
    stayedOpen = d.result() != QDialog::Accepted;
    path->setText(QString::fromStdString(kept));
    d.findChild<QPushButton*>("IDOK")->click();
  };
  w->action(res::ID_CHOOSECALC)->trigger();
  EXPECT_TRUE(stayedOpen);
  ASSERT_EQ(w.prompts->messages.size(), 1u);
  EXPECT_NE(w.prompts->messages[0].text.find("499"), std::string::npos);
  EXPECT_EQ(settings.calcPath, kept);

  // What was accepted is read back whole at the next start.
  QTemporaryDir dir;
  const SettingsStore store(dir.path().toStdString());
  ASSERT_TRUE(store.EnsureMakerFolder());
  {
    std::optional<SettingsKey> key = store.CreateKey();
    ASSERT_TRUE(key);
    WriteSettings(*key, settings, catalogue);
    // Closed before the store is opened again for reading, as happens between two runs of the
    // program.
    key->Close();
  }
  // A fresh Settings and a fresh catalogue, so the long path can come from nowhere but the store.
  Settings next;
  Catalogue nextCatalogue = Catalogue::BuiltIn();
  std::optional<SettingsKey> key = store.OpenKey();
  ASSERT_TRUE(key);
  ReadSettings(*key, next, nextCatalogue);
  EXPECT_EQ(next.calcPath, kept);
}

// "Обзор..." of the calculator choice asks for any file; the one chosen
// fills the field, a cancelled choice leaves it, and OK takes the field.
TEST_F(CommandsTest, CalculatorBrowseFillsThePathFromTheFileChosen) {
  settings.calcPath = "/usr/bin/old-calc";
  Window w(catalogue, settings);
  // One answer for each of the two clicks below, used in order.
  w.prompts->fileAnswers = {"/opt/calc/qcalc", ""};
  std::vector<std::string> fieldAfterEachBrowse;
  w.onDialog = [&](QDialog& d) {
    auto* browse = d.findChild<QPushButton*>("IDC_CALC_BROWSE");
    ASSERT_NE(browse, nullptr);
    for (int i = 0; i < 2; ++i) {
      browse->click();
      fieldAfterEachBrowse.push_back(d.findChild<QLineEdit*>("IDC_CALC_PATH")->text().toStdString());
    }
    QMetaObject::invokeMethod(&d, "accept");
  };
  w->action(res::ID_CHOOSECALC)->trigger();
  // The same path twice: the first click filled the field, and the second, cancelled one left it
  // as it was. OK then stores that text in place of the old path.
  EXPECT_EQ(fieldAfterEachBrowse, (std::vector<std::string>{"/opt/calc/qcalc", "/opt/calc/qcalc"}));
  EXPECT_EQ(settings.calcPath, "/opt/calc/qcalc");
  ASSERT_EQ(w.prompts->filesAsked.size(), 2u);
  EXPECT_FALSE(w.prompts->filesAsked[0].save);
  EXPECT_EQ(w.prompts->filesAsked[0].question.filter, "Все файлы (*)");
}

// A manual that cannot be read is asked for; the file chosen is opened and
// remembered, and a cancelled choice opens nothing.
TEST_F(CommandsTest, ManualThatCannotBeReadIsAskedFor) {
  QTemporaryDir dir;
  // No file of this name is created: that it was chosen is enough for it to be opened and stored.
  const std::string found = (dir.path() + QStringLiteral("/Manual512.htm")).toStdString();
  settings.manualPath = (dir.path() + QStringLiteral("/moved/manual512.htm")).toStdString();
  // The third argument says whether a notification area is available, the fourth supplies the
  // places of installed manuals. With an empty list nothing can stand in for the stored path,
  // whose folder does not exist.
  Window w(catalogue, settings, false,
           [](launch::ManualLanguage) { return std::vector<std::string>{}; });  // none

  w->action(res::ID_MANUAL)->trigger();  // cancelled
  EXPECT_TRUE(w.starter->opened.empty());
  ASSERT_EQ(w.prompts->filesAsked.size(), 1u);
  EXPECT_FALSE(w.prompts->filesAsked[0].save);
  EXPECT_EQ(w.prompts->filesAsked[0].question.filter,
            "Файл руководства (Manual512.htm) (manual512.htm Manual512.htm)");

  // The cancelled choice left the stored path unreadable, so the command asks again and this time
  // gets an answer.
  w.prompts->fileAnswers = {found};
  w->action(res::ID_MANUAL)->trigger();
  EXPECT_EQ(settings.manualPath, found);
  EXPECT_EQ(w.starter->opened, std::vector<std::string>{launch::FileUrl(found)});
  EXPECT_TRUE(w.starter->started.empty());
  EXPECT_TRUE(w.prompts->messages.empty());
}

// The manual's language is the first of the user's languages that the
// programs have, English when none: LANGUAGE=uk:ru gives Russian.
TEST(ManualLanguageChoiceTest, FirstLanguageThatTheProgramsHaveElseEnglish) {
  struct Case {
    QStringList languages;
    launch::ManualLanguage language;
  };
  // Both separators count, as in "ru-RU" and "ru_RU", and so do capitals. Order decides: {"en-US",
  // "ru-RU"} stops at English, while {"uk", "uk-UA", "ru", "ru-RU"} passes over two entries before
  // Russian matches.
  const Case cases[] = {
      {{"ru-RU", "ru"}, launch::ManualLanguage::Russian},
      {{"uk", "uk-UA", "ru", "ru-RU"}, launch::ManualLanguage::Russian},
      {{"uk_UA", "ru_RU"}, launch::ManualLanguage::Russian},
      {{"en-US", "ru-RU"}, launch::ManualLanguage::English},
      {{"de-DE", "fr"}, launch::ManualLanguage::English},
      {{"C"}, launch::ManualLanguage::English},
      {{}, launch::ManualLanguage::English},
      {{"RU"}, launch::ManualLanguage::Russian},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ChooseManualLanguage(c.languages), c.language) << c.languages.join(':').toStdString();
}

// A stored manual that has gone gives way to the installed one, which is
// stored instead; nothing is asked.
TEST_F(CommandsTest, ManualThatHasGoneGivesWayToTheInstalledOne) {
  QTemporaryDir dir;
  const std::string installed = (dir.path() + QStringLiteral("/manual512.htm")).toStdString();
  {
    // Creates an empty file, which is enough for the installed manual to be taken; the stored path
    // below points into folders that do not exist.
    QFile manual(QString::fromStdString(installed));
    ASSERT_TRUE(manual.open(QIODevice::WriteOnly));
  }
  settings.manualPath = (dir.path() + QStringLiteral("/build/docs/manual/manual512.htm")).toStdString();
  Window w(catalogue, settings, false,
           [&](launch::ManualLanguage) { return std::vector<std::string>{installed}; });
  w->action(res::ID_MANUAL)->trigger();
  EXPECT_TRUE(w.prompts->filesAsked.empty());
  EXPECT_EQ(w.starter->opened, std::vector<std::string>{launch::FileUrl(installed)});
  EXPECT_EQ(settings.manualPath, installed);
}

// The manual, the home page and a mail go to the desktop's opener; when it
// cannot take them, the user is told which address did not open.
TEST_F(CommandsTest, AddressesGoToTheDesktopOpenerAndAFailureIsSaid) {
  QTemporaryDir dir;
  settings.manualPath = (dir.path() + QStringLiteral("/manual512.htm")).toStdString();
  {
    // The manual must exist, or the command would look for another one or ask instead of going
    // straight to the opener.
    QFile manual(QString::fromStdString(settings.manualPath));
    ASSERT_TRUE(manual.open(QIODevice::WriteOnly));
  }
  const std::string manualUrl = launch::FileUrl(settings.manualPath);
  // rfind with position 0 tests the prefix alone. An absolute path begins with a slash of its own,
  // which makes the third one after "file:".
  ASSERT_EQ(manualUrl.rfind("file:///", 0), 0u);
  struct Case {
    int command;
    std::string url;
  };
  const Case cases[] = {{res::ID_MANUAL, manualUrl},
                        {res::ID_HOMEPAGE, MEASURE_HOME_PAGE},
                        {res::ID_MAIL, "mailto:" MEASURE_MAIL_ADDRESS}};
  // A new window for each outcome, so the recorded addresses and messages start empty and can be
  // counted exactly.
  for (const bool succeeds : {true, false}) {
    Window w(catalogue, settings);
    w.starter->openSucceeds = succeeds;
    for (const Case& c : cases) w->action(c.command)->trigger();
    // Refused addresses are recorded too, so the same list is expected in both rounds; the rounds
    // differ just in the messages.
    ASSERT_EQ(w.starter->opened.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(w.starter->opened[i], cases[i].url);
    EXPECT_TRUE(w.starter->started.empty()) << "no program is started by hand";
    if (succeeds) {
      EXPECT_TRUE(w.prompts->messages.empty());
      continue;
    }
    ASSERT_EQ(w.prompts->messages.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
      EXPECT_EQ(w.prompts->messages[i].caption, "Дорват");
      EXPECT_EQ(w.prompts->messages[i].text, "Не удаётся открыть " + cases[i].url);
    }
  }
}

TEST_F(CommandsTest, AboutBoxShowsVersionAndCountAndItsLinksOpenPrograms) {
  Window w(catalogue, settings);
  // Makes both link clicks fail, so that one test covers the address handed over as well as the
  // message that follows.
  w.starter->openSucceeds = false;
  w.onDialog = [&](QDialog& d) {
    EXPECT_EQ(d.findChild<QLabel*>("IDC_ABOUT_VERSION")->text(), QString::fromLatin1(kProgramVersion));
    EXPECT_EQ(d.findChild<QLabel*>("IDC_ABOUT_COUNT")->text().toStdString(),
              "[" + std::to_string(catalogue.TotalMeasures()) + " мер]");
    auto* mail = d.findChild<QLabel*>("IDC_ABOUT_MAIL");
    EXPECT_EQ(mail->text(), QStringLiteral(MEASURE_MAIL_ADDRESS));
    EXPECT_TRUE(mail->font().underline());
    // A bitmap cursor means the label carries a picture of its own as pointer, not one of Qt's
    // standard shapes.
    EXPECT_EQ(mail->cursor().shape(), Qt::BitmapCursor);
    QTest::mouseClick(mail, Qt::LeftButton);
    QTest::mouseClick(d.findChild<QLabel*>("IDC_ABOUT_WEB"), Qt::LeftButton);
    QTest::mouseClick(d.findChild<QLabel*>("aboutMailLabel"), Qt::LeftButton);  // the caption does nothing
  };
  w->action(res::ID_ABOUT)->trigger();
  // Three clicks but two addresses, in click order: the click on the caption added nothing.
  EXPECT_EQ(w.starter->opened, (std::vector<std::string>{"mailto:" MEASURE_MAIL_ADDRESS, MEASURE_HOME_PAGE}));
  // The opener refused both: each is said, over the about box.
  ASSERT_EQ(w.prompts->messages.size(), 2u);
  EXPECT_EQ(w.prompts->messages[0].text, "Не удаётся открыть mailto:" MEASURE_MAIL_ADDRESS);
  EXPECT_EQ(w.prompts->messages[1].text, "Не удаётся открыть " MEASURE_HOME_PAGE);
  // Called without a dialog and with a fixed number, so the format is checked independently of the
  // catalogue's size.
  EXPECT_EQ(CAboutDlg::CountText(800), "[800 мер]");
}

}  // namespace
}  // namespace measure::test
