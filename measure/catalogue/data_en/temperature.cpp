// SPDX-License-Identifier: GPL-3.0-or-later
// English names and descriptions of the measures of the quantity "Температура", in
// display order, each keyed by the measure's Russian name.
#include "catalogue/english_data.h"

namespace measure::data {

// Russian name (the key), English name, English description
extern const EnglishRow kTemperatureEnglish[];
const EnglishRow kTemperatureEnglish[] = {
    {"Кельвин", "kelvin",
     "Kelvin: the SI unit of thermodynamic temperature. 0 K is absolute zero; 0 degrees Celsius = "
     "273.15 K."},
    {"Ранкин", "Rankine",
     "Rankine scale: an absolute scale with the Fahrenheit degree, 1 degree Rankine = 5/9 K. 0 "
     "degrees Celsius = 491.67 degrees Rankine."},
    {"Реомюр", "Réaumur",
     "Réaumur scale (1730): ice melts at 0 and water boils at 80 degrees. 1 degree Réaumur = 1.25 "
     "degrees Celsius. Used in Russia until the 1930s."},
    {"Фаренгейт", "Fahrenheit",
     "Fahrenheit scale (1724): ice melts at 32 and water boils at 212 degrees. 1 degree Fahrenheit = "
     "5/9 degree Celsius. Used in the USA."},
    {"Цельсий", "Celsius",
     "Celsius scale (1742): ice melts at 0 and water boils at 100 degrees (at standard pressure). 0 "
     "degrees Celsius = 273.15 K."},
    ENGLISH_END_ROW,
};

}  // namespace measure::data
