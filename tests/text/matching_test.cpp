// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/matching.h"

#include <gtest/gtest.h>

namespace measure {
namespace {

TEST(TextFoldTest, FoldsCaseBlanksAndYo) {
  struct Case {
    const char* text;
    const char* folded;
  };
  const Case cases[] = {
      {"  Метр   КВ. ", "метр кв."},
      {"\tKiloGRAM\t", "kilogram"},
      {"ЁЖИК ёж", "ежик еж"},
      {"АБВГДЕЖЗИЙКЛМНОП", "абвгдежзийклмноп"},
      {"РСТУФХЦЧШЩЪЫЬЭЮЯ", "рстуфхцчшщъыьэюя"},
      {"Å µ°", "Å µ°"},
      {"", ""},
      {"   ", ""},
      // an invalid byte is copied, the capitals around it still fold
      {"A\xD0Z\xFF", "a\xD0z\xFF"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FoldForMatching(c.text), c.folded) << c.text;
    // a letter is folded exactly when the fold does more than the blanks
    EXPECT_EQ(FoldingChangesLetters(c.text), c.folded != NormalizeBlanks(c.text)) << c.text;
  }
  EXPECT_EQ(NormalizeBlanks("  Метр   КВ. "), "Метр КВ.");
  // a piece of the text itself when only its ends are blanks
  EXPECT_EQ(NormalizedInPlace(" пядь \t"), std::optional<std::string_view>("пядь"));
  EXPECT_EQ(NormalizedInPlace("   "), std::optional<std::string_view>(""));
  EXPECT_EQ(NormalizedInPlace("карат  метрический"), std::nullopt);
  EXPECT_EQ(NormalizedInPlace(" Metric\tCarat"), std::nullopt);
  EXPECT_FALSE(FoldingChangesLetters("метр  кв."));
  EXPECT_TRUE(FoldingChangesLetters("ведёрко"));
}

TEST(TextFoldTest, EditDistanceCountsCharacters) {
  EXPECT_EQ(EditDistance("метр", "метр"), 0u);
  EXPECT_EQ(EditDistance("метр", "мтр"), 1u);  // one Cyrillic letter is one step, not two bytes
  EXPECT_EQ(EditDistance("фунтт", "фунт"), 1u);
  EXPECT_EQ(EditDistance("kitten", "sitting"), 3u);
  EXPECT_EQ(EditDistance("", "ярд"), 3u);
  EXPECT_EQ(EditDistance("мерт", "метр"), 1u);  // two neighbours swapped: one step
  EXPECT_EQ(EditDistance("ab", "ba"), 1u);
  EXPECT_EQ(EditDistance("ca", "abc"), 3u);  // each letter moves once at most
  EXPECT_EQ(CountCodePoints("ярд m"), 5u);
}

}  // namespace
}  // namespace measure
