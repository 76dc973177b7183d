// SPDX-License-Identifier: GPL-3.0-or-later
#include "language.h"

#include <atomic>
#include <cstdlib>
#include <optional>

namespace language {

namespace {

bool Given(const char* value) { return value != nullptr && *value != '\0'; }

// The language part of a locale or language name: "ru_RU.UTF-8" and "ru-RU"
// both name "ru"; compared without case, as locale names are.
std::optional<Language> Known(std::string_view name) {
  const std::size_t end = name.find_first_of("_-.@");
  const std::string_view code = name.substr(0, end);
  if (code.size() != 2) return std::nullopt;
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  const char a = lower(code[0]);
  const char b = lower(code[1]);
  if (a == 'r' && b == 'u') return Language::Russian;
  if (a == 'e' && b == 'n') return Language::English;
  return std::nullopt;
}

}  // namespace

std::vector<std::string> UserLanguages(const char* languageList, const char* lcAll, const char* lcMessages,
                                       const char* lang) {
  std::vector<std::string> languages;
  if (Given(languageList)) {
    std::string_view rest(languageList);
    while (!rest.empty()) {
      const std::size_t colon = rest.find(':');
      const std::string_view item = rest.substr(0, colon);
      if (!item.empty()) languages.emplace_back(item);
      if (colon == std::string_view::npos) break;
      rest.remove_prefix(colon + 1);
    }
    if (!languages.empty()) return languages;
  }
  for (const char* value : {lcAll, lcMessages, lang}) {
    if (Given(value)) {
      languages.emplace_back(value);
      break;
    }
  }
  return languages;
}

Language Choose(const std::vector<std::string>& languages) {
  for (const std::string& name : languages) {
    if (const auto known = Known(name)) return *known;
  }
  return Language::English;
}

Language FromEnvironment() {
  return Choose(UserLanguages(std::getenv("LANGUAGE"), std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"),
                              std::getenv("LANG")));
}

namespace {
std::atomic<Language> shown{Language::Russian};
}  // namespace

Language Shown() { return shown.load(std::memory_order_relaxed); }
void SetShown(Language language) { shown.store(language, std::memory_order_relaxed); }

std::string_view Code(Language language) { return language == Language::Russian ? "ru" : "en"; }

}  // namespace language
