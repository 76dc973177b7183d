// SPDX-License-Identifier: GPL-3.0-or-later
// Measures of the quantity "Освещенность", in display order.
#include "catalogue/builtin_data.h"

namespace measure::data {

// Factors are lux per unit; the foot is 0.3048 m.
// name, abbreviation, intlName, intlAbbreviation, systems, factor, offset, prefixable, description
constexpr MeasureRow kIlluminance[] = {
    {"люкс", "лк", "lux", "lx", "S", 1.0, 0.0, 1,
     "Люкс: единица освещенности СИ, световой поток 1 лм на 1 кв. м."},
    {"метр-свеча", " ", "metre-candle", " ", "O", 1.0, 0.0, 1,
     "Метр-свеча: освещенность от источника силой 1 кд на расстоянии 1 м; старое название "
     "люкса."},
    {"флэйм", " ", "flame", " ", "U", 43.05564166683889, 0.0, 0,
     "Флэйм: 4 фут-свечи = 43.056 лк. Старая английская единица."},
    {"фот", "ф", "phot", "ph", "O", 10000.0, 0.0, 0,
     "Фот: единица освещенности СГС, 1 лм на 1 кв. см = 10000 лк."},
    {"фут-свеча", " ", "foot-candle", "fc", "UA", 10.763910416709722, 0.0, 0,
     "Фут-свеча: освещенность от источника силой 1 кд на расстоянии 1 фут, 1 лм на кв. фут "
     "= 10.764 лк."},
    MEASURE_END_ROW,
};
MEASURE_CHECK_ROWS(kIlluminance, Simple);

}  // namespace measure::data
