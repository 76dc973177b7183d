// SPDX-License-Identifier: GPL-3.0-or-later
// English names and descriptions of the measures of the quantity "Вязкоcть динам.", in
// display order, each keyed by the measure's Russian name.
#include "catalogue/english_data.h"

namespace measure::data {

// Russian name (the key), English name, English description
extern const EnglishRow kDynamicViscosityEnglish[];
// Supplies English text for dynamic viscosity, tying pound, slug and kilogram-force units back to
// the pascal-second. Many figures derive from one another, so correct them as a group: 1
// lbf*s/ft^2 is 47.88 Pa*s, times 144 square inches per square foot gives the reyn's 6894.76, and
// times 3600 seconds gives 172368.9 for the hour form. The slug rows repeat these values because 1
// slug/(ft*s) equals 1 lbf*s/ft^2. Copy a Russian key instead of retyping it: the one for poise
// has a Latin letter among the Cyrillic, and a retyped key would be a different string.
const EnglishRow kDynamicViscosityEnglish[] = {
    {"дина-секунда на кв. см", "dyne-second per square centimetre", "1 dyn*s/cm^2 = 1 poise = 0.1 Pa*s."},
    {"килограмм-сила*сек. на кв. метр", "kilogram-force second per square metre",
     "Unit of viscosity of the MKpS (technical) system: 1 kgf*s/m^2 = 9.80665 Pa*s."},
    {"килограмм-сила*час. на кв. метр", "kilogram-force hour per square metre",
     "1 kgf*h/m^2 = 3600 kgf*s/m^2 = 35303.94 Pa*s."},
    {"килограмм на метр*час", "kilogram per metre hour", "1 kg/(m*h) = 1/3600 Pa*s."},
    {"Паскаль-секунда", "pascal-second",
     "Pascal-second: the SI unit of dynamic viscosity, 1 Pa*s = 1 kg/(m*s) = 10 poise."},
    {"пуaз", "poise",
     "Poise (after J. Poiseuille): the CGS unit of dynamic viscosity, 1 g/(cm*s) = 0.1 Pa*s."},
    {"пуaзейль", "poiseuille", "Poiseuille: the French name of the pascal-second, 1 Pl = 1 Pa*s = 10 poise."},
    {"сантипуaз", "centipoise",
     "Centipoise: 0.01 poise = 1 mPa*s, about the viscosity of water at 20 degrees Celsius."},
    {"слаг-час/фут секунда^2", "slug-hour per foot second squared",
     "1 slug*h/(ft*s^2) = 3600 slug/(ft*s) = 172368.9 Pa*s."},
    {"слаг/фут-секунда", "slug per foot second", "1 slug/(ft*s) = 1 lbf*s/ft^2 = 47.88 Pa*s."},
    {"фунт/фут-секунда", "pound per foot second", "1 lb/(ft*s) = 1.48816 Pa*s = 14.8816 poise."},
    {"фунт/фут-час", "pound per foot hour", "1 lb/(ft*h) = 1/3600 lb/(ft*s) = 0.41338 mPa*s."},
    {"фунт-сила сек./кв дюйм", "reyn",
     "Reyn: 1 pound-force second per square inch = 6894.76 Pa*s. Used in bearing calculations."},
    {"фунт-сила сек./кв фут", "pound-force second per square foot", "1 lbf*s/ft^2 = 47.88 Pa*s."},
    {"фунт-сила час./кв фут", "pound-force hour per square foot", "1 lbf*h/ft^2 = 172368.9 Pa*s."},
    {"фунтал-секунда на кв. фут", "poundal second per square foot",
     "1 pdl*s/ft^2 = 1 lb/(ft*s) = 1.48816 Pa*s."},
    ENGLISH_END_ROW,
};

}  // namespace measure::data
