// SPDX-License-Identifier: GPL-3.0-or-later
// Folding and sorting of names, as the search, the quantity list and the
// database dialog compare them.
#pragma once

#include <string>
#include <string_view>

namespace measure {

// А–Я to а–я; Ё and everything else unchanged.
char32_t FoldCyrillic(char32_t c);
// Latin A–Z to a–z, then FoldCyrillic.
char32_t FoldLetter(char32_t c);

// The filter's folding: FoldLetter on each character. Returns the folded
// text as one code point per character.
std::u32string FoldForFilter(std::string_view text);

// The sort key of a text: FoldCyrillic on each character, then each as its
// byte in code page 1251. Characters that code page lacks (and the
// unassigned 0x98) sort after all others, by code point. Comparing keys with
// < orders the texts as the search sorts them.
std::u32string SortKey(std::string_view text);

// The same with Latin and Cyrillic letters folded, for the lists that sort
// their items ignoring case.
std::u32string CaselessSortKey(std::string_view text);

}  // namespace measure
