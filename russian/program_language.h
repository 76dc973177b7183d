// SPDX-License-Identifier: GPL-3.0-or-later
// The language of a program's windows, chosen from the user's languages as
// Qt reads them (QLocale::uiLanguages), and installed for the program's life:
// the program's own translation, embedded as ":/i18n/<program>_<code>.qm",
// and, in a Russian session, Qt's own texts in Russian.
#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "language.h"

class QTranslator;

namespace russian {

class RussianQtTexts;

// The first of `uiLanguages` the programs have (English when none).
language::Language ChooseLanguage(const QStringList& uiLanguages);

class ProgramLanguage {
 public:
  // `programs` names the translations to install, e.g. {"measure"}.
  explicit ProgramLanguage(const QStringList& programs, language::Language chosen);
  // The session's language, from QLocale::system().uiLanguages().
  explicit ProgramLanguage(const QStringList& programs);
  ~ProgramLanguage();
  ProgramLanguage(const ProgramLanguage&) = delete;
  ProgramLanguage& operator=(const ProgramLanguage&) = delete;

  language::Language Chosen() const { return chosen_; }

 private:
  language::Language chosen_;
  language::Language before_;
  std::unique_ptr<RussianQtTexts> russianQt_;
  std::vector<std::unique_ptr<QTranslator>> own_;
};

}  // namespace russian
