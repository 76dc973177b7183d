// SPDX-License-Identifier: GPL-3.0-or-later
// Measures of the quantity "Температура", in display order.
#include "catalogue/builtin_data.h"

namespace measure::data {

// Factors are kelvins per degree, offsets the kelvins at the scale's zero:
// T[K] = factor * value + offset. The ice point is 273.15 K.
// name, abbreviation, intlName, intlAbbreviation, systems, factor, offset, prefixable, description
constexpr MeasureRow kTemperature[] = {
    {"Кельвин", "K", "Kelvin", "K", "S", 1.0, 0.0, 0,
     "Кельвин: единица термодинамической температуры СИ. 0 K - абсолютный нуль, "
     "0 градусов Цельсия = 273.15 K."},
    {"Ранкин", "Rank", "Rankine", "Rank", "O", 0.5555555555555556, 0.0, 0,
     "Шкала Ранкина: абсолютная шкала с градусом Фаренгейта, 1 градус Ранкина = 5/9 K. "
     "0 градусов Цельсия = 491.67 градуса Ранкина."},
    {"Реомюр", "R", "Reaumur", "R", "O", 1.25, 273.15, 0,
     "Шкала Реомюра (1730): лед тает при 0, вода кипит при 80 градусах. "
     "1 градус Реомюра = 1.25 градуса Цельсия. Применялась в России до 1930-х годов."},
    {"Фаренгейт", "F", "Fahrenheit", "F", "AO", 0.5555555555555556, 273.15 - 32.0 * 5.0 / 9.0, 0,
     "Шкала Фаренгейта (1724): лед тает при 32, вода кипит при 212 градусах. "
     "1 градус Фаренгейта = 5/9 градуса Цельсия. Применяется в США."},
    {"Цельсий", "C", "Celsius", "C", "O", 1.0, 273.15, 0,
     "Шкала Цельсия (1742): лед тает при 0, вода кипит при 100 градусах (при нормальном "
     "давлении). 0 градусов Цельсия = 273.15 K."},
    MEASURE_END_ROW,
};
MEASURE_CHECK_ROWS(kTemperature, Temperature);

}  // namespace measure::data
