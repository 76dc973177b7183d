// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/cp1251.h"

#include <array>
#include <cstdint>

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

// Three ranges decide the result: ASCII stands for itself, bytes from 0xC0 are an offset from
// 0x0410 (0xE0 gives 0x0430), and only 0x80 to 0xBF need the table.
char32_t ByteToChar(unsigned char b) {
  if (b < 0x80) return b;
  if (b >= 0xC0) return char32_t{0x0410} + (b - 0xC0u);
  return kHighHalf[b - 0x80u];
}

// The inverse of ByteToChar. The table is searched and the index becomes the byte: 0x0401 stands
// at index 40, so it gives 0xA8. A character outside all three ranges has no byte and gives
// nothing.
std::optional<unsigned char> CharToByte(char32_t c) {
  if (c < 0x80) return static_cast<unsigned char>(c);
  if (c >= 0x0410 && c <= 0x044F) return static_cast<unsigned char>(0xC0 + (c - 0x0410));
  for (std::size_t i = 0; i < kHighHalf.size(); ++i) {
    if (kHighHalf[i] == c) return static_cast<unsigned char>(0x80 + i);
  }
  return std::nullopt;
}

// Does not check c: callers must pass a code point up to 0x10FFFF that is no surrogate. For
// example, 0x0416 becomes 0xD0 0x96.
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// Decodes one character at pos, strictly (no overlongs, no surrogates).
std::optional<char32_t> NextUtf8(std::string_view s, std::size_t& pos) {
  // The caller must ensure pos < s.size(). pos moves only on success.
  const auto b0 = static_cast<unsigned char>(s[pos]);
  std::size_t extra = 0;
  char32_t c = 0;
  // The smallest value that needs this sequence length; anything below it is an overlong form.
  char32_t min = 0;
  if (b0 < 0x80) {
    ++pos;
    return b0;
  } else if ((b0 & 0xE0) == 0xC0) {
    extra = 1, c = b0 & 0x1Fu, min = 0x80;
  } else if ((b0 & 0xF0) == 0xE0) {
    extra = 2, c = b0 & 0x0Fu, min = 0x800;
  } else if ((b0 & 0xF8) == 0xF0) {
    extra = 3, c = b0 & 0x07u, min = 0x10000;
  } else {
    return std::nullopt;
  }
  // The lead byte is still counted in the remainder, so extra + 1 bytes are needed: a three-byte
  // lead with two bytes left fails here.
  if (s.size() - pos <= extra) return std::nullopt;
  for (std::size_t i = 1; i <= extra; ++i) {
    const auto b = static_cast<unsigned char>(s[pos + i]);
    if ((b & 0xC0) != 0x80) return std::nullopt;
    c = (c << 6) | (b & 0x3Fu);
  }
  // 0xC0 0x80, for instance, decodes to 0, which is below its min of 0x80.
  if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
  pos += extra + 1;
  return c;
}

}  // namespace

std::optional<std::string> Utf8ToCp1251(std::string_view utf8) {
  std::string out;
  // Enough for the whole result, as each character takes at least one UTF-8 byte and gives exactly
  // one here.
  out.reserve(utf8.size());
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    const std::optional<char32_t> c = NextUtf8(utf8, pos);
    if (!c) return std::nullopt;
    const std::optional<unsigned char> b = CharToByte(*c);
    if (!b) return std::nullopt;
    out += static_cast<char>(*b);
  }
  return out;
}

std::string Cp1251ToUtf8(std::string_view cp1251) {
  std::string out;
  out.reserve(cp1251.size() * 2);
  for (char ch : cp1251) AppendUtf8(out, ByteToChar(static_cast<unsigned char>(ch)));
  return out;
}

std::string Utf16LeToUtf8(std::string_view bytes) {
  std::string out;
  // The division drops an odd last byte, so unit() never reads past the end.
  const std::size_t units = bytes.size() / 2;
  auto unit = [&](std::size_t i) {
    return static_cast<char16_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                 (static_cast<unsigned char>(bytes[2 * i + 1]) << 8));
  };
  for (std::size_t i = 0; i < units; ++i) {
    const char16_t u = unit(i);
    if (u >= 0xD800 && u <= 0xDBFF && i + 1 < units) {
      const char16_t low = unit(i + 1);
      if (low >= 0xDC00 && low <= 0xDFFF) {
        // Each half carries ten bits: 0xD83D 0xDE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600. The
        // extra ++i skips the low half just used.
        AppendUtf8(out, 0x10000 + ((char32_t{u} - 0xD800) << 10) + (char32_t{low} - 0xDC00));
        ++i;
        continue;
      }
    }
    // A high surrogate without a partner also ends up here. The unit after it is not consumed and
    // gets its own turn in the loop.
    AppendUtf8(out, (u >= 0xD800 && u <= 0xDFFF) ? char32_t{0xFFFD} : char32_t{u});
  }
  return out;
}

std::size_t CountCharacters(std::string_view utf8) {
  std::size_t n = 0;
  for (char ch : utf8) {
    // Continuation bytes have the form 10xxxxxx; skipping them counts each character once, at its
    // lead byte.
    if ((static_cast<unsigned char>(ch) & 0xC0) != 0x80) ++n;
  }
  return n;
}

}  // namespace measure
