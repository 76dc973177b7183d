// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/cp1251.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <string>

#include "text/utf8.h"

namespace measure {
namespace {

// The system's own converter, as an independent reference for the table.
std::string IconvToUtf8(unsigned char byte) {
  iconv_t cd = ::iconv_open("UTF-8", "CP1251");
  // The marker differs from "A", which is how the test below learns that the converter is missing
  // and skips.
  if (cd == reinterpret_cast<iconv_t>(-1)) return "?unavailable";
  char in[1] = {static_cast<char>(byte)};
  char out[8] = {};
  char* inp = in;
  char* outp = out;
  std::size_t inLeft = 1, outLeft = sizeof out;
  const std::size_t r = ::iconv(cd, &inp, &inLeft, &outp, &outLeft);
  ::iconv_close(cd);
  if (r == static_cast<std::size_t>(-1)) return "?invalid";
  // iconv lowers outLeft by what it writes: a two-byte letter leaves 6 of 8, so the string gets 2
  // bytes.
  return std::string(out, sizeof out - outLeft);
}

TEST(Cp1251, EveryByteMatchesTheSystemTableAndRoundTrips) {
  if (IconvToUtf8('A') != "A") GTEST_SKIP() << "iconv has no CP1251 here";
  for (int b = 1; b < 256; ++b) {
    const std::string byte(1, static_cast<char>(b));
    const std::string utf8 = Cp1251ToUtf8(byte);
    // 0x98 is unassigned in the code page, so converters may disagree on it; it still has to
    // survive the round trip.
    if (b != 0x98) {
      EXPECT_EQ(utf8, IconvToUtf8(static_cast<unsigned char>(b))) << "byte " << b;
    }
    EXPECT_EQ(Utf8ToCp1251(utf8), byte) << "byte " << b;
  }
}

TEST(Cp1251, RussianTextAndItsBytes) {
  EXPECT_EQ(Utf8ToCp1251("Вода Ёё µ №"), std::string("\xC2\xEE\xE4\xE0 \xA8\xB8 \xB5 \xB9"));
  EXPECT_EQ(Cp1251ToUtf8("\xC0\xFF"), "Ая");
}

TEST(Cp1251, RefusesWhatItCannotHold) {
  // Three texts with characters outside the code page, then broken UTF-8: a cut sequence, an
  // overlong form, an encoded surrogate and a stray byte.
  for (const char* text : {"м²", "😀", "日本", "\xC3", "\xE0\x80\x80", "\xED\xA0\x80", "a\xFFz"}) {
    EXPECT_FALSE(Utf8ToCp1251(text).has_value()) << text;
  }
  // Empty text is a valid result, not a refusal.
  EXPECT_EQ(Utf8ToCp1251(""), std::string());
}

TEST(Cp1251, Utf16LittleEndian) {
  // "Яz", then U+1F600 as a surrogate pair, then an unpaired high surrogate.
  const std::string bytes("\x2F\x04z\x00\x3D\xD8\x00\xDE\x3D\xD8", 10);
  // The last three bytes are U+FFFD, which replaces the unpaired surrogate.
  EXPECT_EQ(Utf16LeToUtf8(bytes), "Яz😀\xEF\xBF\xBD");
}

TEST(Cp1251, CountsCharactersNotBytes) {
  EXPECT_EQ(CountCharacters("Длина"), 5u);
  EXPECT_EQ(CountCharacters("a😀"), 2u);
  EXPECT_EQ(CountCharacters(""), 0u);
}

}  // namespace
}  // namespace measure
