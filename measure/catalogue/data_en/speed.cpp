// SPDX-License-Identifier: GPL-3.0-or-later
// English names and descriptions of the measures of the quantity "Скорость", in
// display order, each keyed by the measure's Russian name.
#include "catalogue/english_data.h"

namespace measure::data {

// Russian name (the key), English name, English description
extern const EnglishRow kSpeedEnglish[];
// Rows hold a Russian key, an English name and an English description, and the row "Скорость" in
// quantities.cpp points at this array. The extern line above is needed because a const array at
// namespace scope otherwise has internal linkage and could not be linked from there. No row count
// is stored here, so ENGLISH_END_ROW has to stay last, with new rows above it. The space that ends
// the key "миль уставных/час " is part of the string, so trimming it makes a different key.
// Figures in the descriptions are plain text and follow from the lengths quoted: 1609.344 m / 60 =
// 26.8224 m/s, and 1852 m / 3600 = 0.51444 m/s.
const EnglishRow kSpeedEnglish[] = {
    {"верста/час", "verst per hour", "Russian (road) verst per hour: verst = 500 sazhens = 1066.8 m."},
    {"верста межевая/час", "boundary verst per hour",
     "Boundary (survey) verst per hour: boundary verst = 1000 sazhens = 2 road versts = 2133.6 m."},
    {"Маха число", "Mach number",
     "Ratio of a speed to the speed of sound. Here 1 M = 331.46 m/s, the speed of sound in dry air at "
     "0 degrees Celsius and standard pressure."},
    {"метр/с", "metre per second", "Metre per second: the SI unit of speed. 1 m/s = 3.6 km/h."},
    {"метр/мин", "metre per minute", "1 m/min = 1/60 m/s."},
    {"метр/час", "metre per hour", "1 m/h = 1/3600 m/s; 1 km/h = 0.27778 m/s."},
    {"миль уставных/сек.", "mile per second", "Statute (land) mile per second: mile = 1609.344 m."},
    {"миль уставных/мин.", "mile per minute", "Statute mile per minute = 26.8224 m/s."},
    {"миль уставных/час ", "mile per hour", "Statute mile per hour = 0.44704 m/s = 1.609344 km/h."},
    {"скорость света", "speed of light",
     "Speed of light in vacuum: exactly 299792458 m/s (the definition of the metre rests on it, 1983)."},
    {"узел", "knot",
     "Knot: one international nautical mile (1852 m) per hour = 0.51444 m/s. A unit of navigation at "
     "sea and in the air."},
    {"фут/сек", "foot per second", "Foot per second: foot = 0.3048 m."},
    {"фут/мин", "foot per minute", "Foot per minute = 0.00508 m/s."},
    {"фут/час", "foot per hour", "Foot per hour = 0.3048/3600 m/s."},
    {"ярд/сек", "yard per second", "Yard per second: yard = 3 feet = 0.9144 m."},
    {"ярд/мин", "yard per minute", "Yard per minute = 0.01524 m/s."},
    {"ярд/час", "yard per hour", "Yard per hour = 0.000254 m/s."},
    ENGLISH_END_ROW,
};

}  // namespace measure::data
