// SPDX-License-Identifier: GPL-3.0-or-later
// English names and descriptions of the measures of the quantity "Яркость", in
// display order, each keyed by the measure's Russian name.
#include "catalogue/english_data.h"

namespace measure::data {

// Russian name (the key), English name, English description
extern const EnglishRow kLuminanceEnglish[];
const EnglishRow kLuminanceEnglish[] = {
    {"апостильб", "apostilb",
     "Apostilb (blondel): the luminance of a perfectly diffusing surface emitting 1 lm per square "
     "metre; 1 asb = 1/pi cd/m^2 = 10^-4 lambert."},
    {"кандела/м^2", "candela per square metre", "Candela per square metre: the SI unit of luminance."},
    {"кандела/кв. дюйм", "candela per square inch", "1 cd/in^2 = 1550.003 cd/m^2."},
    {"кандела/кв. фут", "candela per square foot", "1 cd/ft^2 = 10.764 cd/m^2."},
    {"ламберт", "lambert",
     "Lambert: the luminance of a perfectly diffusing surface emitting 1 lm per square centimetre; 1 "
     "L = 10000/pi cd/m^2 = 3183.1 cd/m^2."},
    {"нит", "nit", "Nit: an old name of the cd/m^2."},
    {"стильб", "stilb", "Stilb: the CGS unit of luminance, 1 cd/cm^2 = 10000 cd/m^2."},
    ENGLISH_END_ROW,
};

}  // namespace measure::data
