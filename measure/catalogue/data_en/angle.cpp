// SPDX-License-Identifier: GPL-3.0-or-later
// English names and descriptions of the measures of the quantity "Угол", in
// display order, each keyed by the measure's Russian name.
#include "catalogue/english_data.h"

namespace measure::data {

// Russian name (the key), English name, English description
extern const EnglishRow kAngleEnglish[];
const EnglishRow kAngleEnglish[] = {
    {"град", "grad",
     "Grad (gon): one hundredth of a right angle, 1 grad = 0.9 degree = 100 metric minutes. A full "
     "turn = 400 grad. Used in geodesy."},
    {"градус", "degree",
     "Degree of arc: 1/360 of a full turn, 1 degree = 60 minutes = 3600 seconds = pi/180 radian."},
    {"градус, минута, секунда. (шкала)", "degrees, minutes, seconds (scale)",
     "Format: (degrees).(minutes)(seconds)(fractions of a second). For example, 1.03021 means 1 "
     "degree, 3 minutes and 2.1 seconds"},
    {"промилле", "promille",
     "Angle of slope whose tangent is 1/1000 (a gradient of 1 per mille: a rise of 1 m over 1 km)."},
    {"радиан", "radian",
     "Radian: the angle between two radii of a circle that cut off an arc equal in length to the "
     "radius. A full turn = 2 pi radians; 1 radian = 57.2957795 degrees."},
    {"минута метрическая", "metric minute",
     "Metric (centesimal) minute: 1/100 grad. 1 grad = 100 metric minutes = 10000 metric seconds."},
    {"минута угл.", "minute of arc", "Minute of arc: 1/60 degree, 1 minute = 60 seconds of arc."},
    {"секунда метрическая", "metric second",
     "Metric (centesimal) second: 1/100 metric minute, 1/10000 grad."},
    {"секунда угл.", "second of arc", "Second of arc: 1/60 minute of arc, 1/3600 degree."},
    ENGLISH_END_ROW,
};

}  // namespace measure::data
