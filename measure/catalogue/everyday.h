// SPDX-License-Identifier: GPL-3.0-or-later
// The names people type for measures beside the catalogue's own four (plurals,
// US spellings, Russian case forms, symbols, everyday bare names), and the
// measures people mean today where a word names several. Both are constant
// tables: nothing is computed before a name is looked up. The catalogue's four
// names stay the keys of every stored file; these names only find measures.
#pragma once

#include <span>
#include <string_view>

#include "catalogue/catalogue.h"

namespace measure {

// How a Russian stem takes its case endings. Only the two regular masculine
// patterns, where the rule is exact:
//   Hard: метр → метра, метру, метром, метре, метры, метров, метрам, метрами, метрах;
//   Soft: джоуль → джоуля, джоулю, джоулем, джоуле, джоули, джоулей, джоулям, …
// Every other form is written out in the table.
enum class Declension : unsigned char { None, Hard, Soft };

struct ExtraName {
  std::string_view quantity;  // the quantity's exact name
  std::string_view measure;   // the measure's exact name, trailing blanks included
  std::string_view text;      // what people type
  // Which of the four names it stands beside (0 name, 1 abbreviation, 2
  // international name, 3 international abbreviation): a name is read at that
  // name's step, and a decimal prefix glues to it as it glues to that name.
  int form = 0;
  int prefix = kNoPrefix;  // a prefix the name carries itself ("дм": деци + метр)
  Declension declension = Declension::None;
};

std::span<const ExtraName> ExtraNames();

// The case forms of a stem after the stem itself, without it ("а", "у", …; for
// Soft the endings replace the final "ь").
std::span<const std::string_view> CaseEndings(Declension declension);

// One row of the everyday table: per quantity, the measures people mean today,
// most usual first. `target` rows are also what a value typed without a target
// is converted into ("12 ft": metre, centimetre, inch, yard).
struct EverydayMeasure {
  std::string_view quantity;
  std::string_view measure;
  int prefix = kNoPrefix;
  bool target = false;
};

std::span<const EverydayMeasure> EverydayMeasures();

// A measure's place in its quantity's everyday rows, or -1 when it has none.
// A prefixed measure without a row of its own ranks as the measure ("дм" as
// метр).
int EverydayRank(const QuantityEntry& quantity, const MeasureEntry& measure, int prefix);

}  // namespace measure
