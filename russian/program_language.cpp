// SPDX-License-Identifier: GPL-3.0-or-later
#include "program_language.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

#include "russian_qt_texts.h"

namespace russian {

// Settles on one language, makes it the shown one and installs the matching translators, then
// undoes this on destruction. Russian needs Qt's own texts alone; another language loads a
// translation per program, and a program whose file doesn't load is skipped. The application
// object must exist first, because translators are installed into it.
language::Language ChooseLanguage(const QStringList& uiLanguages) {
  std::vector<std::string> names;
  names.reserve(static_cast<std::size_t>(uiLanguages.size()));
  for (const QString& name : uiLanguages) names.push_back(name.toStdString());
  return language::Choose(names);
}

ProgramLanguage::ProgramLanguage(const QStringList& programs)
    : ProgramLanguage(programs, ChooseLanguage(QLocale::system().uiLanguages())) {}

ProgramLanguage::ProgramLanguage(const QStringList& programs, language::Language chosen)
    : chosen_(chosen), before_(language::Shown()) {
  // before_ took the previous language in the initialiser list, so the destructor can put it back.
  language::SetShown(chosen_);
  // Russian is the language the texts are written in: nothing to load but
  // Qt's own buttons in Russian.
  if (chosen_ == language::Language::Russian) {
    russianQt_ = std::make_unique<RussianQtTexts>();
    return;
  }
  const QString code = QString::fromLatin1(language::Code(chosen_).data(), language::Code(chosen_).size());
  for (const QString& program : programs) {
    auto translator = std::make_unique<QTranslator>();
    if (translator->load(QStringLiteral(":/i18n/%1_%2.qm").arg(program, code))) {
      QCoreApplication::installTranslator(translator.get());
      own_.push_back(std::move(translator));
    }
  }
}

ProgramLanguage::~ProgramLanguage() {
  language::SetShown(before_);
  // The translators are still alive here: own_ frees them after this body.
  for (const auto& translator : own_) QCoreApplication::removeTranslator(translator.get());
}

}  // namespace russian
