// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "text/cp1251.h"
#include "text/fold.h"
#include "text/utf8.h"

namespace measure {
namespace {

TEST(SearchFolding, CyrillicAndLatin) {
  EXPECT_EQ(SortKey("АБВ Я Ё ABC ё"), SortKey("абв я Ё ABC ё"));
  EXPECT_NE(SortKey("Ё"), SortKey("ё"));  // Latin and Ё keep their case
  EXPECT_NE(SortKey("ABC"), SortKey("abc"));
  EXPECT_EQ(FoldForFilter("КГ Kg Ё"), DecodeUtf8("кг kg Ё"));
}

// The strict reader refuses what the lenient one lets stand for itself.
TEST(Utf8, StrictRefusesWhatLenientKeepsByteForByte) {
  struct Case {
    const char* text;
    bool valid;
  };
  const Case cases[] = {
      {"a", true},
      {"Я", true},
      {"€", true},
      {"😀", true},
      {"\xC0\xAF", false},
      {"\xED\xA0\x80", false},
      {"\xF4\x90\x80\x80", false},
      {"\xD0", false},
      {"\x80", false},
      {"\xE2\x82", false},
  };
  for (const Case& c : cases) {
    const std::string text = c.text;
    std::size_t pos = 0;
    const std::optional<char32_t> strict = NextUtf8Strict(text, pos);
    EXPECT_EQ(strict.has_value(), c.valid) << text;
    EXPECT_EQ(pos, c.valid ? text.size() : 0u) << text;
    std::size_t lenientPos = 0;
    const char32_t lenient = NextUtf8(text, lenientPos);
    if (c.valid) {
      EXPECT_EQ(lenient, *strict) << text;
    } else if (text != "\xC0\xAF" && text != "\xED\xA0\x80" && text != "\xF4\x90\x80\x80") {
      // A sequence cut short: its first byte stands for itself.
      EXPECT_EQ(lenient, static_cast<unsigned char>(text[0])) << text;
      EXPECT_EQ(lenientPos, 1u) << text;
    }
  }
}

TEST(Utf8, AWholeTextIsValidWhenEveryCharacterReadsStrictly) {
  EXPECT_TRUE(IsValidUtf8(""));
  EXPECT_TRUE(IsValidUtf8("1 верста в м 😀"));
  for (const char* broken : {"1 \xff\xfe м", "м \xd0", "\xed\xa0\x80", "\xc0\xaf", "\xF4\x90\x80\x80"}) {
    EXPECT_FALSE(IsValidUtf8(broken)) << broken;
  }
}

TEST(Utf8, EncodingRoundTripsAtEveryLengthBoundary) {
  for (char32_t c : {U'\x01', U'\x7F', U'\x80', U'\x7FF', U'\x800', U'\xFFFF', U'\x10000', U'\x10FFFF'}) {
    std::string text;
    AppendUtf8(text, c);
    std::size_t pos = 0;
    EXPECT_EQ(NextUtf8Strict(text, pos), c) << static_cast<unsigned>(c);
    EXPECT_EQ(pos, text.size());
    EXPECT_EQ(CountCharacters(text), 1u);
    EXPECT_EQ(DecodeUtf8(text), std::u32string(1, c));
  }
  EXPECT_EQ(EncodeUtf8(DecodeUtf8("Длина ft 😀")), "Длина ft 😀");
  EXPECT_EQ(TruncateCharacters("a😀бв", 2), "a😀");
  // "a😀б" is 1 + 4 + 2 bytes: a byte limit inside a character cuts before it.
  for (const auto& [limit, kept] : std::vector<std::pair<std::size_t, std::string>>{
           {0, ""}, {1, "a"}, {4, "a"}, {5, "a😀"}, {6, "a😀"}, {7, "a😀б"}, {50, "a😀б"}}) {
    EXPECT_EQ(TruncateBytes("a😀б", limit), kept) << limit;
  }
}

// One sort order for every list: the quantity list, the search and the
// database dialog all order by the folded texts' cp1251 bytes, so "№", "«"
// and "ў" (0xB9, 0xAB, 0xA2) come before the letters а to я.
TEST(SortKeys, FollowTheCodePageForEveryCharacterItHolds) {
  EXPECT_LT(CaselessSortKey("№ 1"), CaselessSortKey("а"));
  EXPECT_LT(CaselessSortKey("«Вес»"), CaselessSortKey("№"));
  EXPECT_LT(CaselessSortKey("ў"), CaselessSortKey("«"));
  EXPECT_EQ(CaselessSortKey("ДЛИНА Kg"), CaselessSortKey("длина kG"));
  EXPECT_NE(SortKey("Kg"), SortKey("kg"));  // the search keeps Latin case
  for (unsigned b = 0x80; b < 0x100; ++b) {
    if (b == 0x98) continue;  // unassigned: sorts with what the code page lacks
    const char32_t c = Cp1251Char(static_cast<unsigned char>(b));
    if (c >= U'А' && c <= U'Я') continue;  // folded to а..я
    std::string text;
    AppendUtf8(text, c);
    EXPECT_EQ(SortKey(text), std::u32string(1, static_cast<char32_t>(b))) << b;
  }
  EXPECT_GT(SortKey("\u00C4"), SortKey("я"));  // not in the code page: after all its characters
}

}  // namespace
}  // namespace measure
