// SPDX-License-Identifier: GPL-3.0-or-later
// Code page 1251 at the one boundary that needs it: the configurations file.
// Inside the program every text is UTF-8.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace measure {

// The UTF-8 text as cp1251 bytes, or nothing when a character has no cp1251
// byte or the text is not valid UTF-8. Nothing is ever replaced silently.
std::optional<std::string> Utf8ToCp1251(std::string_view utf8);

// Every cp1251 byte has a character (0x98, unassigned, maps to U+0098 and
// back), so this cannot fail.
std::string Cp1251ToUtf8(std::string_view cp1251);

// UTF-16 little-endian bytes (an even count) as UTF-8; an unpaired surrogate
// becomes U+FFFD.
std::string Utf16LeToUtf8(std::string_view bytes);

// Number of characters (code points) of a valid UTF-8 text.
std::size_t CountCharacters(std::string_view utf8);

}  // namespace measure
