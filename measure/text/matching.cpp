// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/matching.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "text/utf8.h"

namespace measure {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The letter at i that matching folds, A–Z (one byte) or А–Я, Ё, ё (two):
// its folded bytes go to `folded`, and it returns their count, the same as
// the letter's; 0 when no such letter starts at i. On the UTF-8 bytes: the
// Cyrillic capitals are D0 90..D0 AF, Ё is D0 81 and ё D1 91; small а..п are
// D0 B0..D0 BF and р..я D1 80..D1 8F. Inline: the name index asks it for
// every byte of the catalogue's names.
inline std::size_t FoldableLetterAt(std::string_view text, std::size_t i, char (&folded)[2]) {
  const auto b = static_cast<unsigned char>(text[i]);
  if (b >= 'A' && b <= 'Z') {
    folded[0] = static_cast<char>(b + 0x20);
    return 1;
  }
  if ((b != 0xD0 && b != 0xD1) || i + 1 >= text.size()) return 0;
  const auto n = static_cast<unsigned char>(text[i + 1]);
  if (b == 0xD0 && n >= 0x90 && n <= 0x9F) {
    folded[0] = static_cast<char>(0xD0);
    folded[1] = static_cast<char>(n + 0x20);
  } else if (b == 0xD0 && n >= 0xA0 && n <= 0xAF) {
    folded[0] = static_cast<char>(0xD1);
    folded[1] = static_cast<char>(n - 0x20);
  } else if ((b == 0xD0 && n == 0x81) || (b == 0xD1 && n == 0x91)) {
    folded[0] = static_cast<char>(0xD0);
    folded[1] = static_cast<char>(0xB5);
  } else {
    return 0;
  }
  return 2;
}

// Reads one code point at i and advances i. A byte that starts no complete
// sequence is a unit of its own, equal to no character.
char32_t NextCodePoint(std::string_view text, std::size_t& i) {
  const std::size_t at = i;
  const char32_t c = NextUtf8(text, i);
  return (i == at + 1 && c >= 0x80) ? 0x110000 + c : c;
}

std::u32string Decode(std::string_view text) {
  std::u32string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) out.push_back(NextCodePoint(text, i));
  return out;
}

}  // namespace

std::string NormalizeBlanks(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  bool pendingBlank = false;
  for (char c : text) {
    if (IsBlank(c)) {
      pendingBlank = !out.empty();
      continue;
    }
    if (pendingBlank) out += ' ';
    pendingBlank = false;
    out += c;
  }
  return out;
}

std::optional<std::string_view> NormalizedInPlace(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  if (text.find('\t') != std::string_view::npos || text.find("  ") != std::string_view::npos)
    return std::nullopt;
  return text;
}

std::string FoldForMatching(std::string_view text) {
  std::string out = NormalizeBlanks(text);
  char folded[2] = {};
  for (std::size_t i = 0; i < out.size();) {
    const std::size_t n = FoldableLetterAt(out, i, folded);
    std::copy(folded, folded + n, out.begin() + static_cast<std::ptrdiff_t>(i));
    i += std::max<std::size_t>(n, 1);
  }
  return out;
}

namespace {

// The bytes of NormalizeBlanks(text), folded or not, one at a time.
class NormalizedBytes {
 public:
  NormalizedBytes(std::string_view text, bool fold) : text_(text), fold_(fold) {
    while (i_ < text_.size() && IsBlank(text_[i_])) ++i_;
  }
  // The next byte, or false at the end.
  bool Next(char& c) {
    if (pending_ > 0) {
      c = folded_[2 - pending_--];
      return true;
    }
    if (i_ >= text_.size()) return false;
    if (IsBlank(text_[i_])) {
      while (i_ < text_.size() && IsBlank(text_[i_])) ++i_;
      if (i_ >= text_.size()) return false;  // blanks at the end
      c = ' ';
      return true;
    }
    if (fold_) {
      const std::size_t n = FoldableLetterAt(text_, i_, folded_);
      if (n != 0) {
        i_ += n;
        c = folded_[0];
        pending_ = static_cast<int>(n) - 1;
        return true;
      }
    }
    c = text_[i_++];
    return true;
  }

 private:
  std::string_view text_;
  bool fold_;
  std::size_t i_ = 0;
  char folded_[2] = {};
  int pending_ = 0;
};

bool EqualsAfter(std::string_view stored, std::string_view expected, bool fold) {
  NormalizedBytes bytes(stored, fold);
  char c = 0;
  for (const char e : expected) {
    if (!bytes.Next(c) || c != e) return false;
  }
  return !bytes.Next(c);
}

}  // namespace

bool EqualsNormalized(std::string_view stored, std::string_view normalized) {
  return EqualsAfter(stored, normalized, false);
}

bool EqualsFolded(std::string_view stored, std::string_view folded) {
  return EqualsAfter(stored, folded, true);
}

bool FoldingChangesLetters(std::string_view text) {
  char folded[2] = {};
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (FoldableLetterAt(text, i, folded) != 0) return true;
  }
  return false;
}

std::size_t EditDistance(std::string_view a, std::string_view b) {
  const std::u32string x = Decode(a);
  const std::u32string y = Decode(b);
  // Three rows of the table: two letters swapped ("мерт" for "метр") are one
  // step, as a typist makes them.
  std::vector<std::size_t> before(y.size() + 1), previous(y.size() + 1), row(y.size() + 1);
  for (std::size_t j = 0; j <= y.size(); ++j) previous[j] = j;
  for (std::size_t i = 1; i <= x.size(); ++i) {
    row[0] = i;
    for (std::size_t j = 1; j <= y.size(); ++j) {
      row[j] = std::min({previous[j] + 1, row[j - 1] + 1, previous[j - 1] + (x[i - 1] == y[j - 1] ? 0 : 1)});
      if (i > 1 && j > 1 && x[i - 1] == y[j - 2] && x[i - 2] == y[j - 1]) {
        row[j] = std::min(row[j], before[j - 2] + 1);
      }
    }
    std::swap(before, previous);
    std::swap(previous, row);
  }
  return previous[y.size()];
}

std::size_t CountCodePoints(std::string_view text) { return DecodeUtf8(text).size(); }

}  // namespace measure
