// SPDX-License-Identifier: GPL-3.0-or-later
// The language the programs speak: the first of the user's languages that
// they have, English when they have none of them. Russian is the language the
// texts are written in; English is their translation.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace language {

enum class Language { Russian, English };

// The user's languages as Qt reads them on Unix (QLocale::uiLanguages):
// LANGUAGE, a list separated by ':', when it is set and not empty; else the
// locale that governs messages (LC_ALL, else LC_MESSAGES, else LANG: the
// first that is set and not empty). Null stands for an unset variable.
std::vector<std::string> UserLanguages(const char* languageList, const char* lcAll, const char* lcMessages,
                                       const char* lang);

// The first of `languages` ("ru_RU.UTF-8", "ru-RU", "en", "uk") that the
// programs have; English when none ("C" and "POSIX" name none).
Language Choose(const std::vector<std::string>& languages);

// Choose(UserLanguages(...)) over this process's environment.
Language FromEnvironment();

// The language this program shows: Russian until a program chooses (the
// windows' ProgramLanguage does), so that code and tests that choose
// nothing show the texts as written.
Language Shown();
void SetShown(Language language);

// "ru" or "en": the suffix of a translation file.
std::string_view Code(Language language);

}  // namespace language
