// SPDX-License-Identifier: GPL-3.0-or-later
// English names and descriptions of the measures of the quantity "Уровень", in
// display order, each keyed by the measure's Russian name.
#include "catalogue/english_data.h"

namespace measure::data {

// Russian name (the key), English name, English description
extern const EnglishRow kLevelEnglish[];
const EnglishRow kLevelEnglish[] = {
    {"Вольт (R=600 ом)", "volt (R=600 ohm)",
     "Voltage across a 600 ohm load. 0.775 V across 600 ohms corresponds to a power of 1 mW (0 dBm)."},
    {"Вольт (R=135 ом)", "volt (R=135 ohm)",
     "Voltage across a 135 ohm load. 0.367 V across 135 ohms corresponds to a power of 1 mW (0 dBm)."},
    {"Вольт (R=100 ом)", "volt (R=100 ohm)",
     "Voltage across a 100 ohm load. 0.316 V across 100 ohms corresponds to a power of 1 mW (0 dBm)."},
    {"децибелл", "decibel",
     "Decibel: ten times the common logarithm of the ratio of a power to the zero level. The zero "
     "level is given in mW (1 mW gives dBm). 10 dB = 1.1513 Np."},
    {"мощность (раз, мВт)", "power (ratio, mW)", "Ratio of powers (times), or a power in milliwatts."},
    {"напряжение, ток (раз)", "voltage, current (ratio)",
     "Ratio of voltages or currents (times); the ratio of powers is its square."},
    {"непер", "neper",
     "Neper: the natural logarithm of a ratio of voltages (half the natural logarithm of a ratio of "
     "powers). 1 Np = 8.686 dB."},
    ENGLISH_END_ROW,
};

}  // namespace measure::data
