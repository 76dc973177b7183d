// SPDX-License-Identifier: GPL-3.0-or-later
// Measures of the quantity "Яркость", in display order.
#include "catalogue/builtin_data.h"

namespace measure::data {

// Factors are candelas per square metre per unit.
// name, abbreviation, intlName, intlAbbreviation, systems, factor, offset, prefixable, description
constexpr MeasureRow kLuminance[] = {
    {"апостильб", "асб", "apostilb", "asb", "O", 0.3183098861837907, 0.0, 0,
     "Апостильб (бландель): яркость равномерно рассеивающей поверхности, излучающей 1 лм с "
     "кв. метра; 1 асб = 1/пи кд/кв. м = 10^-4 ламберта."},
    {"кандела/м^2", "кд/м^2", "candela per square metre", "cd/m^2", "S", 1.0, 0.0, 1,
     "Кандела на кв. метр: единица яркости СИ."},
    {"кандела/кв. дюйм", "кд/кв. дюйм", "candela per square inch", "cd/in^2", "UA", 1550.0031000062002, 0.0,
     0, "1 кд/кв. дюйм = 1550.003 кд/кв. м."},
    {"кандела/кв. фут", "кд/кв. фут", "candela per square foot", "cd/ft^2", "UA", 10.763910416709722, 0.0, 0,
     "1 кд/кв. фут = 10.764 кд/кв. м."},
    {"ламберт", "Лб", "lambert", "L", "O", 3183.098861837907, 0.0, 0,
     "Ламберт: яркость равномерно рассеивающей поверхности, излучающей 1 лм с кв. сантиметра; "
     "1 Лб = 10000/пи кд/кв. м = 3183.1 кд/кв. м."},
    {"нит", "нт", "nit", "nt", "O", 1.0, 0.0, 1, "Нит: старое название кд/кв. м."},
    {"стильб", "сб", "stilb", "sb", "O", 10000.0, 0.0, 0,
     "Стильб: единица яркости СГС, 1 кд/кв. см = 10000 кд/кв. м."},
    MEASURE_END_ROW,
};
MEASURE_CHECK_ROWS(kLuminance, Simple);

}  // namespace measure::data
