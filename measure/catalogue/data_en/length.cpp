// SPDX-License-Identifier: GPL-3.0-or-later
// English names and descriptions of the measures of the quantity "Длина", in
// display order, each keyed by the measure's Russian name.
#include "catalogue/english_data.h"

namespace measure::data {

// Russian name (the key), English name, English description
extern const EnglishRow kLengthEnglish[];
const EnglishRow kLengthEnglish[] = {
    ENGLISH_END_ROW,
};

}  // namespace measure::data
