// SPDX-License-Identifier: GPL-3.0-or-later
// Measures of the quantity "Радиоактивность", in display order.
#include "catalogue/builtin_data.h"

namespace measure::data {

// Factors are curies per unit (1 Ки = 3.7e10 Бк exactly). The two radon
// concentrations are taken as the activity of one litre.
// name, abbreviation, intlName, intlAbbreviation, systems, factor, offset, prefixable, description
constexpr MeasureRow kRadioactivity[] = {
    {"беккерель", "Бк", "becquerel", "Bq", "S", 1.0 / 3.7e10, 0.0, 1,
     "Беккерель: единица активности СИ, один распад в секунду. 1 Бк = 2.7027e-11 Ки."},
    {"единица Махе (на литр)", "ME", "Mache unit", "ME", "N", 3.64e-10, 0.0, 0,
     "Единица Махе: концентрация радона, при которой ток насыщения составляет 10^-3 "
     "электростатической единицы; 1 ME = 3.64 эмана = 3.64e-10 Ки/л = 13.47 Бк/л. "
     "Применялась в бальнеологии."},
    {"кюри", "Ки", "curie", "Ci", "O", 1.0, 0.0, 1,
     "Кюри: активность 1 г радия-226, принята равной 3.7e10 распадов в секунду."},
    {"резерфорд", "Рд", "rutherford", "Rd", "N", 1e6 / 3.7e10, 0.0, 0,
     "Резерфорд: 10^6 распадов в секунду = 1 МБк = 2.7027e-5 Ки. Устаревшая единица."},
    {"эман (на литр)", "эман", "eman", " ", "N", 1e-10, 0.0, 0,
     "Эман: концентрация радона 10^-10 Ки на литр = 3.7 Бк/л."},
    MEASURE_END_ROW,
};
MEASURE_CHECK_ROWS(kRadioactivity, Simple);

}  // namespace measure::data
