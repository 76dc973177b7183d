// SPDX-License-Identifier: GPL-3.0-or-later
// The search table's rows, built from the catalogue and a filter text, and the
// texts the search shows for a measure. Plain C++ so that tests and the
// benchmark can call it without a window.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/catalogue.h"

namespace measure {

// What the search hands back: measure name, abbreviation and quantity name,
// at most 49 characters each.
struct SearchResult {
  std::string name;
  std::string abbreviation;
  std::string quantityName;
};

inline constexpr int kSearchResultLimit = 49;
inline constexpr int kSearchFilterLimit = 49;

// Whether a measure matches a folded filter: every position of the filter is
// the same character at the same position of at least one of the four folded
// names. An empty filter matches everything.
// `shown`, when not empty, is a fifth name: the one the window shows (the
// English name in an English session).
bool MatchesFilter(std::u32string_view foldedFilter, const MeasureEntry& measure,
                   std::string_view shown = {});

inline constexpr int kSearchColumnCount = 5;

struct SearchRow {
  int key = 0;  // insertion index
  const QuantityEntry* quantity = nullptr;
  const MeasureEntry* measure = nullptr;
  std::string_view Cell(int column) const;
};

struct SearchScope {
  bool restrictToQuantity = false;
  std::string quantityName;   // the quantity to restrict to
  bool englishNames = false;  // the window shows the English names: the filter reads them too
};

// Rows in filling order: every quantity in table order (one-quantity mode:
// only the quantity named byte for byte, and only its usable measures), every
// matching measure in list order. The filter is cut to 49 characters.
std::vector<SearchRow> BuildSearchRows(const Catalogue& catalogue, const SearchScope& scope,
                                       std::string_view filter);

// Ascending by the sort key of one column; equal texts keep their order.
// With `englishNames` the measure and quantity columns sort by the English
// names the window shows (a measure without one by its own).
void SortSearchRows(std::vector<SearchRow>& rows, int column, bool englishNames = false);

// A factor with four significant digits: "1.", "12.5", "0.5", "5.e-002", "1.e+005";
// rounded as the converter rounds (a tie away from zero on the shortest text).
std::string FormatFactor4(double factor);

// The summary line: name, " [abbreviation]", " = factor siUnit", then "\n".
std::string SearchSummary(const QuantityEntry& quantity, const MeasureEntry& measure);

// Names of the systems whose letter occurs in the measure's systems, in table order.
std::vector<std::string> MembershipNames(const Catalogue& catalogue, const MeasureEntry& measure);

// The first measure whose name, abbreviation and quantity name are these.
struct FoundMeasure {
  const QuantityEntry* quantity = nullptr;
  const MeasureEntry* measure = nullptr;
};
FoundMeasure FindByResult(const Catalogue& catalogue, const SearchResult& result);

}  // namespace measure
