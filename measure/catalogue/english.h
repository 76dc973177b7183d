// SPDX-License-Identifier: GPL-3.0-or-later
// English display names and descriptions of the built-in quantities, systems
// of measures and measures. The Russian names stay the keys everywhere (the
// settings, the configurations, the lookups); these texts are only shown.
// Each lookup takes the Russian key and answers an empty view when the key is
// not a built-in one (a measure the user added or renamed): the caller then
// shows the catalogue's own text.
#pragma once

#include <string_view>

namespace measure {

std::string_view EnglishQuantityName(std::string_view quantity);
std::string_view EnglishQuantityDescription(std::string_view quantity);

// The SI description ends with the English prefix list, as the Russian one
// does once Catalogue::AppendPrefixList has run.
std::string_view EnglishSystemName(std::string_view system);
std::string_view EnglishSystemDescription(std::string_view system);

std::string_view EnglishMeasureName(std::string_view quantity, std::string_view measure);
std::string_view EnglishMeasureDescription(std::string_view quantity, std::string_view measure);

// The list of the decimal prefixes that the English SI description ends with.
std::string_view EnglishPrefixListText();

// The English tooltip of a prefix list row, row for row with Prefixes().
std::string_view EnglishPrefixHint(int prefix);

}  // namespace measure
