// SPDX-License-Identifier: GPL-3.0-or-later
// English names and descriptions of the measures of the quantity "Вязкоcть кинем.", in
// display order, each keyed by the measure's Russian name.
#include "catalogue/english_data.h"

namespace measure::data {

// Russian name (the key), English name, English description
extern const EnglishRow kKinematicViscosityEnglish[];
const EnglishRow kKinematicViscosityEnglish[] = {
    {"кв. дюйм на минуту", "square inch per minute", "1 in^2/min = 6.4516e-4/60 m^2/s."},
    {"кв. дюйм на секунду", "square inch per second", "1 in^2/s = 6.4516e-4 m^2/s = 6.4516 stokes."},
    {"кв. дюйм на час", "square inch per hour", "1 in^2/h = 6.4516e-4/3600 m^2/s."},
    {"кв. фут на минуту", "square foot per minute", "1 ft^2/min = 0.09290304/60 m^2/s."},
    {"кв. фут на секунду", "square foot per second", "1 ft^2/s = 0.09290304 m^2/s = 929.03 stokes."},
    {"кв. фут на час", "square foot per hour", "1 ft^2/h = 2.58064e-5 m^2/s."},
    {"кв. метр на минуту", "square metre per minute", "1 m^2/min = 1/60 m^2/s."},
    {"кв. метр на секунду", "square metre per second",
     "Square metre per second: the SI unit of kinematic viscosity, 1 m^2/s = 10000 stokes."},
    {"кв. метр на час", "square metre per hour", "1 m^2/h = 1/3600 m^2/s."},
    {"пуаз*куб. фут/ фунт", "poise cubic foot per pound",
     "A dynamic viscosity of 1 poise at a density of 1 pound per cubic foot: 0.1 Pa*s * 0.0283168 m^3 "
     "/ 0.45359237 kg = 6.2428e-3 m^2/s."},
    {"сантистокс", "centistokes",
     "Centistokes: 0.01 stokes = 1 mm^2/s, about the kinematic viscosity of water at 20 degrees "
     "Celsius."},
    {"стокс", "stokes",
     "Stokes (after G. G. Stokes): the CGS unit of kinematic viscosity, 1 cm^2/s = 10^-4 m^2/s."},
    ENGLISH_END_ROW,
};

}  // namespace measure::data
