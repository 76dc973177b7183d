// SPDX-License-Identifier: GPL-3.0-or-later
// English names and descriptions of the measures of the quantity "Сила", in
// display order, each keyed by the measure's Russian name.
#include "catalogue/english_data.h"

namespace measure::data {

// Russian name (the key), English name, English description
extern const EnglishRow kForceEnglish[];
// Describes units of force in English, most of them built on standard gravity, 9.80665 m/s^2. The
// pound-force row holds the full product, 0.45359237 kg * 9.80665 m/s^2 = 4.4482216152605 N, and
// the rows derived from it are rounded: 2000 of them make 8896.44 N and 2240 make 9964.02 N.
// Derive a new figure from the full value, not from a rounded row. The array is const, which in
// C++ would make it private to this source file; the extern declaration just before it gives it
// external linkage, so dropping that line would break references from other files.
const EnglishRow kForceEnglish[] = {
    {"грамм-сила", "gram-force",
     "The force with which a mass of 1 g presses on its support under the standard acceleration of "
     "gravity, 9.80665 m/s^2. 1 gf = 980.665 dyn."},
    {"Джоуль/м", "joule per metre", "1 J/m = 1 N."},
    {"Джоуль/см", "joule per centimetre", "1 J/cm = 100 N."},
    {"дина", "dyne",
     "Unit of force of the CGS system: gives a mass of 1 g an acceleration of 1 cm/s^2. 1 dyn = 10^-5 "
     "N."},
    {"килограмм-сила", "kilogram-force",
     "Kilogram-force (kilopond): the weight of a mass of 1 kg under standard gravity. 1 kgf = 9.80665 "
     "N. Unit of the MKpS (gravitational metric, technical) system."},
    {"кип", "kip",
     "Kip (kilo-pound): 1000 pounds-force = 4448.22 N. Used in structural engineering in the USA."},
    {"Ньютон", "newton", "Newton: the SI unit of force; gives a mass of 1 kg an acceleration of 1 m/s^2."},
    {"стен", "sthene",
     "Sthene: unit of force of the French MTS system (metre, tonne, second), 1919-1961. Gives a mass "
     "of 1 t an acceleration of 1 m/s^2; 1 sn = 1000 N."},
    {"тонна-сила", "tonne-force", "Metric tonne-force: 1000 kgf = 9806.65 N."},
    {"тонна-сила амер.", "short ton-force", "American (short) ton-force: 2000 pounds-force = 8896.44 N."},
    {"тонна-сила англ.", "long ton-force", "British (long) ton-force: 2240 pounds-force = 9964.02 N."},
    {"унция-сила", "ounce-force", "Ounce-force: 1/16 pound-force = 0.278 N."},
    {"фунтал", "poundal",
     "Poundal: unit of force of the British foot-pound-second system; gives a mass of 1 pound an "
     "acceleration of 1 ft/s^2. 1 poundal = 0.138255 N; 1 pound-force = 32.174 poundals."},
    {"фунт-сила", "pound-force",
     "Pound-force: the weight of a mass of 1 pound (0.45359237 kg) under standard gravity (9.80665 "
     "m/s^2). 1 pound-force = 16 ounces-force = 4.4482216152605 N."},
    ENGLISH_END_ROW,
};

}  // namespace measure::data
