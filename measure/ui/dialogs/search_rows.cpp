// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/search_rows.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdlib>

namespace measure {

namespace {

// Turns the catalogue into the rows, sort keys and texts of the measure search. Texts are UTF-8
// and are read one code point at a time by NextCodePoint, on which the folding, cutting, filtering
// and sorting here are built. BuildSearchRows picks the measures that pass the filter and numbers
// them, and SortSearchRows orders them by code page 1251 rather than by Unicode. Rows and lookup
// results hold pointers into the catalogue, so it must outlive them and stay unchanged meanwhile.
char32_t FoldCyrillic(char32_t c) { return (c >= U'А' && c <= U'Я') ? c + 0x20 : c; }

// Folds Latin capitals as well as Russian ones. Ё lies outside the range from А to Я and stays as
// it is.
char32_t FoldFilterChar(char32_t c) {
  if (c >= U'A' && c <= U'Z') return c + 0x20;
  return FoldCyrillic(c);
}

// Reads one code point from text at i and advances i.
char32_t NextCodePoint(std::string_view text, std::size_t& i) {
  // The caller must make sure that i is inside the text.
  const auto b0 = static_cast<unsigned char>(text[i]);
  // Gives the six payload bits of the byte k places ahead, or -1 if the text ends before it or it
  // is not a continuation byte.
  auto cont = [&](std::size_t k) -> int {
    if (i + k >= text.size()) return -1;
    const auto b = static_cast<unsigned char>(text[i + k]);
    return (b & 0xC0) == 0x80 ? (b & 0x3F) : -1;
  };
  if (b0 < 0x80) {
    ++i;
    return b0;
  }
  if ((b0 & 0xE0) == 0xC0) {
    const int c1 = cont(1);
    if (c1 >= 0) {
      i += 2;
      // For example 0xD0 0x90 gives 0x10 << 6 | 0x10 = 0x410, the letter А.
      return static_cast<char32_t>(((b0 & 0x1F) << 6) | c1);
    }
  } else if ((b0 & 0xF0) == 0xE0) {
    // A failed byte passes its -1 on, so the last value alone tells whether the whole sequence is
    // good.
    const int c1 = cont(1), c2 = c1 >= 0 ? cont(2) : -1;
    if (c2 >= 0) {
      i += 3;
      return static_cast<char32_t>(((b0 & 0x0F) << 12) | (c1 << 6) | c2);
    }
  } else if ((b0 & 0xF8) == 0xF0) {
    const int c1 = cont(1), c2 = c1 >= 0 ? cont(2) : -1, c3 = c2 >= 0 ? cont(3) : -1;
    if (c3 >= 0) {
      i += 4;
      return static_cast<char32_t>(((b0 & 0x07) << 18) | (c1 << 12) | (c2 << 6) | c3);
    }
  }
  // A malformed or cut-off sequence yields its first byte as a character of the same value.
  // Advancing by one byte keeps the callers' loops moving.
  ++i;
  return b0;
}

// Code points of code page 1251's bytes 0x80 to 0xBF (0x98 is unassigned).
constexpr std::array<char32_t, 64> kCp1251High{
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409, 0x2039, 0x040A,
    0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x0000, 0x2122,
    0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6,
    0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, 0x00B0, 0x00B1, 0x0406, 0x0456,
    0x0491, 0x00B5, 0x00B6, 0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457};

// The byte of a character in code page 1251, or 0x100 + code point when it has none.
char32_t Cp1251Order(char32_t c) {
  if (c < 0x80) return c;
  // The 64 letters from А to я are consecutive in both sets: 0x410 becomes 0xC0 and 0x44F becomes
  // 0xFF.
  if (c >= 0x0410 && c <= 0x044F) return c - 0x0410 + 0xC0;
  for (std::size_t k = 0; k < kCp1251High.size(); ++k) {
    if (kCp1251High[k] == c && c != 0) return static_cast<char32_t>(0x80 + k);
  }
  // The offset sorts characters outside the code page after those in it, in Unicode order.
  return 0x100 + c;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) out.push_back(NextCodePoint(text, i));
  return out;
}

std::string EncodeUtf8(std::u32string_view text) {
  std::string out;
  // Two bytes per character is a guess that suits Russian text; longer characters make the string
  // grow.
  out.reserve(text.size() * 2);
  for (char32_t c : text) {
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (c >> 6)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | (c >> 12)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (c >> 18)));
      out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
  return out;
}

// Walks whole characters and cuts at the byte offset reached, so "кг" cut to one character keeps
// two bytes. A shorter text comes back whole.
std::string TruncateCharacters(std::string_view text, std::size_t n) {
  std::size_t i = 0;
  for (std::size_t count = 0; count < n && i < text.size(); ++count) NextCodePoint(text, i);
  return std::string(text.substr(0, i));
}

std::string FoldCyrillicCase(std::string_view text) {
  std::u32string cps = DecodeUtf8(text);
  for (char32_t& c : cps) c = FoldCyrillic(c);
  return EncodeUtf8(cps);
}

std::u32string FoldForFilter(std::string_view text) {
  std::u32string cps = DecodeUtf8(text);
  for (char32_t& c : cps) c = FoldFilterChar(c);
  return cps;
}

// Russian case is ignored but Latin case is not: "B" (0x42) sorts before "a" (0x61), and both
// before any Russian letter.
std::u32string SortKey(std::string_view text) {
  std::u32string key;
  key.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) key.push_back(Cp1251Order(FoldCyrillic(NextCodePoint(text, i))));
  return key;
}

std::u32string CaselessSortKey(std::string_view text) { return SortKey(EncodeUtf8(FoldForFilter(text))); }

// The filter must already be folded by FoldForFilter. It is compared from the start of the names,
// not searched for inside them.
bool MatchesFilter(std::u32string_view foldedFilter, const MeasureEntry& measure) {
  if (foldedFilter.empty()) return true;
  const std::size_t n = std::min<std::size_t>(foldedFilter.size(), 64);
  // The first n folded characters of each name; a shorter name leaves zeros,
  // which no filter character equals.
  std::array<std::array<char32_t, 64>, 4> names{};
  const std::string* texts[4] = {&measure.name, &measure.abbreviation, &measure.intlName,
                                 &measure.intlAbbreviation};
  for (int t = 0; t < 4; ++t) {
    const std::string_view s = *texts[t];
    std::size_t i = 0;
    for (std::size_t pos = 0; pos < n && i < s.size(); ++pos)
      names[t][pos] = FoldFilterChar(NextCodePoint(s, i));
  }
  for (std::size_t pos = 0; pos < foldedFilter.size(); ++pos) {
    if (pos >= n) return false;  // longer than any name can be
    const char32_t c = foldedFilter[pos];
    // A zero in the filter would otherwise equal the padding behind a short name.
    if (c == 0) return false;
    // Positions are tested independently, so different names may supply different characters. "мg"
    // passes for the name "миллиграмм" with the international abbreviation "mg".
    if (names[0][pos] != c && names[1][pos] != c && names[2][pos] != c && names[3][pos] != c) return false;
  }
  return true;
}

const std::string& SearchRow::Cell(int column) const {
  switch (column) {
    case 0:
      return measure->name;
    case 1:
      return measure->abbreviation;
    case 2:
      return measure->intlName;
    case 3:
      return measure->intlAbbreviation;
    default:
      return quantity->name;
  }
}

std::vector<SearchRow> BuildSearchRows(const Catalogue& catalogue, const SearchScope& scope,
                                       std::string_view filter) {
  // Cut and folded once here, so that MatchesFilter folds only the names.
  const std::u32string folded = FoldForFilter(TruncateCharacters(filter, kSearchFilterLimit));
  std::vector<SearchRow> rows;
  rows.reserve(static_cast<std::size_t>(catalogue.TotalMeasures()));
  // Counts accepted measures only, so the keys run 0, 1, 2 without gaps. SearchModel::SortBy uses
  // them as indexes into a table as long as the rows.
  int counter = -1;
  for (const QuantityEntry& q : catalogue.quantities) {
    if (scope.restrictToQuantity && q.name != scope.quantityName) continue;
    for (const MeasureEntry& m : q.measures) {
      // Usability matters only in a search within one quantity; the full search lists the other
      // measures too.
      if (scope.restrictToQuantity && !catalogue.IsUsable(m)) continue;
      if (!MatchesFilter(folded, m)) continue;
      rows.push_back(SearchRow{++counter, &q, &m});
    }
  }
  return rows;
}

void SortSearchRows(std::vector<SearchRow>& rows, int column) {
  // Each key is computed once instead of at every comparison.
  std::vector<std::pair<std::u32string, SearchRow>> keyed;
  keyed.reserve(rows.size());
  for (const SearchRow& r : rows) keyed.emplace_back(SortKey(r.Cell(column)), r);
  // Equal keys keep their previous order: sorting by quantity after sorting by name leaves the
  // names ordered within each quantity.
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (std::size_t i = 0; i < rows.size(); ++i) rows[i] = keyed[i].second;
}

std::string FormatFactor4(double factor) {
  char buf[64];
  // Three decimals in scientific form are four significant digits. The exponent is read after
  // rounding, so 9.9996 counts as 1.000e+01.
  auto sci = std::to_chars(buf, buf + sizeof buf, factor, std::chars_format::scientific, 3);
  std::string s(buf, sci.ptr);
  const std::size_t epos = s.find('e');
  if (epos == std::string::npos) return s;  // inf or nan
  const int e = std::atoi(s.c_str() + epos + 1);
  auto stripZeros = [](std::string t) {
    // Without a point the zeros are part of the number: 1000 must not become 1.
    if (t.find('.') == std::string::npos) return t;
    while (!t.empty() && t.back() == '0') t.pop_back();
    return t;
  };
  // Outside exponents -1 to 3 the exponent is written with a sign and three digits: 0.0254 gives
  // "2.54e-002".
  if (e < -1 || e > 3) {
    std::string mantissa = stripZeros(s.substr(0, epos));
    const int absE = std::abs(e);
    char exp[8];
    exp[0] = e < 0 ? '-' : '+';
    exp[1] = static_cast<char>('0' + absE / 100 % 10);
    exp[2] = static_cast<char>('0' + absE / 10 % 10);
    exp[3] = static_cast<char>('0' + absE % 10);
    return mantissa + "e" + std::string(exp, 4);
  }
  // The exponent is now -1 to 3, so the precision is 4 to 0 and never negative: 0.3048 keeps four
  // decimals, 1609.344 becomes "1609".
  auto fixed = std::to_chars(buf, buf + sizeof buf, factor, std::chars_format::fixed, 3 - e);
  return stripZeros(std::string(buf, fixed.ptr));
}

std::string SearchSummary(const QuantityEntry& quantity, const MeasureEntry& measure) {
  std::string s = measure.name;
  // A single blank stands for a missing abbreviation or unit. A factor of 0 also leaves out the
  // conversion.
  if (measure.abbreviation != " ") s += " [" + measure.abbreviation + "]";
  if (measure.factor != 0.0 && quantity.siUnit != " ")
    s += " = " + FormatFactor4(measure.factor) + " " + quantity.siUnit;
  s += "\n";
  return s;
}

std::vector<std::string> MembershipNames(const Catalogue& catalogue, const MeasureEntry& measure) {
  std::vector<std::string> names;
  for (const SystemEntry& s : catalogue.systems) {
    // The measure lists its systems as letters in one string; the names come out in catalogue
    // order.
    if (measure.systems.find(s.letter) != std::string::npos) names.push_back(s.name);
  }
  return names;
}

// The quantity is compared first, so measures of the same name under other quantities are passed
// over. Without a match both pointers are null, which the caller must test.
FoundMeasure FindByResult(const Catalogue& catalogue, const SearchResult& result) {
  for (const QuantityEntry& q : catalogue.quantities) {
    if (q.name != result.quantityName) continue;
    for (const MeasureEntry& m : q.measures) {
      if (m.name == result.name && m.abbreviation == result.abbreviation) return {&q, &m};
    }
  }
  return {};
}

}  // namespace measure
