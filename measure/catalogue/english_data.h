// SPDX-License-Identifier: GPL-3.0-or-later
// Row formats of the English texts of the built-in tables (data_en/). Each
// row is keyed by the Russian name it translates, exactly as the Russian
// table spells it (trailing blanks and Latin letters included), so that the
// English texts follow a measure whatever its position or row format. Each
// table ends with the ENGLISH_END_ROW row.
#pragma once

#include "catalogue/catalogue.h"

namespace measure::data {

// The measures' rows are written again at build time, as the measure rows
// are (measure_rows_main.cpp): their texts are pieces of kRowTexts.
struct EnglishRow {
  RowText key;  // the Russian name; empty in the row that ends a table
  RowText name;
  RowText description;
};

struct EnglishQuantityRow {
  const char* key;  // the quantity's Russian name
  const char* name;
  const char* description;
  const EnglishRow* measures;
};

#define ENGLISH_END_ROW \
  { RowText(), RowText(), RowText() }

extern const EnglishRow kAngleEnglish[];
extern const EnglishRow kLengthEnglish[];
extern const EnglishRow kForceEnglish[];
extern const EnglishRow kSpeedEnglish[];
extern const EnglishRow kPowerEnglish[];
extern const EnglishRow kPressureEnglish[];
extern const EnglishRow kWeightEnglish[];
extern const EnglishRow kVolumeEnglish[];
extern const EnglishRow kAreaEnglish[];
extern const EnglishRow kEnergyEnglish[];
extern const EnglishRow kTimeEnglish[];
extern const EnglishRow kTemperatureEnglish[];
extern const EnglishRow kLevelEnglish[];
extern const EnglishRow kCountEnglish[];
extern const EnglishRow kInformationEnglish[];
extern const EnglishRow kAccelerationEnglish[];
extern const EnglishRow kIlluminanceEnglish[];
extern const EnglishRow kLuminanceEnglish[];
extern const EnglishRow kRadioactivityEnglish[];
extern const EnglishRow kDoseEnglish[];
extern const EnglishRow kDynamicViscosityEnglish[];
extern const EnglishRow kKinematicViscosityEnglish[];

// The quantities (ended by a row of null pointers), and the systems of
// measures (key: the system's Russian name; ended by ENGLISH_END_ROW).
extern const EnglishQuantityRow kQuantitiesEnglish[];
extern const EnglishRow kSystemsEnglish[];

// The prefix list the English SI description ends with.
extern const char kEnglishPrefixList[];

}  // namespace measure::data
