// SPDX-License-Identifier: GPL-3.0-or-later
// English names and descriptions of the measures of the quantity "Освещенность", in
// display order, each keyed by the measure's Russian name.
#include "catalogue/english_data.h"

namespace measure::data {

// Russian name (the key), English name, English description
extern const EnglishRow kIlluminanceEnglish[];
const EnglishRow kIlluminanceEnglish[] = {
    {"люкс", "lux", "Lux: the SI unit of illuminance, a luminous flux of 1 lm on 1 m^2."},
    {"метр-свеча", "metre-candle",
     "Metre-candle: the illuminance from a source of 1 cd at a distance of 1 m; an old name of the "
     "lux."},
    {"флэйм", "flame", "Flame: 4 foot-candles = 43.056 lx. An old English unit."},
    {"фот", "phot", "Phot: the CGS unit of illuminance, 1 lm on 1 cm^2 = 10000 lx."},
    {"фут-свеча", "foot-candle",
     "Foot-candle: the illuminance from a source of 1 cd at a distance of 1 foot, 1 lm per square "
     "foot = 10.764 lx."},
    ENGLISH_END_ROW,
};

}  // namespace measure::data
