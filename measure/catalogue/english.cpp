// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/english.h"

#include "catalogue/catalogue.h"
#include "catalogue/english_data.h"

namespace measure {
namespace {

// The tables are small (at most a few hundred rows), and a window asks for a
// list's names once per fill: a scan is as fast as an index would be to build.
// Whether the row's key is `key`, stopping at the first byte that differs:
// a lookup passes hundreds of keys, and measuring each (strlen) cost more
// than a one-shot measure-cli's whole conversion.
bool IsKey(std::string_view key, const char* rowKey) {
  for (const char c : key) {
    if (*rowKey != c || c == '\0') return false;
    ++rowKey;
  }
  return *rowKey == '\0';
}

// A measure's row knows its key's length.
bool IsKey(std::string_view key, const RowText& rowKey) { return rowKey == key; }

const data::EnglishQuantityRow* FindQuantityRow(std::string_view quantity) {
  for (const data::EnglishQuantityRow* q = data::kQuantitiesEnglish; q->key != nullptr; ++q) {
    if (IsKey(quantity, q->key)) return q;
  }
  return nullptr;
}

const data::EnglishRow* FindRow(const data::EnglishRow* table, std::string_view key) {
  for (const data::EnglishRow* r = table; !r->key.empty(); ++r) {
    if (IsKey(key, r->key)) return r;
  }
  return nullptr;
}

// Callers mostly walk a quantity's measures in their order, which is the
// English table's order too: the row after the last one found is tried first,
// so a walk over the catalogue costs one comparison a measure, not a search.
const data::EnglishRow* FindMeasureRow(std::string_view quantity, std::string_view measure) {
  thread_local const data::EnglishQuantityRow* lastQuantity = nullptr;
  thread_local const data::EnglishRow* lastRow = nullptr;
  const data::EnglishQuantityRow* q = lastQuantity != nullptr && IsKey(quantity, lastQuantity->key)
                                          ? lastQuantity
                                          : FindQuantityRow(quantity);
  if (q == nullptr) return nullptr;
  if (q == lastQuantity && lastRow != nullptr) {
    for (const data::EnglishRow* r : {lastRow + 1, lastRow}) {
      if (!r->key.empty() && IsKey(measure, r->key)) return lastRow = r;
    }
  }
  const data::EnglishRow* found = FindRow(q->measures, measure);
  if (found != nullptr) {
    lastQuantity = q;
    lastRow = found;
  }
  return found;
}

}  // namespace

std::string_view EnglishQuantityName(std::string_view quantity) {
  const data::EnglishQuantityRow* q = FindQuantityRow(quantity);
  return q == nullptr ? std::string_view() : q->name;
}

std::string_view EnglishQuantityDescription(std::string_view quantity) {
  const data::EnglishQuantityRow* q = FindQuantityRow(quantity);
  return q == nullptr ? std::string_view() : q->description;
}

std::string_view EnglishSystemName(std::string_view system) {
  const data::EnglishRow* r = FindRow(data::kSystemsEnglish, system);
  return r == nullptr ? std::string_view() : r->name.view();
}

std::string_view EnglishSystemDescription(std::string_view system) {
  const data::EnglishRow* r = FindRow(data::kSystemsEnglish, system);
  return r == nullptr ? std::string_view() : r->description.view();
}

std::string_view EnglishMeasureName(std::string_view quantity, std::string_view measure) {
  const data::EnglishRow* r = FindMeasureRow(quantity, measure);
  return r == nullptr ? std::string_view() : r->name.view();
}

std::string_view EnglishMeasureDescription(std::string_view quantity, std::string_view measure) {
  const data::EnglishRow* r = FindMeasureRow(quantity, measure);
  return r == nullptr ? std::string_view() : r->description.view();
}

std::string_view EnglishPrefixListText() { return data::kEnglishPrefixList; }

std::string_view EnglishPrefixHint(int prefix) {
  static constexpr std::string_view kHints[kPrefixCount] = {
      "symbol: E, factor: 10^18",  "symbol: P, factor: 10^15",  "symbol: T, factor: 10^12",
      "symbol: G, factor: 10^9",   "symbol: M, factor: 10^6",   "symbol: k, factor: 10^3",
      "symbol: h, factor: 10^2",   "symbol: da, factor: 10^1",  "Prefix (factor)",
      "symbol: d, factor: 10^-1",  "symbol: c, factor: 10^-2",  "symbol: m, factor: 10^-3",
      "symbol: µ, factor: 10^-6",  "symbol: n, factor: 10^-9",  "symbol: p, factor: 10^-12",
      "symbol: f, factor: 10^-15", "symbol: a, factor: 10^-18",
  };
  return prefix >= 0 && prefix < kPrefixCount ? kHints[prefix] : std::string_view();
}

}  // namespace measure
