// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/program_commands.h"

#include <QLocale>
#include <QStringList>
#include <utility>

#include "program_language.h"
#include "ui/small_dialogs.h"
#include "ui/ui_text.h"

namespace measure {

// The windows' own choice of language: the manual speaks as they do.
launch::ManualLanguage ChooseManualLanguage(const QStringList& uiLanguages) {
  return russian::ChooseLanguage(uiLanguages) == language::Language::Russian
             ? launch::ManualLanguage::Russian
             : launch::ManualLanguage::English;
}

ProgramCommands::ProgramCommands(
    QWidget& owner, const Catalogue& catalogue, Settings& settings, launch::ProcessStarter& starter,
    ui::Prompts& prompts, std::function<std::vector<std::string>(launch::ManualLanguage)> manualCandidates)
    : owner_(owner),
      catalogue_(catalogue),
      settings_(settings),
      starter_(starter),
      prompts_(prompts),
      manualCandidates_(std::move(manualCandidates)) {
  if (!manualCandidates_)
    manualCandidates_ = [](launch::ManualLanguage language) { return launch::ManualCandidates(language); };
}

bool ProgramCommands::CalculatorReady() const { return launch::IsReadableFile(settings_.calcPath); }

void ProgramCommands::Calculator() { launch::StartCalculator(starter_, settings_.calcPath); }

void ProgramCommands::ChooseCalculator() {
  CCalculatorDlg dialog(settings_, prompts_, &owner_);
  prompts_.Run(dialog);
}

void ProgramCommands::About() {
  CAboutDlg dialog(kProgramVersion, catalogue_.TotalMeasures(), starter_, prompts_, &owner_);
  prompts_.Run(dialog);
}

void ProgramCommands::Manual() {
  const std::string path = launch::ChooseManualPath(
      settings_.manualPath, ChooseManualLanguage(QLocale::system().uiLanguages()), manualCandidates_);
  settings_.manualPath = path;
  if (!launch::IsReadableFile(path)) {
    const std::string chosen = prompts_.OpenFileName(
        &owner_,
        {"", "",
         measure::ui::UiText("measure", "Файл руководства (Manual512.htm) (manual512.htm Manual512.htm)"),
         ""});
    if (chosen.empty()) return;
    settings_.manualPath = chosen;
  }
  OpenAddress(starter_, prompts_, &owner_, launch::FileUrl(settings_.manualPath));
}

void ProgramCommands::HomePage() { OpenAddress(starter_, prompts_, &owner_, MEASURE_HOME_PAGE); }

void ProgramCommands::Mail() {
  OpenAddress(starter_, prompts_, &owner_, launch::MailUrl(MEASURE_MAIL_ADDRESS));
}

}  // namespace measure
