// SPDX-License-Identifier: GPL-3.0-or-later
// Code page 1251: its one table, the codec for the one boundary that needs it
// (the configurations file) and the byte order the lists sort by.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace measure {

// The character of a cp1251 byte. Every byte has one (0x98, unassigned,
// stands for U+0098).
char32_t Cp1251Char(unsigned char byte);

// The cp1251 byte of a character, or nothing when the code page lacks it.
std::optional<unsigned char> Cp1251Byte(char32_t c);

// The UTF-8 text as cp1251 bytes, or nothing when a character has no cp1251
// byte or the text is not valid UTF-8. Nothing is ever replaced silently.
std::optional<std::string> Utf8ToCp1251(std::string_view utf8);

// Every cp1251 byte has a character, so this cannot fail.
std::string Cp1251ToUtf8(std::string_view cp1251);

}  // namespace measure
