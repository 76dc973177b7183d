// SPDX-License-Identifier: GPL-3.0-or-later
// English names and descriptions of the measures of the quantity "Вес", in
// display order, each keyed by the measure's Russian name.
#include "catalogue/english_data.h"

namespace measure::data {

// Russian name (the key), English name, English description
extern const EnglishRow kWeightEnglish[];
const EnglishRow kWeightEnglish[] = {
    ENGLISH_END_ROW,
};

}  // namespace measure::data
