// SPDX-License-Identifier: GPL-3.0-or-later
// The converter's input limits, in characters: what the window's fields take,
// what a conversion reads, and what the settings keep of a field's text.
#pragma once

#include <cstddef>

namespace measure {

// How much of the source field a conversion reads.
inline constexpr std::size_t kSourceReadLimit = 59;
// The typing limit of a value field; the settings keep as much of each
// field's text.
inline constexpr std::size_t kValueInputLimit = 17;
// The typing limit in the packed degrees and hours forms.
inline constexpr std::size_t kCompoundInputLimit = 11;

}  // namespace measure
