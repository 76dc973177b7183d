// SPDX-License-Identifier: GPL-3.0-or-later
// How names typed by a user are compared with the catalogue's names: blanks at
// the ends dropped and runs of blanks made one, then Latin and Cyrillic capitals
// made small and Ё made Е. Every such fold lives here, so that all readers of
// typed names (measure-cli, the desktop search provider) agree on them.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace measure {

// Blanks (spaces and tabs) removed at both ends, every inner run of them made
// one space. Case and every other character stay as they are.
std::string NormalizeBlanks(std::string_view text);

// NormalizeBlanks of a text when it is a piece of the text itself, the text
// without its blanks at the ends (no tab or two blanks in a row inside);
// nothing when normalizing changes more.
std::optional<std::string_view> NormalizedInPlace(std::string_view text);

// NormalizeBlanks, then A–Z → a–z, А–Я → а–я, Ё and ё → е. Other bytes, invalid
// UTF-8 included, are copied unchanged. Only for matching: never shown.
std::string FoldForMatching(std::string_view text);

// Whether NormalizeBlanks(stored) is `normalized`, and whether
// FoldForMatching(stored) is `folded`, without building either text: a
// one-shot reader compares a typed name with every name of the catalogue.
bool EqualsNormalized(std::string_view stored, std::string_view normalized);
bool EqualsFolded(std::string_view stored, std::string_view folded);

// Whether FoldForMatching changes a letter of the text (A–Z, А–Я, Ё or ё in
// it), its blanks aside.
bool FoldingChangesLetters(std::string_view text);

// Edit distance between two UTF-8 texts, counted in code points (an invalid
// byte counts as one): insertions, deletions, replacements, and two
// neighbouring letters swapped, each one step.
std::size_t EditDistance(std::string_view a, std::string_view b);

// Number of code points of a UTF-8 text (an invalid byte counts as one).
std::size_t CountCodePoints(std::string_view text);

}  // namespace measure
