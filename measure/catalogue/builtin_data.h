// SPDX-License-Identifier: GPL-3.0-or-later
// Row formats of the built-in tables. Each measure list is a constant array
// ended by the END row; the quantity and system tables end with "NULL" rows.
#pragma once

#include <cstddef>
#include <iterator>

#include "catalogue/catalogue.h"

namespace measure::data {

// A measure row is the measure record itself: the tables are constant data,
// and the catalogue refers to their texts where they lie.
using MeasureRow = MeasureEntry;

// What every built-in measure list keeps, checked where each is compiled:
// every row has all its texts (" " where it has none) and a name no other row
// of the list has, at least one system, all of letters A to Z, prefixable 0
// or 1; and the END row is last.
constexpr bool ValidRows(const MeasureRow* rows, std::size_t count) {
  if (count == 0 || !rows[count - 1].IsEnd()) return false;
  for (std::size_t i = 0; i + 1 < count; ++i) {
    const MeasureRow& m = rows[i];
    if (m.IsEnd() || m.name.empty() || m.systems.empty() || (m.prefixable != 0 && m.prefixable != 1))
      return false;
    if (m.abbreviation.empty() || m.intlName.empty() || m.intlAbbreviation.empty() || m.description.empty())
      return false;
    for (char c : m.systems) {
      if (c < 'A' || c > 'Z') return false;
    }
    for (std::size_t j = 0; j < i; ++j) {
      if (rows[j].name == m.name) return false;  // a name is a key of the stored files
    }
  }
  return true;
}
#define MEASURE_CHECK_ROWS(rows) \
  static_assert(ValidRows(rows, std::size(rows)), #rows " breaks a rule of the tables")

struct QuantityRow {
  const char* name;
  const MeasureRow* measures;
  const char* kind;
  const char* siUnit;
  int sel1;
  int sel2;
};

struct SystemRow {
  const char* name;
  const char* letter;
  const char* description;
};

#define MEASURE_END_ROW \
  { "END", "END", "END", "END", "END", 0.0, 0.0, 0, " " }

extern const MeasureRow kAngle[];
extern const MeasureRow kLength[];
extern const MeasureRow kForce[];
extern const MeasureRow kSpeed[];
extern const MeasureRow kPower[];
extern const MeasureRow kPressure[];
extern const MeasureRow kWeight[];
extern const MeasureRow kVolume[];
extern const MeasureRow kArea[];
extern const MeasureRow kEnergy[];
extern const MeasureRow kTime[];
extern const MeasureRow kTemperature[];
extern const MeasureRow kLevel[];
extern const MeasureRow kCount[];
extern const MeasureRow kInformation[];
extern const MeasureRow kAcceleration[];
extern const MeasureRow kIlluminance[];
extern const MeasureRow kLuminance[];
extern const MeasureRow kRadioactivity[];
extern const MeasureRow kDose[];
extern const MeasureRow kDynamicViscosity[];
extern const MeasureRow kKinematicViscosity[];

extern const QuantityRow kQuantities[];
extern const SystemRow kSystems[];

}  // namespace measure::data
