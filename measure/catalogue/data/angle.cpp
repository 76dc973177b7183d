// SPDX-License-Identifier: GPL-3.0-or-later
// Measures of the quantity "Угол", in display order.
#include <numbers>

#include "catalogue/builtin_data.h"

namespace measure::data {

namespace {
constexpr double kPi = std::numbers::pi;
}  // namespace

// Factors are radians per unit, each by its definition. The factors once
// carried pi to ten digits only (the degree 0.0174532925208822), so 30° came
// back from the degrees form as 29°59'59.6". "промилле" is no rounding of pi:
// it is the angle of a 1:1000 slope, atan(0.001).
// name, abbreviation, intlName, intlAbbreviation, systems, factor, offset, prefixable, description[, form]
constexpr MeasureRow kAngle[] = {
    {"град", " ", "grade", " ", "O", kPi / 200, 0.0, 0,
     "Град (гон): сотая часть прямого угла, 1 град = 0.9 градуса = 100 метрических минут. "
     "Полный угол = 400 град. Применяется в геодезии."},
    {"градус", " ", "degree", " ", "O", kPi / 180, 0.0, 0,
     "Угловой градус: 1/360 полного угла, 1 градус = 60 минут = 3600 секунд = пи/180 радиана."},
    {"градус, минута, секунда. (шкала)", " ", " ", " ", "O", 0.0, 0.0, 0,
     "Формат: (градусы).(минуты)(секунды)(доли секунд). Например, 1.03021 означает 1 градус, "
     "3 минуты и 2.1 секунды",
     MeasureForm::Degrees},
    {"промилле", "‰", "promille", "‰", "O", 0.00099999966666687, 0.0, 0,
     "Угол наклона, тангенс которого равен 1/1000 (уклон в 1 промилле: подъем на 1 м на 1 км)."},
    {"радиан", " ", "radian", " ", "S", 1.0, 0.0, 0,
     "Радиан: угол между двумя радиусами окружности, вырезающими дугу, длина которой равна "
     "радиусу. Полный угол = 2 пи радиан; 1 радиан = 57.2957795 градуса."},
    {"минута метрическая", " ", "metric minute", " ", "O", kPi / 20000, 0.0, 0,
     "Метрическая (сотенная) минута: 1/100 града. 1 град = 100 метрических минут = "
     "10000 метрических секунд."},
    {"минута угл.", "мин", "minute", "min", "O", kPi / 10800, 0.0, 0,
     "Угловая минута: 1/60 градуса, 1 минута = 60 угловых секунд."},
    {"секунда метрическая", " ", "metric second", " ", "O", kPi / 2000000, 0.0, 0,
     "Метрическая (сотенная) секунда: 1/100 метрической минуты, 1/10000 града."},
    {"секунда угл.", " ", "second", " ", "O", kPi / 648000, 0.0, 0,
     "Угловая секунда: 1/60 угловой минуты, 1/3600 градуса."},
    MEASURE_END_ROW,
};
MEASURE_CHECK_ROWS(kAngle, Angle);

}  // namespace measure::data
