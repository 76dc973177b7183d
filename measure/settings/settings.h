// SPDX-License-Identifier: GPL-3.0-or-later
// The per-user settings: options, the last run's state and three paths.
// Stored as "$XDG_CONFIG_HOME/Tarvel/Dorvat 5.1.json" (see settings_store.h).
#pragma once

#include <array>
#include <string>

#include "catalogue/catalogue.h"
#include "settings/version.h"

namespace measure {

struct Settings {
  bool convertClipboard = false;                                // "ConvertCB"
  bool saveOnExit = true;                                       // "save"
  bool oneCopy = true;                                          // "onecopy"
  bool toTray = true;                                           // "totray"
  bool minimizeOnStart = false;                                 // "minonstart"
  bool autoDirection = true;                                    // "AutoDir"
  bool showHints = true;                                        // "showhint"
  bool showWarnings = true;                                     // "showwarning"
  bool minimizeOnEsc = true;                                    // "MinOnEsc"
  bool autoPrefix = true;                                       // "AutoPrefix"
  int signDigits = 10;                                          // "Number of sign digits"
  double nullLevel1 = 1.0;                                      // "Null Level 1", stored as text
  double nullLevel2 = 1.0;                                      // "Null Level 2"
  int quantityIndex = 0;                                        // "Index1"
  int prefix1 = kNoPrefix;                                      // "prefix1"
  int prefix2 = kNoPrefix;                                      // "prefix2"
  std::string value1Text;                                       // "String 1", at most 17 characters
  std::string value2Text;                                       // "String 2"
  std::string manualPath;                                       // "manualpath", at most 99 characters
  std::string savPath;                                          // "savpath", at most 499 characters
  std::string calcPath;                                         // "calcpath", at most 499 characters
  std::array<int, 5> searchColumnWidth{286, 67, 191, 90, 112};  // "ssize1".."ssize5"
  std::array<int, 10> windowX{};                                // "1000".."1009"
  std::array<int, 10> windowY{};                                // "2000".."2009"
};

enum class SettingsResult {
  Created = 0,
  Loaded = 2,
  NewerVersion = 3,
  Saved = 4,
  NoVersionMark = 5,
  // Start: the file did not parse; it was kept aside under a name of its own
  // and a new one created with the defaults.
  Damaged = 6,
  // Exit: the file is read-only (the user's choice) and was not written.
  ReadOnly = 7,
  // Exit: the file could not be written (a full disk, its folder gone); the
  // old one stays as it was.
  WriteFailed = 8
};

}  // namespace measure
