// SPDX-License-Identifier: GPL-3.0-or-later
// English names and descriptions of the measures of the quantity "Мощность", in
// display order, each keyed by the measure's Russian name.
#include "catalogue/english_data.h"

namespace measure::data {

// Russian name (the key), English name, English description
extern const EnglishRow kPowerEnglish[];
const EnglishRow kPowerEnglish[] = {
    {"БТЕ/мин (средняя)", "BTU (mean) per minute",
     "Mean British thermal unit (1055.87 J) per minute = 17.598 W."},
    {"БТЕ/сек (средняя)", "BTU (mean) per second", "Mean British thermal unit per second = 1055.87 W."},
    {"БТЕ/час (средняя)", "BTU (mean) per hour",
     "Mean British thermal unit per hour = 0.2933 W. Used for the output of heaters and air "
     "conditioners."},
    {"Ватт", "watt", "Watt: the SI unit of power, 1 W = 1 J/s."},
    {"калория в мин.", "calorie per minute", "International calorie (4.1868 J) per minute = 0.06978 W."},
    {"калория в сек.", "calorie per second", "International calorie (4.1868 J) per second = 4.1868 W."},
    {"калория в час", "calorie per hour", "International calorie per hour = 0.001163 W; 1 kcal/h = 1.163 W."},
    {"килограмм-сила-метр в мин.", "kilogram-force metre per minute",
     "1 kgf*m/min = 9.80665/60 W = 0.16344 W."},
    {"килограмм-сила-метр в сек.", "kilogram-force metre per second",
     "Unit of power of the MKpS (technical) system: 1 kgf*m/s = 9.80665 W; 75 kgf*m/s = 1 metric "
     "horsepower."},
    {"килограмм-сила-метр в час", "kilogram-force metre per hour", "1 kgf*m/h = 9.80665/3600 W."},
    {"лошадиная сила англ.", "horsepower",
     "British (mechanical) horsepower, introduced by James Watt: 550 foot-pounds per second (foot "
     "0.3048 m, pound-force 0.45359237 kg at 9.80665 m/s^2) = 745.69987158 W."},
    {"лошадиная сила международная", "metric horsepower",
     "Metric horsepower: 75 kgf*m/s = 735.49875 W. In Russia the main unit of engine power until the "
     "1960s, still used in the motor industry."},
    {"лошадиная сила паровая", "boiler horsepower",
     "Boiler horsepower: the evaporation of 34.5 pounds of water per hour at 212 degrees Fahrenheit, "
     "about 9809.5 W. Used for steam boilers."},
    {"футо-фунт/мин", "foot-pound-force per minute", "1 foot-pound-force per minute = 0.022597 W."},
    {"футо-фунт/сек", "foot-pound-force per second",
     "1 foot-pound-force per second = 1.35582 W; 550 ft*lbf/s = 1 British horsepower."},
    ENGLISH_END_ROW,
};

}  // namespace measure::data
