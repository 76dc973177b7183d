// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/search_rows.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdlib>

#include "catalogue/english.h"
#include "text/fold.h"
#include "text/utf8.h"

namespace measure {

// Fills, orders and describes the rows of a measure search. BuildSearchRows folds the filter once,
// walks the catalogue and keeps the measures MatchesFilter accepts; SortSearchRows can then
// reorder them by one column, while the summary, membership and lookup functions deal with a
// single measure. Rows and found measures point into the catalogue's entries, so the catalogue
// must outlive them and its lists must not move. MatchesFilter tests each position against all the
// names together, so the filter "ab" accepts a measure named "ax" whose abbreviation is "xb".
bool MatchesFilter(std::u32string_view foldedFilter, const MeasureEntry& measure, std::string_view shown) {
  if (foldedFilter.empty()) return true;
  const std::size_t n = std::min<std::size_t>(foldedFilter.size(), 64);
  // The first n folded characters of each name; a shorter name leaves zeros,
  // which no filter character equals.
  std::array<std::array<char32_t, 64>, 5> names{};
  const std::string_view texts[5] = {measure.name, measure.abbreviation, measure.intlName,
                                     measure.intlAbbreviation, shown};
  for (int t = 0; t < 5; ++t) {
    const std::string_view s = texts[t];
    std::size_t i = 0;
    for (std::size_t pos = 0; pos < n && i < s.size(); ++pos) names[t][pos] = FoldLetter(NextUtf8(s, i));
  }
  for (std::size_t pos = 0; pos < foldedFilter.size(); ++pos) {
    if (pos >= n) return false;  // longer than any name can be
    const char32_t c = foldedFilter[pos];
    // A zero would equal the padding behind a shorter name and so match where that name has no
    // character.
    if (c == 0) return false;
    if (names[0][pos] != c && names[1][pos] != c && names[2][pos] != c && names[3][pos] != c &&
        names[4][pos] != c)
      return false;
  }
  return true;
}

// Column 4, like any number outside 0 to 3, gives the quantity's name. The pointer the chosen
// column reads through must not be null.
std::string_view SearchRow::Cell(int column) const {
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
  const std::u32string folded = FoldForFilter(TruncateCharacters(filter, kSearchFilterLimit));
  std::vector<SearchRow> rows;
  rows.reserve(static_cast<std::size_t>(catalogue.TotalMeasures()));
  int counter = -1;
  for (const QuantityEntry& q : catalogue.quantities) {
    if (scope.restrictToQuantity && q.name != scope.quantityName) continue;
    for (const MeasureEntry& m : q.measures) {
      if (scope.restrictToQuantity && !catalogue.IsUsable(m)) continue;
      if (!MatchesFilter(folded, m,
                         scope.englishNames ? EnglishMeasureName(q.name, m.name) : std::string_view()))
        continue;
      // The counter rises only for accepted rows, so keys run 0, 1, 2 without gaps and still tell
      // the filling order after a sort.
      rows.push_back(SearchRow{++counter, &q, &m});
    }
  }
  return rows;
}

// Builds each row's sort key once, before sorting, so comparisons neither fold text nor look up
// English names. Rows move whole and keep their `key`.
void SortSearchRows(std::vector<SearchRow>& rows, int column, bool englishNames) {
  std::vector<std::pair<std::u32string, SearchRow>> keyed;
  keyed.reserve(rows.size());
  for (const SearchRow& r : rows) {
    std::string_view text = r.Cell(column);
    if (englishNames && column == 0 && !EnglishMeasureName(r.quantity->name, r.measure->name).empty())
      text = EnglishMeasureName(r.quantity->name, r.measure->name);
    if (englishNames && column == kSearchColumnCount - 1 && !EnglishQuantityName(r.quantity->name).empty())
      text = EnglishQuantityName(r.quantity->name);
    keyed.emplace_back(SortKey(text), r);
  }
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (std::size_t i = 0; i < rows.size(); ++i) rows[i] = keyed[i].second;
}

namespace {

// factor rounded to 4 significant digits by the converter's rule: on its
// shortest decimal text, a tie away from zero. The C library would round the
// binary value, and 0.27575 (a hair below in binary) would come out 0.2757
// here and 0.2758 in the converter's field.
double RoundTo4(double factor) {
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, factor, std::chars_format::scientific);
  std::string s(buf, r.ptr);
  const std::size_t epos = s.find('e');
  if (epos == std::string::npos) return factor;  // inf or nan
  const std::size_t start = s[0] == '-' ? 1 : 0;
  std::string digits;
  for (std::size_t i = start; i < epos; ++i) {
    if (s[i] != '.') digits += s[i];
  }
  // Nothing to round: 12.5 gives the digits "125" and comes back unchanged.
  if (digits.size() <= 4) return factor;
  int exponent = std::atoi(s.c_str() + epos + 1);
  const bool up = digits[4] >= '5';
  digits.resize(4);
  if (up) {
    // Carries through trailing nines. 9999.5 has the digits "99995": the first four turn to
    // "0000", i reaches 0, and they become "1000" with the exponent raised from 3 to 4.
    int i = 4;
    while (i > 0 && digits[static_cast<std::size_t>(i - 1)] == '9')
      digits[static_cast<std::size_t>(--i)] = '0';
    if (i == 0) {
      digits[0] = '1';
      ++exponent;
    } else {
      ++digits[static_cast<std::size_t>(i - 1)];
    }
  }
  const std::string rounded =
      s.substr(0, start) + digits[0] + "." + digits.substr(1) + "e" + std::to_string(exponent);
  // Starting from `factor` matters when rounding up passes the largest double: from_chars then
  // leaves `value` alone, and the unrounded factor is returned.
  double value = factor;
  std::from_chars(rounded.data(), rounded.data() + rounded.size(), value, std::chars_format::scientific);
  return value;
}

}  // namespace

// Takes the exponent from a scientific rendering made after rounding, so 9999.5 is already
// 1.000e+04 when the notation is chosen. Exponents -1 to 3 are written in fixed notation, others
// in scientific with a signed three-digit exponent.
std::string FormatFactor4(double factor) {
  factor = RoundTo4(factor);
  char buf[64];
  // The value now has 4 digits: the library's rounding keeps them.
  auto sci = std::to_chars(buf, buf + sizeof buf, factor, std::chars_format::scientific, 3);
  std::string s(buf, sci.ptr);
  const std::size_t epos = s.find('e');
  if (epos == std::string::npos) return s;  // inf or nan
  const int e = std::atoi(s.c_str() + epos + 1);
  auto stripZeros = [](std::string t) {
    // Without a point the zeros are part of the number: "1000" must stay, while "1.000" becomes
    // "1.".
    if (t.find('.') == std::string::npos) return t;
    while (!t.empty() && t.back() == '0') t.pop_back();
    return t;
  };
  if (e < -1 || e > 3) {
    std::string mantissa = stripZeros(s.substr(0, epos));
    const int absE = std::abs(e);
    char exp[8];
    exp[0] = e < 0 ? '-' : '+';
    exp[1] = static_cast<char>('0' + absE / 100 % 10);
    exp[2] = static_cast<char>('0' + absE / 10 % 10);
    exp[3] = static_cast<char>('0' + absE % 10);
    // `exp` has no terminating zero, so the length is passed. For 0.05 the parts are "5." and
    // "-002".
    return mantissa + "e" + std::string(exp, 4);
  }
  // 3 - e decimals make four significant digits: 12.5 has e = 1 and is written "12.50", then
  // stripped to "12.5".
  auto fixed = std::to_chars(buf, buf + sizeof buf, factor, std::chars_format::fixed, 3 - e);
  return stripZeros(std::string(buf, fixed.ptr));
}

// A single space in the abbreviation or SI unit stands for none and drops that part. The factor is
// shown only for the linear form.
std::string SearchSummary(const QuantityEntry& quantity, const MeasureEntry& measure) {
  std::string s(measure.name);
  if (measure.abbreviation != " ") s += " [" + std::string(measure.abbreviation) + "]";
  if (measure.form == MeasureForm::Linear && quantity.siUnit != " ")
    s += " = " + FormatFactor4(measure.factor) + " " + quantity.siUnit;
  s += "\n";
  return s;
}

std::vector<std::string> MembershipNames(const Catalogue& catalogue, const MeasureEntry& measure) {
  std::vector<std::string> names;
  for (const SystemEntry& s : catalogue.systems) {
    if (measure.systems.view().find(s.letter) != std::string::npos) names.push_back(s.name);
  }
  return names;
}

// Compares all three texts exactly, without folding. Both pointers are null when nothing matches,
// so callers must test before use.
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
