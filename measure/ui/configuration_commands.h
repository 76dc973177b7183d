// SPDX-License-Identifier: GPL-3.0-or-later
// The saved configurations of the converter's window: the menu's list of
// them, saving the window's state under a name (creating the file where the
// user chooses when there is none), removing and restoring. File faults are
// said in a box captioned "Ошибка".
#pragma once

#include <string>

namespace measure {

class CMeasureDlg;

class ConfigurationCommands {
 public:
  explicit ConfigurationCommands(CMeasureDlg& window);

  // Lists the file's configurations in the menu, or says why there are none.
  void BuildMenu();
  // Asks for a name and appends the window's state under it.
  void Save();
  // The removal dialog, then the menu rebuilt.
  void Delete();
  // Restores the configuration of a menu item's identifier.
  void Restore(int id);

 private:
  CMeasureDlg& window_;
  // The name last confirmed in the name prompt, offered again.
  std::string lastName_;
};

}  // namespace measure
