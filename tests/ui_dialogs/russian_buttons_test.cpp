// SPDX-License-Identifier: GPL-3.0-or-later
// Every button a user meets reads Russian, whether Qt's own translation files
// are installed or not.
#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "platform_fakes.h"
#include "russian_qt_texts.h"
#include "settings/configurations.h"
#include "test_catalogue.h"
#include "ui/dialogs/config_dlgs.h"
#include "ui/dialogs/database_dlg.h"
#include "ui/dialogs/search_dlg.h"

namespace measure {
namespace {

struct StandardText {
  QMessageBox::StandardButton button;
  const char* text;
};

constexpr StandardText kStandard[] = {
    {QMessageBox::Ok, "OK"},           {QMessageBox::Cancel, "Отмена"},     {QMessageBox::Yes, "&Да"},
    {QMessageBox::No, "&Нет"},         {QMessageBox::Close, "Закрыть"},     {QMessageBox::Open, "Открыть"},
    {QMessageBox::Save, "Сохранить"},  {QMessageBox::Apply, "Применить"},   {QMessageBox::Help, "Справка"},
    {QMessageBox::Retry, "Повторить"}, {QMessageBox::Ignore, "Пропустить"}, {QMessageBox::Abort, "Прервать"},
};

// Qt's translation folder as installed, and an empty one (no translation files).
class RussianButtons : public ::testing::TestWithParam<bool> {
 protected:
  QString Folder() { return GetParam() ? russian::RussianQtTexts::DefaultFolder() : empty_.path(); }
  QTemporaryDir empty_;
};

TEST_P(RussianButtons, StandardButtonsOfBoxes) {
  const russian::RussianQtTexts texts(Folder());
  if (!GetParam()) {
    EXPECT_FALSE(texts.QtTranslationFound());
  }
  QMessageBox box;
  QDialogButtonBox buttons;
  for (const StandardText& s : kStandard) {
    SCOPED_TRACE(s.text);
    box.addButton(s.button);
    ASSERT_NE(box.button(s.button), nullptr);
    EXPECT_EQ(box.button(s.button)->text(), QString::fromUtf8(s.text));
    buttons.addButton(static_cast<QDialogButtonBox::StandardButton>(s.button));
    EXPECT_EQ(buttons.button(static_cast<QDialogButtonBox::StandardButton>(s.button))->text(),
              QString::fromUtf8(s.text));
  }
}

// The buttons of our own dialogs: Russian, "OK" the only Latin text.
QStringList LatinButtons(QWidget& dialog) {
  QStringList latin;
  const QRegularExpression letters(QStringLiteral("[A-Za-z]"));
  for (QPushButton* b : dialog.findChildren<QPushButton*>()) {
    if (b->text() != QStringLiteral("OK") && b->text().contains(letters))
      latin << b->objectName() + ": " + b->text();
  }
  return latin;
}

TEST_P(RussianButtons, ButtonsOfTheConvertersDialogs) {
  const russian::RussianQtTexts texts(Folder());
  // No box may wait for an answer here.
  test::FakePrompts prompts;
  Catalogue catalogue = test::SmallCatalogue();
  catalogue.BeginPendingEdit();
  Settings settings;
  std::string name = "Вода";
  QTemporaryDir dir;
  const std::filesystem::path file = std::filesystem::path(dir.path().toStdString()) / "configs";
  CDatabaseDlg database(catalogue, true, prompts);
  CDatabaseMessageDlg question(catalogue, catalogue.quantities[0], "UA");
  CConfigNameDlg configName(name);
  CConfigDeleteDlg configDelete(file, prompts);
  CSearchDlg search(catalogue, settings, SearchMode{}, prompts);
  for (QWidget* dialog :
       std::initializer_list<QWidget*>{&database, &question, &configName, &configDelete, &search}) {
    SCOPED_TRACE(dialog->metaObject()->className());
    EXPECT_GE(dialog->findChildren<QPushButton*>().size(), 1);
    EXPECT_EQ(LatinButtons(*dialog), QStringList());
  }
  EXPECT_EQ(question.findChild<QPushButton*>(QStringLiteral("IDCANCEL"))->text(), QStringLiteral("Отмена"));
}

INSTANTIATE_TEST_SUITE_P(QtTranslation, RussianButtons, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& param) {
                           return param.param ? "Installed" : "Missing";
                         });

}  // namespace
}  // namespace measure
