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

// Whether a row's form is what its stored numbers say in a list of `kind`:
// in kinds "angle" and "time" a factor of 0 is the degrees or hours form, in
// kind "simple" a factor of 0 with the offset -1 or -2 the feet or pounds
// form, in kind "level" the factor is the level type's code; every other row
// is linear, with a factor the engine can divide by. Only a level scale
// names a level type.
constexpr bool FormAgrees(ConversionKind kind, const MeasureRow& m) {
  if (m.form != MeasureForm::Level && m.levelType != MeasureRow{}.levelType) return false;
  switch (m.form) {
    case MeasureForm::Linear:
      return kind != ConversionKind::Level && m.factor != 0.0;
    case MeasureForm::Degrees:
      return kind == ConversionKind::Angle && m.factor == 0.0;
    case MeasureForm::Hours:
      return kind == ConversionKind::Time && m.factor == 0.0;
    case MeasureForm::FeetInches:
      return kind == ConversionKind::Simple && m.factor == 0.0 && m.offset == -1.0;
    case MeasureForm::PoundsOunces:
      return kind == ConversionKind::Simple && m.factor == 0.0 && m.offset == -2.0;
    case MeasureForm::Level:
      return kind == ConversionKind::Level && m.levelType <= LevelType::Volts100 &&
             m.factor == static_cast<double>(static_cast<int>(m.levelType));
  }
  return false;
}

// What every built-in measure list of `kind` keeps, checked where each is
// compiled: every row has all its texts (" " where it has none) and a name no
// other row of the list has, at least one system, all of letters A to Z,
// prefixable 0 or 1, and a form its numbers agree with; at most one row is a
// packed form; and the END row is last.
constexpr bool ValidRows(const MeasureRow* rows, std::size_t count, ConversionKind kind) {
  if (count == 0 || !rows[count - 1].IsEnd()) return false;
  int packed = 0;
  for (std::size_t i = 0; i + 1 < count; ++i) {
    const MeasureRow& m = rows[i];
    if (m.IsEnd() || m.name.empty() || m.systems.empty() || (m.prefixable != 0 && m.prefixable != 1))
      return false;
    if (!FormAgrees(kind, m)) return false;
    if (m.form != MeasureForm::Linear && m.form != MeasureForm::Level && ++packed > 1) return false;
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
#define MEASURE_CHECK_ROWS(rows, kind) \
  static_assert(ValidRows(rows, std::size(rows), ConversionKind::kind), #rows " breaks a table rule")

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
