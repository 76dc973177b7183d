// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's menu: its items' command identifiers, the option
// commands with their check marks, and running a command by its identifier
// as choosing its item does. What a command does is the window's, the
// configuration commands' or the program commands'.
#pragma once

#include <functional>

#include "settings/settings.h"
#include "ui/configuration_commands.h"
#include "ui/program_commands.h"

class QAction;
class QWidget;

namespace Ui {
class CMeasureDlg;
}

namespace measure {

class MenuCommands {
 public:
  // The window's own commands.
  struct Handlers {
    std::function<void()> database;
    std::function<void()> search;
    // The warning item: the details of the last warning.
    std::function<void()> problemDetails;
    // After an option changed: its check mark and what follows from it.
    std::function<void()> optionsChanged;
    std::function<void()> recalculate;
  };

  MenuCommands(QWidget& window, Ui::CMeasureDlg& form, Settings& settings,
               ConfigurationCommands& configurations, ProgramCommands& programs, Handlers handlers);

  // Gives every item of the form its identifier and runs it when chosen.
  void Connect();
  QAction* Action(int commandId) const;
  // Runs a menu command by identifier, as choosing it does.
  void Run(int commandId);
  // Option commands by identifier (32772 ... 32791).
  void ToggleOption(int commandId);
  // Sets the option check marks from the settings.
  void ShowOptionMarks();
  // Enables "&Калькулятор" when calcPath names a readable file.
  void UpdateCalculatorItem();

 private:
  QWidget& window_;
  Ui::CMeasureDlg& form_;
  Settings& settings_;
  ConfigurationCommands& configurations_;
  ProgramCommands& programs_;
  Handlers handlers_;
};

}  // namespace measure
