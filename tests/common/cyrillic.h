// SPDX-License-Identifier: GPL-3.0-or-later
// Whether a UTF-8 text holds a letter of the Russian alphabet: what a
// language test of the plain layers looks for in an English text.
#pragma once

#include <cstddef>
#include <string_view>

namespace test_support {

// Any character of U+0400..U+04FF: lead bytes D0..D3 followed by a continuation byte.
inline bool HasCyrillicUtf8(std::string_view text) {
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const auto next = static_cast<unsigned char>(text[i + 1]);
    if (lead >= 0xd0 && lead <= 0xd3 && (next & 0xc0) == 0x80) return true;
  }
  return false;
}

}  // namespace test_support
