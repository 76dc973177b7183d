// SPDX-License-Identifier: GPL-3.0-or-later
// Row formats of the built-in tables. Each measure list is a constant array
// ended by the END row; the quantity and system tables end with "NULL" rows.
#pragma once

namespace measure::data {

struct MeasureRow {
  const char* name;
  const char* abbreviation;
  const char* intlName;
  const char* intlAbbreviation;
  const char* systems;
  double factor;
  double offset;
  int prefixable;
  const char* description;
};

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
