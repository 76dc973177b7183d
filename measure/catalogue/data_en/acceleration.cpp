// SPDX-License-Identifier: GPL-3.0-or-later
// English names and descriptions of the measures of the quantity "Ускорение", in
// display order, each keyed by the measure's Russian name.
#include "catalogue/english_data.h"

namespace measure::data {

// Russian name (the key), English name, English description
extern const EnglishRow kAccelerationEnglish[];
const EnglishRow kAccelerationEnglish[] = {
    {"дюйм/сек^2", "inch per second squared", "1 in/s^2 = 0.0254 m/s^2."},
    {"гал", "gal",
     "Gal (after Galileo): the CGS unit of acceleration, 1 cm/s^2. The milligal is used in gravimetry."},
    {"метр/сек^2", "metre per second squared", "Metre per second squared: the SI unit of acceleration."},
    {"метр/час-сек.", "metre per hour per second",
     "A gain in speed of 1 m/h per second = 1/3600 m/s^2; 1 km/(h*s) = 0.27778 m/s^2."},
    {"миль уставных/час-сек.", "mile per hour per second",
     "A gain in speed of 1 mile per hour per second = 0.44704 m/s^2."},
    {"ускор. свободного падения", "standard gravity",
     "Standard acceleration of gravity: 9.80665 m/s^2 (adopted in 1901)."},
    {"фут/сек^2", "foot per second squared", "1 ft/s^2 = 0.3048 m/s^2."},
    {"ярд/сек^2", "yard per second squared", "1 yd/s^2 = 0.9144 m/s^2."},
    ENGLISH_END_ROW,
};

}  // namespace measure::data
