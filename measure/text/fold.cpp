// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/fold.h"

#include <optional>

#include "text/cp1251.h"
#include "text/utf8.h"

namespace measure {
namespace {

// The byte of a character in code page 1251, or 0x100 + code point when it has none.
char32_t Cp1251Order(char32_t c) {
  const std::optional<unsigned char> b = c == 0x98 ? std::nullopt : Cp1251Byte(c);
  return b ? char32_t{*b} : 0x100 + c;
}

// Each character folded, then as Cp1251Order places it.
std::u32string KeyOf(std::string_view text, char32_t (*fold)(char32_t)) {
  std::u32string key;
  key.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) key.push_back(Cp1251Order(fold(NextUtf8(text, i))));
  return key;
}

}  // namespace

char32_t FoldCyrillic(char32_t c) { return (c >= U'А' && c <= U'Я') ? c + 0x20 : c; }

char32_t FoldLetter(char32_t c) {
  if (c >= U'A' && c <= U'Z') return c + 0x20;
  return FoldCyrillic(c);
}

std::u32string FoldForFilter(std::string_view text) {
  std::u32string cps = DecodeUtf8(text);
  for (char32_t& c : cps) c = FoldLetter(c);
  return cps;
}

std::u32string SortKey(std::string_view text) { return KeyOf(text, FoldCyrillic); }

std::u32string CaselessSortKey(std::string_view text) { return KeyOf(text, FoldLetter); }

}  // namespace measure
