// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's commands that start another program or hand an address
// to the desktop: the calculator and its choice, the about box, the manual,
// the home page and the mail. Failures are said through the prompts.
#pragma once

#include <QStringList>
#include <functional>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "launch/launch.h"
#include "settings/settings.h"
#include "ui/platform.h"

class QWidget;

namespace measure {

// The manual's language for a user's languages as Qt lists them
// (QLocale::uiLanguages: "uk", "ru-RU", "en-US", "C"): the first that the
// programs have, English when none.
launch::ManualLanguage ChooseManualLanguage(const QStringList& uiLanguages);

class ProgramCommands {
 public:
  ProgramCommands(QWidget& owner, const Catalogue& catalogue, Settings& settings,
                  launch::ProcessStarter& starter, ui::Prompts& prompts,
                  std::function<std::vector<std::string>(launch::ManualLanguage)> manualCandidates = {});

  // Whether "&Калькулятор" can start: calcPath names a readable file.
  bool CalculatorReady() const;
  void Calculator();
  void ChooseCalculator();
  void About();
  // The manual: the stored or installed one, in the session's language, or
  // one the user points to.
  void Manual();
  void HomePage();
  void Mail();

 private:
  QWidget& owner_;
  const Catalogue& catalogue_;
  Settings& settings_;
  launch::ProcessStarter& starter_;
  ui::Prompts& prompts_;
  std::function<std::vector<std::string>(launch::ManualLanguage)> manualCandidates_;
};

}  // namespace measure
