// SPDX-License-Identifier: GPL-3.0-or-later
// English names and descriptions of the measures of the quantity "Энергия", in
// display order, each keyed by the measure's Russian name.
#include "catalogue/english_data.h"

namespace measure::data {

// Russian name (the key), English name, English description
extern const EnglishRow kEnergyEnglish[];
// Gives energy units their English text, where the main difficulty is telling apart several
// calories and British thermal units. The qualifier in brackets in the English name carries that
// distinction, so it must stay. Each BTU follows from its calorie: 4.1868 J * 453.59237 g / 1.8 =
// 1055.056 J for the international one, while 4.184 J gives 1054.35 J. Likewise the kilocalorie
// row uses 4186.8 J but the food calorie row 4184 J, and the two must not be merged. The calorie
// keys contain two spaces after the first word; these are part of the string, so tidying them
// changes the key.
const EnglishRow kEnergyEnglish[] = {
    {"Британская Тепловая Единица (39F)", "British thermal unit (39F)",
     "The heat that raises 1 pound of water from 38.5 to 39.5 degrees Fahrenheit (at the density "
     "maximum of water) = 1059.67 J."},
    {"Британская Тепловая Единица (60F)", "British thermal unit (60F)",
     "The heat that raises 1 pound of water from 59.5 to 60.5 degrees Fahrenheit = 1054.68 J."},
    {"Британская Тепловая Единица международная", "British thermal unit (IT)",
     "British thermal unit of the International Steam Tables (1956), based on the international "
     "calorie: 1055.05585262 J."},
    {"Британская Тепловая Единица средняя", "British thermal unit (mean)",
     "Mean BTU: 1/180 of the heat that raises 1 pound of water from 32 to 212 degrees Fahrenheit, "
     "about 1055.87 J."},
    {"Британская Тепловая Единица термохимическая", "British thermal unit (thermochemical)",
     "Thermochemical BTU, based on the thermochemical calorie (4.184 J): 1054.35 J."},
    {"Ватт-сек.", "watt-second", "1 W*s = 1 J."},
    {"Ватт-час", "watt-hour", "1 W*h = 3600 J; 1 kW*h = 3.6 MJ."},
    {"Джоуль", "joule",
     "Joule: the SI unit of energy and work, the work done by a force of 1 N over a distance of 1 m."},
    {"дюйм-фунт-сила", "inch-pound-force", "1 inch-pound-force = 1/12 foot-pound-force = 0.112985 J."},
    {"калория  15-градусная", "calorie (15C)",
     "The heat that raises 1 g of water from 14.5 to 15.5 degrees Celsius = 4.1858 J (by the NIST "
     "tables; 4.1855 J by the 1950 decision of the CIPM)."},
    {"калория  20-градусная", "calorie (20C)",
     "The heat that raises 1 g of water from 19.5 to 20.5 degrees Celsius = 4.1819 J."},
    {"калория  большая", "kilocalorie",
     "Large calorie (kilocalorie): 1000 international calories = 4186.8 J."},
    {"калория  международная", "calorie (IT)",
     "International Table calorie (International Steam Tables, 1956) = 4.1868 J exactly. Used in the "
     "USSR as the principal calorie."},
    {"калория  пищевая", "food calorie",
     "Food calorie (the kilocalorie of the energy values of foods): 1000 thermochemical calories = "
     "4184 J."},
    {"калория  средняя", "calorie (mean)",
     "Mean calorie: 1/100 of the heat that raises 1 g of water from 0 to 100 degrees Celsius = "
     "4.19002 J."},
    {"калория  термохимическая", "calorie (thermochemical)", "Thermochemical calorie = 4.184 J exactly."},
    {"килограмм-сила метр", "kilogram-force metre",
     "The work done by a force of 1 kgf over a distance of 1 m = 9.80665 J. A unit of the MKpS "
     "(technical) system."},
    {"лошадиная сила-час", "metric horsepower-hour",
     "The work of one metric horsepower (75 kgf*m/s) in one hour = 2.6478 MJ."},
    {"лошадиная сила-час англ.", "horsepower-hour",
     "The work of one British horsepower (550 ft*lbf/s) in one hour = 2.6845 MJ."},
    {"стоградусная тепловая единица", "centigrade heat unit",
     "The heat that raises 1 pound of water by 1 degree Celsius: 1.8 international BTU = 1899.1 J."},
    {"терм", "therm",
     "Therm: 100000 international BTU = 105.505585257 MJ (British definition). Used for natural gas; "
     "the US therm, 105.4804 MJ, is 0.02% smaller."},
    {"фут-фунт-сила", "foot-pound-force",
     "The work done by a force of 1 pound-force over a distance of 1 foot = 1.35582 J."},
    {"фут-фунтал", "foot-poundal",
     "The work done by a force of 1 poundal over a distance of 1 foot = 0.04214 J."},
    {"электрон-вольт", "electronvolt",
     "The energy an electron gains in passing through a potential difference of 1 V: the elementary "
     "charge 1.602176634e-19 C (exact, SI 2019) times 1 V = 1.602176634e-19 J."},
    {"эрг", "erg",
     "Unit of energy of the CGS system: the work done by a force of 1 dyne over a distance of 1 cm = "
     "10^-7 J."},
    ENGLISH_END_ROW,
};

}  // namespace measure::data
