// SPDX-License-Identifier: GPL-3.0-or-later
// English names and descriptions of the measures of the quantity "Количество", in
// display order, each keyed by the measure's Russian name.
#include "catalogue/english_data.h"

namespace measure::data {

// Russian name (the key), English name, English description
extern const EnglishRow kCountEnglish[];
const EnglishRow kCountEnglish[] = {
    {"гросс", "gross", "Gross: 12 dozen = 144 pieces. A trade count for small wares (buttons, pencils)."},
    {"десть", "quire",
     "Quire: a count of paper, 24 sheets of writing paper (25 sheets of printing paper). 20 quires = "
     "1 ream. The English quire was also 24 sheets."},
    {"дюжина", "dozen", "Dozen: 12 pieces; 12 dozen = 1 gross."},
    {"стопа", "ream", "Ream: 20 quires = 480 sheets of writing paper. The modern ream is 500 sheets."},
    {"штука", "piece", "Piece: one item, the unit of counting."},
    ENGLISH_END_ROW,
};

}  // namespace measure::data
