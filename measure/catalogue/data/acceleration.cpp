// SPDX-License-Identifier: GPL-3.0-or-later
// Measures of the quantity "Ускорение", in display order.
#include "catalogue/builtin_data.h"

namespace measure::data {

// Factors are metres per second squared per unit.
// name, abbreviation, intlName, intlAbbreviation, systems, factor, offset, prefixable, description
constexpr MeasureRow kAcceleration[] = {
    {"дюйм/сек^2", " ", "inch per second squared", "in/s^2", "UA", 0.0254, 0.0, 0,
     "1 дюйм/с^2 = 0.0254 м/с^2."},
    {"гал", "Гал", "gal", "Gal", "O", 0.01, 0.0, 1,
     "Гал (в честь Галилея): единица ускорения СГС, 1 см/с^2. Миллигал применяется в "
     "гравиметрии."},
    {"метр/сек^2", "м/с^2", "metre per second squared", "m/s^2", "S", 1.0, 0.0, 1,
     "Метр на секунду в квадрате: единица ускорения СИ."},
    {"метр/час-сек.", "м/(ч*с)", "metre per hour per second", "m/(h*s)", "O", 0.0002777777777777778, 0.0, 1,
     "Прирост скорости на 1 м/ч за секунду = 1/3600 м/с^2; 1 км/(ч*с) = 0.27778 м/с^2."},
    {"миль уставных/час-сек.", " ", "mile per hour per second", "mph/s", "UA", 0.44704, 0.0, 0,
     "Прирост скорости на 1 милю в час за секунду = 0.44704 м/с^2."},
    {"ускор. свободного падения", "g", "standard gravity", "g", "O", 9.80665, 0.0, 0,
     "Нормальное ускорение свободного падения: 9.80665 м/с^2 (принято в 1901 г.)."},
    {"фут/сек^2", " ", "foot per second squared", "ft/s^2", "UA", 0.3048, 0.0, 0,
     "1 фут/с^2 = 0.3048 м/с^2."},
    {"ярд/сек^2", " ", "yard per second squared", "yd/s^2", "UA", 0.9144, 0.0, 0,
     "1 ярд/с^2 = 0.9144 м/с^2."},
    MEASURE_END_ROW,
};
MEASURE_CHECK_ROWS(kAcceleration, Simple);

}  // namespace measure::data
