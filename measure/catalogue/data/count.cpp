// SPDX-License-Identifier: GPL-3.0-or-later
// Measures of the quantity "Количество", in display order.
#include "catalogue/builtin_data.h"

namespace measure::data {

// Factors are pieces per unit.
// name, abbreviation, intlName, intlAbbreviation, systems, factor, offset, prefixable, description
constexpr MeasureRow kCount[] = {
    {"гросс", " ", "gross", "gr", "UAR", 144.0, 0.0, 0,
     "Гросс: 12 дюжин = 144 штуки. Торговая мера счета мелких изделий (пуговиц, карандашей)."},
    {"десть", " ", "quire", " ", "RU", 24.0, 0.0, 0,
     "Десть: счетная мера бумаги, 24 листа писчей бумаги (для печатной - 25 листов). "
     "20 дестей = 1 стопа. Английский quire также равнялся 24 листам."},
    {"дюжина", " ", "dozen", "doz", "UAR", 12.0, 0.0, 0, "Дюжина: 12 штук; 12 дюжин = 1 гросс."},
    {"стопа", " ", "ream", " ", "U", 480.0, 0.0, 0,
     "Стопа: 20 дестей = 480 листов писчей бумаги. Современная стопа (ream) - 500 листов."},
    {"штука", "шт", "piece", "pc", "O", 1.0, 0.0, 0, " "},
    MEASURE_END_ROW,
};
MEASURE_CHECK_ROWS(kCount, Simple);

}  // namespace measure::data
