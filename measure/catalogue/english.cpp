// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/english.h"

#include "catalogue/catalogue.h"
#include "catalogue/english_data.h"

namespace measure {
namespace {

// The tables are small (at most a few hundred rows), and a window asks for a
// list's names once per fill: a scan is as fast as an index would be to build.
const data::EnglishQuantityRow* FindQuantityRow(std::string_view quantity) {
  for (const data::EnglishQuantityRow* q = data::kQuantitiesEnglish; q->key != nullptr; ++q) {
    if (quantity == q->key) return q;
  }
  return nullptr;
}

const data::EnglishRow* FindRow(const data::EnglishRow* table, std::string_view key) {
  for (const data::EnglishRow* r = table; r->key != nullptr; ++r) {
    if (key == r->key) return r;
  }
  return nullptr;
}

const data::EnglishRow* FindMeasureRow(std::string_view quantity, std::string_view measure) {
  const data::EnglishQuantityRow* q = FindQuantityRow(quantity);
  return q == nullptr ? nullptr : FindRow(q->measures, measure);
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
  return r == nullptr ? std::string_view() : r->name;
}

std::string_view EnglishSystemDescription(std::string_view system) {
  const data::EnglishRow* r = FindRow(data::kSystemsEnglish, system);
  return r == nullptr ? std::string_view() : r->description;
}

std::string_view EnglishMeasureName(std::string_view quantity, std::string_view measure) {
  const data::EnglishRow* r = FindMeasureRow(quantity, measure);
  return r == nullptr ? std::string_view() : r->name;
}

std::string_view EnglishMeasureDescription(std::string_view quantity, std::string_view measure) {
  const data::EnglishRow* r = FindMeasureRow(quantity, measure);
  return r == nullptr ? std::string_view() : r->description;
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
