// SPDX-License-Identifier: GPL-3.0-or-later
// Measures of the quantity "Вязкоcть кинем.", in display order.
#include "catalogue/builtin_data.h"

namespace measure::data {

// Factors are square metres per second per unit; the inch is 0.0254 m.
// name, abbreviation, intlName, intlAbbreviation, systems, factor, offset, prefixable, description
constexpr MeasureRow kKinematicViscosity[] = {
    {"кв. дюйм на минуту", " ", "square inch per minute", "in^2/min", "UA", 1.0752666666666666e-05, 0.0, 0,
     "1 кв. дюйм/мин = 6.4516e-4/60 кв. м/с."},
    {"кв. дюйм на секунду", " ", "square inch per second", "in^2/s", "UA", 0.00064516, 0.0, 0,
     "1 кв. дюйм/с = 6.4516e-4 кв. м/с = 6.4516 стокса."},
    {"кв. дюйм на час", " ", "square inch per hour", "in^2/h", "UA", 1.7921111111111112e-07, 0.0, 0,
     "1 кв. дюйм/ч = 6.4516e-4/3600 кв. м/с."},
    {"кв. фут на минуту", " ", "square foot per minute", "ft^2/min", "UA", 0.001548384, 0.0, 0,
     "1 кв. фут/мин = 0.09290304/60 кв. м/с."},
    {"кв. фут на секунду", " ", "square foot per second", "ft^2/s", "UA", 0.09290304, 0.0, 0,
     "1 кв. фут/с = 0.09290304 кв. м/с = 929.03 стокса."},
    {"кв. фут на час", " ", "square foot per hour", "ft^2/h", "UA", 2.58064e-05, 0.0, 0,
     "1 кв. фут/ч = 2.58064e-5 кв. м/с."},
    {"кв. метр на минуту", "кв. м/мин", "square metre per minute", "m^2/min", "O", 0.016666666666666666, 0.0,
     1, "1 кв. м/мин = 1/60 кв. м/с."},
    {"кв. метр на секунду", "кв. м/с", "square metre per second", "m^2/s", "S", 1.0, 0.0, 1,
     "Квадратный метр на секунду: единица кинематической вязкости СИ, 1 кв. м/с = 10000 стоксов."},
    {"кв. метр на час", "кв. м/ч", "square metre per hour", "m^2/h", "O", 0.0002777777777777778, 0.0, 1,
     "1 кв. м/ч = 1/3600 кв. м/с."},
    {"пуаз*куб. фут/ фунт", " ", "poise cubic foot per pound", "P*ft^3/lb", "UA", 0.006242796057614461, 0.0,
     0,
     "Динамическая вязкость 1 пуаз при плотности 1 фунт на куб. фут: 0.1 Па*с * "
     "0.0283168 куб. м / 0.45359237 кг = 6.2428e-3 кв. м/с."},
    {"сантистокс", "сСт", "centistokes", "cSt", "O", 1e-06, 0.0, 0,
     "Сантистокс: 0.01 стокса = 1 кв. мм/с, примерно кинематическая вязкость воды при "
     "20 градусах Цельсия."},
    {"стокс", "Ст", "stokes", "St", "O", 0.0001, 0.0, 0,
     "Стокс (в честь Дж. Стокса): единица кинематической вязкости СГС, 1 кв. см/с = "
     "10^-4 кв. м/с."},
    MEASURE_END_ROW,
};
MEASURE_CHECK_ROWS(kKinematicViscosity, Area);

}  // namespace measure::data
