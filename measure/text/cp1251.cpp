// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/cp1251.h"

#include <array>

#include "text/utf8.h"

namespace measure {
namespace {

// Characters of the bytes 0x80 to 0xBF; 0xC0 to 0xFF are А..я in order.
constexpr std::array<char32_t, 64> kHighHalf{
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,  // 88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,  // 98
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,  // A0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,  // A8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,  // B8
};

}  // namespace

// Bytes below 0x80 are ASCII and from 0xC0 on a constant offset does: 0xFF gives 0x0410 + 0x3F =
// U+044F. Only the middle uses the table: 0xA8 is entry 40, U+0401.
char32_t Cp1251Char(unsigned char b) {
  if (b < 0x80) return b;
  if (b >= 0xC0) return char32_t{0x0410} + (b - 0xC0u);
  return kHighHalf[b - 0x80u];
}

// The inverse of Cp1251Char, with the same three ranges. The position in the table gives the byte:
// U+20AC is entry 8, so 0x88.
std::optional<unsigned char> Cp1251Byte(char32_t c) {
  if (c < 0x80) return static_cast<unsigned char>(c);
  if (c >= 0x0410 && c <= 0x044F) return static_cast<unsigned char>(0xC0 + (c - 0x0410));
  for (std::size_t i = 0; i < kHighHalf.size(); ++i) {
    if (kHighHalf[i] == c) return static_cast<unsigned char>(0x80 + i);
  }
  return std::nullopt;
}

// All or nothing: the first character that fails discards what was converted so far. The reserved
// size suffices, since each character takes at least one byte in UTF-8 and exactly one here.
std::optional<std::string> Utf8ToCp1251(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    const std::optional<char32_t> c = NextUtf8Strict(utf8, pos);
    // A failed read leaves pos unmoved, so going on would loop forever.
    if (!c) return std::nullopt;
    const std::optional<unsigned char> b = Cp1251Byte(*c);
    if (!b) return std::nullopt;
    out += static_cast<char>(*b);
  }
  return out;
}

std::string Cp1251ToUtf8(std::string_view cp1251) {
  std::string out;
  // Two bytes fit the Cyrillic letters; signs such as U+2013 take three, and the string then grows
  // if needed.
  out.reserve(cp1251.size() * 2);
  for (char ch : cp1251) AppendUtf8(out, Cp1251Char(static_cast<unsigned char>(ch)));
  return out;
}

}  // namespace measure
