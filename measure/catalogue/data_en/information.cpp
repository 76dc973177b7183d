// SPDX-License-Identifier: GPL-3.0-or-later
// English names and descriptions of the measures of the quantity "Информация", in
// display order, each keyed by the measure's Russian name.
#include "catalogue/english_data.h"

namespace measure::data {

// Russian name (the key), English name, English description
extern const EnglishRow kInformationEnglish[];
const EnglishRow kInformationEnglish[] = {
    {"байт", "byte", "Byte: 8 bits."},
    {"бит", "bit", "Bit: the binary unit of information, one binary digit (0 or 1)."},
    {"Гигабайт", "gigabyte", "Gigabyte: 1024 megabytes = 2^30 bytes."},
    {"килобайт", "kilobyte", "Kilobyte: 1024 bytes = 8192 bits."},
    {"Мегабайт", "megabyte", "Megabyte: 1024 kilobytes = 2^20 bytes."},
    {"Терабайт", "terabyte", "Terabyte: 1024 gigabytes = 2^40 bytes."},
    ENGLISH_END_ROW,
};

}  // namespace measure::data
