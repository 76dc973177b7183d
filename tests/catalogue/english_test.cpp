// SPDX-License-Identifier: GPL-3.0-or-later
// The English texts of the built-in tables: every quantity, system and measure
// has them, every English row translates a real one, the names tell the
// measures of a quantity apart, and the texts are English (no Cyrillic letter,
// a point for the decimal separator, every number of the Russian text kept).
#include "catalogue/english.h"

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <string>

#include "catalogue/catalogue.h"
#include "catalogue/english_data.h"
#include "catalogue/name_lookup.h"
#include "text/matching.h"
#include "text/utf8.h"

namespace measure {
namespace {

// The tests walk the built-in catalogue and fetch English texts by the Russian names its rows
// carry, then walk the English tables and look each key up in the catalogue, so a gap on either
// side shows. A further test gathers the texts into one list and compares the numbers in the
// descriptions with those in the Russian ones, using the two helpers below. The fixture gives each
// test a newly built catalogue; the last two suites call the lookup functions directly and need
// none.
class EnglishTest : public ::testing::Test {
 protected:
  Catalogue catalogue = Catalogue::BuiltIn();
};

// Decodes first, because the range holds code points (the Cyrillic block and its supplement),
// which single UTF-8 bytes cannot be compared with. An empty text gives false.
bool HasCyrillic(std::string_view text) {
  for (char32_t c : DecodeUtf8(text)) {
    if (c >= 0x0400 && c <= 0x052F) return true;
  }
  return false;
}

// The numbers of a text as written, with a decimal comma read as a point:
// "1,933" and "1.933" are one number, "10^-5" the numbers 10 and 5. An English
// text may say more than its Russian one only in exponents ("m^2" for "кв. м")
// and ordinals ("19th" for "XIX"): the one-digit exponents are left out of
// both, the ordinals out of the English numbers.
std::multiset<std::string> Numbers(const std::string& text, bool english) {
  // A separator belongs to the number only when a digit follows, so "12,5, 7." gives "12,5" and
  // "7".
  static const std::regex kNumber("[0-9]+(?:[.,][0-9]+)*");
  std::multiset<std::string> out;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), kNumber); it != std::sregex_iterator();
       ++it) {
    std::string n = it->str();
    const auto at = static_cast<std::size_t>(it->position());
    // Only a digit right after "^" is dropped: the 2 of "m^2" goes, while the 5 of "10^-5" follows
    // a minus and the 12 of "10^12" has two digits, so both stay.
    if (at > 0 && text[at - 1] == '^' && n.size() == 1) continue;
    if (english) {
      // The start is at most the length of the text, so a number at the very end gives an empty
      // string here and does not throw.
      const std::string after = text.substr(at + n.size(), 2);
      if (after == "th" || after == "st" || after == "nd" || after == "rd") continue;
    } else {
      // English commas are left as they are; the caller rejects a comma between digits in an
      // English text separately.
      for (char& c : n) c = c == ',' ? '.' : c;
    }
    out.insert(n);
  }
  return out;
}

TEST_F(EnglishTest, EveryQuantityAndSystemHasANameAndADescription) {
  for (const QuantityEntry& q : catalogue.quantities) {
    SCOPED_TRACE(q.name);
    EXPECT_FALSE(EnglishQuantityName(q.name).empty());
    EXPECT_FALSE(EnglishQuantityDescription(q.name).empty());
  }
  // A fixed count keeps the loop below from passing over an empty or shortened list, and has to
  // change when a system is added.
  ASSERT_EQ(catalogue.systems.size(), 26u);
  for (const SystemEntry& s : catalogue.systems) {
    SCOPED_TRACE(s.name);
    EXPECT_FALSE(EnglishSystemName(s.name).empty());
    EXPECT_FALSE(EnglishSystemDescription(s.name).empty());
  }
}

TEST_F(EnglishTest, EveryMeasureHasANameAndADescription) {
  int translated = 0;
  for (const QuantityEntry& q : catalogue.quantities) {
    for (const MeasureEntry& m : q.measures) {
      SCOPED_TRACE(q.name + " / " + std::string(m.name));
      EXPECT_FALSE(EnglishMeasureName(q.name, m.name).empty());
      EXPECT_FALSE(EnglishMeasureDescription(q.name, m.name).empty());
      // Counts the rows visited, whether or not their texts were found, so the total below pins
      // the size of the catalogue.
      ++translated;
    }
  }
  EXPECT_EQ(translated, 800);
}

TEST_F(EnglishTest, EveryEnglishRowTranslatesOneRealRow) {
  int quantities = 0;
  // The reverse direction: a null key ends the quantity table, while an empty key ends each list
  // of rows.
  for (const data::EnglishQuantityRow* eq = data::kQuantitiesEnglish; eq->key != nullptr; ++eq) {
    const QuantityEntry* q = catalogue.FindQuantity(eq->key);
    // Must stop the test, since the loop below dereferences the quantity.
    ASSERT_NE(q, nullptr) << "no quantity " << eq->key;
    ++quantities;
    std::set<std::string> seen;
    for (const data::EnglishRow* r = eq->measures; !r->key.empty(); ++r) {
      EXPECT_NE(Catalogue::FindMeasure(*q, r->key), nullptr)
          << eq->key << ": no measure \"" << r->key << "\"";
      // The second member of the insert result is false when the key was already there, which is
      // how a repeated row shows.
      EXPECT_TRUE(seen.insert(std::string(r->key)).second) << eq->key << ": \"" << r->key << "\" twice";
    }
  }
  EXPECT_EQ(quantities, static_cast<int>(catalogue.quantities.size()));
  std::set<std::string> systems;
  for (const data::EnglishRow* r = data::kSystemsEnglish; !r->key.empty(); ++r) {
    EXPECT_TRUE(systems.insert(std::string(r->key)).second) << r->key << " twice";
    bool found = false;
    for (const SystemEntry& s : catalogue.systems) found = found || s.name == r->key;
    EXPECT_TRUE(found) << "no system " << r->key;
  }
}

TEST_F(EnglishTest, NamesTellTheMeasuresOfAQuantityApart) {
  // Compared folded, as the typed-name reader compares them.
  for (const QuantityEntry& q : catalogue.quantities) {
    // Folded English name to Russian name, started anew for each quantity, so two quantities may
    // use the same English name.
    std::map<std::string, std::string> byName;
    for (const MeasureEntry& m : q.measures) {
      const std::string_view english = EnglishMeasureName(q.name, m.name);
      // Missing names are reported by another test; kept here, two of them would collide as one
      // empty name.
      if (english.empty()) continue;
      EXPECT_EQ(english, NormalizeBlanks(english)) << q.name << " / " << m.name << ": stray blanks";
      auto [it, added] = byName.emplace(FoldForMatching(english), m.name);
      // When the folded name is taken, emplace keeps the first entry. That is accepted only if
      // both rows have the same Russian name, because they then share one key and hence one
      // English text.
      EXPECT_TRUE(added || it->second == m.name)
          << q.name << ": \"" << english << "\" names both \"" << it->second << "\" and \"" << m.name << "\"";
    }
  }
  // Two separate sets: a quantity may share its name with a system, but not with another quantity.
  std::set<std::string> quantityNames, systemNames;
  for (const QuantityEntry& q : catalogue.quantities) {
    EXPECT_TRUE(quantityNames.insert(FoldForMatching(EnglishQuantityName(q.name))).second) << q.name;
  }
  for (const SystemEntry& s : catalogue.systems) {
    EXPECT_TRUE(systemNames.insert(FoldForMatching(EnglishSystemName(s.name))).second) << s.name;
  }
}

TEST_F(EnglishTest, TextsAreEnglishAndKeepEveryNumber) {
  // A catalogue of its own, because the prefix list is added to it. The English SI text ends with
  // such a list, so the Russian side needs one too for the numbers to be compared.
  Catalogue described = Catalogue::BuiltIn();
  described.AppendPrefixList();
  struct Text {
    std::string where;
    std::string russian;  // empty: a text of its own, nothing to keep
    // A view, so the text a lookup returns must outlive the list; the other two members are
    // copies.
    std::string_view english;
  };
  std::vector<Text> texts;
  for (const QuantityEntry& q : described.quantities) {
    texts.push_back({q.name, "", EnglishQuantityName(q.name)});
    texts.push_back({q.name, "", EnglishQuantityDescription(q.name)});
    for (const MeasureEntry& m : q.measures) {
      texts.push_back({q.name + " / " + std::string(m.name), "", EnglishMeasureName(q.name, m.name)});
      texts.push_back({q.name + " / " + std::string(m.name), std::string(m.description),
                       EnglishMeasureDescription(q.name, m.name)});
    }
  }
  for (const SystemEntry& s : described.systems) {
    texts.push_back({s.name, "", EnglishSystemName(s.name)});
    texts.push_back({s.name, s.description, EnglishSystemDescription(s.name)});
  }
  // Matches "1,5" and also a grouped "1,000", but not a list such as "1, 5".
  static const std::regex kDecimalComma("[0-9],[0-9]");
  for (const Text& t : texts) {
    SCOPED_TRACE(t.where);
    EXPECT_TRUE(IsValidUtf8(t.english));
    EXPECT_FALSE(HasCyrillic(t.english)) << t.english;
    const std::string english(t.english);
    EXPECT_FALSE(std::regex_search(english, kDecimalComma)) << english;
    // Without this, every number of the Russian text would be reported as lost for a text that is
    // merely missing.
    if (t.english.empty()) continue;
    const std::multiset<std::string> russian = Numbers(t.russian, false);
    const std::multiset<std::string> have = Numbers(english, true);
    // Only presence is compared: a number given twice in Russian may stand once in English.
    for (const std::string& n : russian) {
      EXPECT_NE(have.count(n), 0u) << "the number " << n << " is lost:\n" << t.russian << "\n" << english;
    }
    if (t.russian.empty()) continue;  // a text of its own
    for (const std::string& n : have) {
      EXPECT_NE(russian.count(n), 0u) << "the number " << n << " is new:\n" << t.russian << "\n" << english;
    }
  }
}

TEST(EnglishPrefixes, TheSiTextEndsWithTheListOfEveryPrefix) {
  const std::string_view si = EnglishSystemDescription("СИ");
  const std::string_view list = EnglishPrefixListText();
  // Guards the subtraction below, which is unsigned and would wrap around if the list were the
  // longer text.
  ASSERT_GE(si.size(), list.size());
  EXPECT_EQ(si.substr(si.size() - list.size()), list);
  // One newline fewer than kPrefixCount, which counts the kNoPrefix row as well.
  EXPECT_EQ(std::count(list.begin(), list.end(), '\n'), kPrefixCount - 1);
  for (int p = 0; p < kPrefixCount; ++p) {
    SCOPED_TRACE(p);
    const std::string_view hint = EnglishPrefixHint(p);
    EXPECT_FALSE(HasCyrillic(hint));
    // The row for no prefix is checked for Cyrillic letters alone; a label and a symbol are sought
    // just for real prefixes.
    if (p == kNoPrefix) continue;
    const std::string label(InternationalPrefixLabel(p));
    EXPECT_NE(list.find(label), std::string_view::npos) << label;
    // The closing comma makes the symbol match whole: "symbol: d," is not found in "symbol: da,".
    EXPECT_NE(hint.find(std::string("symbol: ") + std::string(InternationalPrefixSymbol(p)) + ","),
              std::string_view::npos)
        << hint;
  }
  // The nearest positions outside 0 to kPrefixCount - 1 give an empty text.
  EXPECT_TRUE(EnglishPrefixHint(-1).empty());
  EXPECT_TRUE(EnglishPrefixHint(kPrefixCount).empty());
}

TEST(EnglishLookups, AnUnknownKeyHasNoEnglishText) {
  EXPECT_EQ(EnglishMeasureName("Длина", "дюйм "), "inch");
  EXPECT_EQ(EnglishMeasureName("Длина", "дюйм русск."), "Russian inch");
  EXPECT_EQ(EnglishMeasureName("Длина", "дюйм"), "");                  // the key keeps its blank
  EXPECT_EQ(EnglishMeasureName("Длина", "арпaнт (длина)"), "arpent");  // a Latin "a" in the key
  EXPECT_EQ(EnglishMeasureName("Сила", "Ньютон"), "newton");
  EXPECT_EQ(EnglishMeasureName("Скорость", "миль уставных/час "), "mile per hour");
  EXPECT_EQ(EnglishMeasureName("Скорость", "миль уставных/час"), "");  // the key keeps its blank
  // A known quantity without the measure and an unknown quantity both answer with an empty text,
  // so a caller cannot tell the two apart.
  EXPECT_EQ(EnglishMeasureName("Сила", "метр/с"), "");
  EXPECT_EQ(EnglishMeasureName("Нет такой", "метр"), "");
  EXPECT_EQ(EnglishQuantityName("Вязкоcть динам."), "Dynamic viscosity");
  EXPECT_EQ(EnglishQuantityName("Вязкость динам."), "");  // the key's "c" is Latin
  EXPECT_EQ(EnglishSystemName("СИ"), "SI");
  EXPECT_EQ(EnglishSystemName("NULL"), "");
}

}  // namespace
}  // namespace measure
