// SPDX-License-Identifier: GPL-3.0-or-later
// The search provider's reader of typed conversions: what each query offers,
// in which order, with which texts; and what is not a conversion.
#include "query/query.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "settings/settings_store.h"
#include "temp_folder.h"
#include "text/utf8.h"

namespace measure::query {
namespace {

class QueryTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { catalogue_ = new Catalogue(Catalogue::BuiltIn()); }
  static void TearDownTestSuite() {
    delete catalogue_;
    catalogue_ = nullptr;
  }
  static std::vector<std::string> Titles(const std::vector<Candidate>& cs) {
    std::vector<std::string> out;
    for (const Candidate& c : cs) out.push_back(ResultTitle(c) + " | " + ResultDescription(c));
    return out;
  }
  static Catalogue* catalogue_;
};
Catalogue* QueryTest::catalogue_ = nullptr;

TEST_F(QueryTest, QueriesInRussianAndEnglishOfferTheirConversionsBestFirst) {
  const QueryReader reader(*catalogue_);
  struct Case {
    const char* query;
    std::vector<std::string> expected;  // title | description
  };
  const Case cases[] = {
      {"1 верста в м", {"1066.8 метр | Длина: 1 верста русск."}},
      {"1 ВЕРСТА в м", {"1066.8 метр | Длина: 1 верста русск."}},
      {"5 пуд kg", {"81.902482 килограмм | Вес: 5 пуд"}},
      {"100 C in F", {"212. Фаренгейт | Температура: 100 Цельсий"}},
      {"-40 C to F", {"-40. Фаренгейт | Температура: -40 Цельсий"}},
      {"1.3 ч мин", {"78. минута | Время: 1.3 час"}},
      {"1,5 км -> м", {"1500. метр | Длина: 1.5 километр"}},
      {"2 m = ft", {"6.56167979 фут | Длина: 2 метр"}},
      {"12 ft",
       {"3.6576 метр | Длина: 12 фут", "144. дюйм | Длина: 12 фут",
        "2.272727273e-003 миля уставная | Длина: 12 фут", "4. ярд | Длина: 12 фут"}},
      {"1 верста русск. в метр", {"1066.8 метр | Длина: 1 верста русск."}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Titles(reader.Read(c.query)), c.expected) << c.query;
  }
}

TEST_F(QueryTest, TextsThatAreNoConversionOfferNothing) {
  const QueryReader reader(*catalogue_);
  const std::string huge(10000, '9');
  const std::string manyWords = [] {
    std::string s = "1";
    for (int i = 0; i < 10000; ++i) s += " м";
    return s;
  }();
  const std::string cases[] = {"hello",         "5",           "",          "   ",         "м в фут",
                               "1 hello",       "1 м в hello", "abc м фут", "1e999 м фут", "1e308 км в мм",
                               huge + " м фут", manyWords,     "nan м фут", "1 м в",       "1 \xff\xfe м",
                               "1 м в \xd0",    "в",           "->"};
  for (const std::string& text : cases) {
    EXPECT_TRUE(reader.Read(text).empty()) << text.substr(0, 40);
  }
}

TEST_F(QueryTest, TheUsersLastLowerMeasureComesRightAfterTheSiMeasure) {
  measure::test::TempFolder home;
  std::filesystem::create_directories(home.path() / "Tarvel");
  // "Длина sel2" is a position in the usable list; 3 is the fourth measure of Длина.
  const Catalogue& cat = *catalogue_;
  const QuantityEntry* length = cat.FindQuantity("Длина");
  ASSERT_NE(length, nullptr);
  const std::string chosen(cat.UsableMeasures(*length)[3].name);
  std::ofstream(home.path() / "Tarvel" / "Dorvat 5.1.json")
      << R"({"Version": ")" << kProgramVersion << R"(", "Длина sel2": 3})";

  const Preferences preferences = ReadPreferences(SettingsStore(home.path()));
  ASSERT_EQ(preferences.lastLowerMeasure.count("Длина"), 1u);
  EXPECT_EQ(preferences.lastLowerMeasure.at("Длина"), chosen);
  EXPECT_EQ(preferences.lastLowerMeasure.count("Вес"), 0u) << "a default is nobody's choice";

  const std::vector<Candidate> got = QueryReader(cat).Read("12 ft", preferences);
  ASSERT_GE(got.size(), 3u);
  EXPECT_EQ(got[0].conversion.to, "метр");
  EXPECT_EQ(got[1].conversion.to, chosen);
  EXPECT_EQ(got[2].conversion.to, "дюйм ");

  EXPECT_TRUE(ReadPreferences(SettingsStore(home.path() / "nowhere")).lastLowerMeasure.empty());
}

TEST(SearchWordsTest, TheMeasureWordsOfAQueryGoToTheCatalogueSearch) {
  EXPECT_EQ(SearchWords("1 верста в м"), "верста");
  EXPECT_EQ(SearchWords("  12   ft "), "ft");
  EXPECT_EQ(SearchWords("верста русск. -> м"), "верста русск.");
  EXPECT_EQ(SearchWords("hello"), "hello");
  EXPECT_EQ(SearchWords("5"), "");
  EXPECT_EQ(SearchWords(""), "");
  // A long query is cut between characters, never inside one.
  std::string longQuery;
  for (int i = 0; i < 200; ++i) longQuery += "я";
  for (const std::string& query : {longQuery, "x" + longQuery}) {
    const std::string words = SearchWords(query);
    EXPECT_TRUE(IsValidUtf8(words)) << query.size() << " bytes";
    EXPECT_GE(words.size(), kMaxQueryBytes - 1);
    EXPECT_LE(words.size(), kMaxQueryBytes);
  }
}

TEST_F(QueryTest, EveryMostUsedMeasureIsInItsQuantity) {
  for (const QuantityEntry& q : catalogue_->quantities) {
    for (std::string_view name : MostUsedMeasures(q.name)) {
      EXPECT_NE(Catalogue::FindMeasure(q, name), nullptr) << q.name << ": «" << name << "»";
    }
  }
}

TEST_F(QueryTest, ACandidateCarriesWhatTheWindowNeedsToShowIt) {
  const std::vector<Candidate> got = QueryReader(*catalogue_).Read("5 км в mi");
  ASSERT_FALSE(got.empty());
  const ConversionRequest& r = got[0].conversion;
  EXPECT_EQ(r.value, "5");
  EXPECT_EQ(r.quantity, "Длина");
  EXPECT_EQ(r.from, "метр");
  EXPECT_EQ(Prefixes()[static_cast<std::size_t>(r.fromPrefix)].symbol, "к");
  EXPECT_EQ(r.toPrefix, kNoPrefix);
  EXPECT_EQ(DecodeConversion(EncodeConversion(r)), r);
}

}  // namespace
}  // namespace measure::query
