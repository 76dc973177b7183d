// SPDX-License-Identifier: GPL-3.0-or-later
// English names and descriptions of the measures of the quantity "Давление", in
// display order, each keyed by the measure's Russian name.
#include "catalogue/english_data.h"

namespace measure::data {

// Russian name (the key), English name, English description
extern const EnglishRow kPressureEnglish[];
const EnglishRow kPressureEnglish[] = {
    {"атмосфера", "atmosphere", "Standard (physical) atmosphere: 101325 Pa = 760 mmHg."},
    {"атмосфера техническая", "technical atmosphere",
     "Technical atmosphere: 1 kgf/cm^2 = 98066.5 Pa = 10 m of water."},
    {"бар", "bar", "Bar: 100000 Pa = 0.986923 atm. The millibar (hectopascal) is used in meteorology."},
    {"дина на кв. м", "dyne per square metre", "1 dyne per square metre = 10^-5 Pa."},
    {"дюйм вод. ст.", "inch of water",
     "Pressure of a column of water 1 inch high (density 1000 kg/m^3) = 249.089 Pa."},
    {"дюйм рт. ст.", "inch of mercury",
     "Pressure of a column of mercury 1 inch high (density 13595.1 kg/m^3) = 3386.39 Pa. Used in "
     "aviation and meteorology in the USA."},
    {"килограмм-сила на кв. метр", "kilogram-force per square metre",
     "1 kgf/m^2 = 9.80665 Pa = 1 mm of water."},
    {"килограмм-сила на кв. см.", "kilogram-force per square centimetre",
     "1 kgf/cm^2 = 98066.5 Pa = 1 technical atmosphere."},
    {"кип на кв. дюйм", "kip per square inch",
     "1000 pounds-force per square inch = 6.894757 MPa. Used for mechanical stresses."},
    {"метр. вод. ст.", "metre of water",
     "Pressure of a column of water 1 m high (density 1000 kg/m^3) = 9806.65 Pa."},
    {"метр. рт. ст.", "metre of mercury",
     "Pressure of a column of mercury 1 m high (density 13595.1 kg/m^3) = 133322.4 Pa; 1 mmHg = "
     "133.322 Pa."},
    {"ньютон на кв. см.", "newton per square centimetre", "1 N/cm^2 = 10000 Pa."},
    {"паскаль", "pascal", "Pascal: the SI unit of pressure, 1 Pa = 1 N/m^2."},
    {"пьеза", "pieze",
     "Pieze: unit of pressure of the French MTS system, 1 sthene per square metre = 1000 Pa."},
    {"тонна-сила на кв. дюйм (амер.)", "short ton-force per square inch",
     "2000 pounds-force per square inch = 13.7895 MPa."},
    {"тонна-сила на кв. дюйм (англ.)", "long ton-force per square inch",
     "2240 pounds-force per square inch = 15.4443 MPa."},
    {"тонна-сила на кв. фут (амер.)", "short ton-force per square foot",
     "2000 pounds-force per square foot = 95760.5 Pa."},
    {"тонна-сила на кв. фут (англ.)", "long ton-force per square foot",
     "2240 pounds-force per square foot = 107251.8 Pa."},
    {"тонна-сила на кв. метр", "tonne-force per square metre", "1 tf/m^2 = 9806.65 Pa."},
    {"тонна-сила на кв. см.", "tonne-force per square centimetre",
     "1 tf/cm^2 = 1000 kgf/cm^2 = 98.0665 MPa."},
    {"тор", "torr",
     "Torr: 1/760 standard atmosphere (101325 Pa) = 133.3223684 Pa, practically equal to 1 mmHg. "
     "Named after Evangelista Torricelli."},
    {"фут вод. ст.", "foot of water",
     "Pressure of a column of water 1 foot high (density 1000 kg/m^3) = 2989.07 Pa."},
    {"фунт-сила на кв. дюйм", "pound-force per square inch",
     "Pound-force (0.45359237 kg at 9.80665 m/s^2) per square inch (0.0254 m)^2 = 6894.757293 Pa = "
     "0.0703 kgf/cm^2."},
    {"фунт-сила на кв. фут", "pound-force per square foot",
     "Pound-force per square foot = 1/144 psi = 47.88 Pa."},
    {"фунтал на кв. фут", "poundal per square foot", "Poundal per square foot = 1.48816 Pa."},
    ENGLISH_END_ROW,
};

}  // namespace measure::data
