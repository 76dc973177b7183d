// SPDX-License-Identifier: GPL-3.0-or-later
// English names and descriptions of the measures of the quantity "Радиоактивность", in
// display order, each keyed by the measure's Russian name.
#include "catalogue/english_data.h"

namespace measure::data {

// Russian name (the key), English name, English description
extern const EnglishRow kRadioactivityEnglish[];
const EnglishRow kRadioactivityEnglish[] = {
    {"беккерель", "becquerel",
     "Becquerel: the SI unit of activity, one decay per second. 1 Bq = 2.7027e-11 Ci."},
    {"единица Махе (на литр)", "Mache unit (per litre)",
     "Mache unit: the radon concentration at which the saturation current is 10^-3 electrostatic "
     "unit; 1 ME = 3.64 eman = 3.64e-10 Ci/l = 13.47 Bq/l. Used in balneology."},
    {"кюри", "curie", "Curie: the activity of 1 g of radium-226, taken as 3.7e10 decays per second."},
    {"резерфорд", "rutherford",
     "Rutherford: 10^6 decays per second = 1 MBq = 2.7027e-5 Ci. An obsolete unit."},
    {"эман (на литр)", "eman (per litre)", "Eman: a radon concentration of 10^-10 Ci per litre = 3.7 Bq/l."},
    ENGLISH_END_ROW,
};

}  // namespace measure::data
