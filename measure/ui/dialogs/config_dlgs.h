// SPDX-License-Identifier: GPL-3.0-or-later
// The two small dialogs of the saved configurations: the name prompt and the
// removal list.
#pragma once

#include <QDialog>
#include <filesystem>
#include <memory>
#include <string>

#include "ui/platform.h"

namespace Ui {
class ConfigNameDlg;
class ConfigDeleteDlg;
}  // namespace Ui

namespace measure {

// "Введите имя конфигурации". OK copies the typed name into the given text;
// Cancel leaves it as it was.
class CConfigNameDlg : public QDialog {
  Q_OBJECT
 public:
  CConfigNameDlg(std::string& lastConfigName, QWidget* parent = nullptr);
  ~CConfigNameDlg() override;
  void accept() override;

 private:
  std::string& lastConfigName_;
  std::unique_ptr<Ui::ConfigNameDlg> ui_;
};

// "Удаление конфигурации": the records of the file by name; "Удалить" removes
// the selected one at once. File errors are shown in a box captioned "Ошибка".
class CConfigDeleteDlg : public QDialog {
  Q_OBJECT
 public:
  CConfigDeleteDlg(std::filesystem::path file, ui::Prompts& prompts, QWidget* parent = nullptr);
  ~CConfigDeleteDlg() override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Fill();
  void OnRemove();

  std::filesystem::path file_;
  ui::Prompts& prompts_;
  std::unique_ptr<Ui::ConfigDeleteDlg> ui_;
};

}  // namespace measure
