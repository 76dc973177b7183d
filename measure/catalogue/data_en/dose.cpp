// SPDX-License-Identifier: GPL-3.0-or-later
// English names and descriptions of the measures of the quantity "Доза излучения", in
// display order, each keyed by the measure's Russian name.
#include "catalogue/english_data.h"

namespace measure::data {

// Russian name (the key), English name, English description
extern const EnglishRow kDoseEnglish[];
// Holds the English wording for radiation dose, with its figures only as text inside the
// descriptions. Exposure and absorbed dose share this table, so the exposure rows are restated as
// energy absorbed in air through one factor, 33.97 J per coulomb of ions. For 1 R that gives
// 2.58e-4 C/kg * 33.97 J/C = 8.764e-3 Gy, the 8.764 mGy quoted in the roentgen row. If that factor
// is revised, the coulomb per kilogram and roentgen rows must change together. Rows are not
// strictly alphabetical, as roentgen follows erg per gram, so sorting them would alter the display
// order.
const EnglishRow kDoseEnglish[] = {
    {"биологический эквивалент рентгена", "rem",
     "Rem (roentgen equivalent man): the dose of any radiation that gives the same biological effect "
     "as 1 rad of X-rays; 1 rem = 0.01 Sv."},
    {"грэй", "gray", "Gray: the SI unit of absorbed dose, 1 J of energy per 1 kg of matter."},
    {"джоуль на килограмм", "joule per kilogram", "1 J/kg = 1 Gy."},
    {"зиверт", "sievert",
     "Sievert: the SI unit of equivalent dose; for X-rays and gamma rays 1 Sv corresponds to 1 Gy."},
    {"калория на грамм", "calorie per gram", "International calorie (4.1868 J) per gram = 4186.8 Gy."},
    {"кулон на килограмм", "coulomb per kilogram",
     "SI unit of exposure: 1 C/kg = 3876 R. As an absorbed dose in air (33.97 J per coulomb of ions) "
     "= 33.97 Gy."},
    {"электрон-вольт на грамм", "electronvolt per gram", "1 eV/g = 1.602177e-16 Gy."},
    {"рад", "rad", "Rad: a non-SI unit of absorbed dose, 100 erg per gram = 0.01 Gy."},
    {"физический эквивалент рентгена", "rep",
     "Rep (roentgen equivalent physical): the dose at which 1 g of biological tissue absorbs 93 erg = "
     "0.0093 Gy (originally 83 erg in air). An obsolete unit."},
    {"эрг на грамм", "erg per gram", "1 erg/g = 10^-4 Gy."},
    {"рентген", "roentgen",
     "Roentgen: the exposure at which ions carrying a charge of 1 CGS electrostatic unit are formed "
     "in 1 cm^3 of dry air; 1 R = 2.58e-4 C/kg. Here taken as an absorbed dose in air: 8.764 mGy "
     "(about 9.3 mGy in biological tissue)."},
    ENGLISH_END_ROW,
};

}  // namespace measure::data
