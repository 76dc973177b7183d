// SPDX-License-Identifier: GPL-3.0-or-later
// Measures of the quantity "Информация", in display order.
#include "catalogue/builtin_data.h"

namespace measure::data {

// Factors are bits per unit; the multiples are binary (1 килобайт = 1024 байта).
// name, abbreviation, intlName, intlAbbreviation, systems, factor, offset, prefixable, description
constexpr MeasureRow kInformation[] = {
    {"байт", "байт", "byte", "B", "O", 8.0, 0.0, 0, "Байт: 8 бит."},
    {"бит", "бит", "bit", "bit", "O", 1.0, 0.0, 0,
     "Бит: двоичная единица информации, один двоичный разряд (0 или 1)."},
    {"Гигабайт", "Гбайт", "gigabyte", "GB", "O", 8589934592.0, 0.0, 0,
     "Гигабайт: 1024 мегабайта = 2^30 байт."},
    {"килобайт", "Кбайт", "kilobyte", "KB", "O", 8192.0, 0.0, 0, "Килобайт: 1024 байта = 8192 бита."},
    {"Мегабайт", "Мбайт", "megabyte", "MB", "O", 8388608.0, 0.0, 0, "Мегабайт: 1024 килобайта = 2^20 байт."},
    {"Терабайт", "Тбайт", "terabyte", "TB", "O", 8796093022208.0, 0.0, 0,
     "Терабайт: 1024 гигабайта = 2^40 байт."},
    MEASURE_END_ROW,
};
MEASURE_CHECK_ROWS(kInformation, Simple);

}  // namespace measure::data
