// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/search_rows.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "catalogue/english.h"
#include "test_catalogue.h"
#include "text/fold.h"
#include "text/utf8.h"

namespace measure {
namespace {

std::vector<std::string> Names(const std::vector<SearchRow>& rows) {
  std::vector<std::string> out;
  for (const SearchRow& r : rows) out.emplace_back(r.measure->name);
  return out;
}

std::vector<std::string> Find(const Catalogue& c, const std::string& filter) {
  return Names(BuildSearchRows(c, SearchScope{}, filter));
}

TEST(SearchFilter, KilogramByAnyCaseOrAlphabet) {
  const Catalogue c = test::SmallCatalogue();
  for (const char* filter : {"кг", "КГ", "kg", "KG", "Кг"}) {
    const auto found = Find(c, filter);
    EXPECT_NE(std::find(found.begin(), found.end(), "килограмм"), found.end()) << filter;
  }
}

TEST(SearchFilter, PositionsMaySatisfyDifferentNames) {
  const Catalogue c = test::SmallCatalogue();
  // "ф" is the first letter of "фунт", "b" the second of its abbreviation "lb";
  // no single name of it begins with "фb".
  EXPECT_EQ(Find(c, "фb"), std::vector<std::string>{"фунт"});
  // Positions count characters, not bytes: "ф" and "t" at position 1 of "ft".
  EXPECT_EQ(Find(c, "фt"), std::vector<std::string>{"фут"});
  // The same position must match: "b" is not at position 0 of anything.
  EXPECT_TRUE(Find(c, "bф").empty());
}

TEST(SearchFilter, LongerThanEveryNameMatchesNothing) {
  const Catalogue c = test::SmallCatalogue();
  EXPECT_EQ(Find(c, "килограмм"), std::vector<std::string>{"килограмм"});
  EXPECT_TRUE(Find(c, "килограммы").empty());
  EXPECT_TRUE(Find(c, std::string(60, 'k')).empty());
}

TEST(SearchFilter, EmptyListsEverythingInWholeCatalogue) {
  Catalogue c = test::SmallCatalogue();
  c.switches.systems[2].enabled = false;  // СИ off: метр, килограмм, паскаль unusable
  c.switches.quantities[1].useable = false;  // Длина off
  const auto rows = BuildSearchRows(c, SearchScope{}, "");
  ASSERT_EQ(rows.size(), 10u);
  for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i].key, static_cast<int>(i));
  EXPECT_EQ(rows[4].Cell(4), "Длина");
}

TEST(SearchFilter, OneQuantityListsOnlyItsUsableMeasures) {
  Catalogue c = test::SmallCatalogue();
  c.switches.systems[1].enabled = false;  // Общепринятые off: карат unusable, грамм still usable through S
  const auto rows = BuildSearchRows(c, SearchScope{true, "Вес"}, "");
  EXPECT_EQ(Names(rows), (std::vector<std::string>{"фунт", "килограмм", "грамм"}));
  // The quantity is named byte for byte.
  EXPECT_TRUE(BuildSearchRows(c, SearchScope{true, "вес"}, "").empty());
}

// In an English session the filter reads the names shown too: "Russian v"
// finds the verst by its English name, "верст" still by its Russian one.
TEST(SearchFilter, EnglishSessionFindsByTheShownNamesAndByAnyOther) {
  const Catalogue c = Catalogue::BuiltIn();
  const auto names = [&c](bool english, const char* filter) {
    std::vector<std::string> out;
    for (const SearchRow& r : BuildSearchRows(c, SearchScope{false, "", english}, filter))
      out.emplace_back(r.measure->name);
    return out;
  };
  const auto has = [](const std::vector<std::string>& v, const char* name) {
    return std::find(v.begin(), v.end(), name) != v.end();
  };
  EXPECT_TRUE(has(names(true, "Russian v"), "верста русск."));
  EXPECT_TRUE(has(names(true, "russian V"), "верста русск."));
  EXPECT_FALSE(has(names(false, "Russian v"), "верста русск."));
  EXPECT_TRUE(has(names(true, "верста р"), "верста русск."));
  EXPECT_TRUE(has(names(true, "kg"), "килограмм"));
}

// In an English session the measures sort by the names it shows; in a
// Russian one by the catalogue's names, as before.
TEST(SearchSort, EnglishSessionSortsByTheShownNames) {
  const Catalogue c = Catalogue::BuiltIn();
  std::vector<SearchRow> rows = BuildSearchRows(c, SearchScope{true, "Длина"}, "");
  SortSearchRows(rows, 0, true);
  std::vector<std::u32string> keys;
  for (const SearchRow& r : rows)
    keys.push_back(SortKey(EnglishMeasureName(r.quantity->name, r.measure->name)));
  EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end()));
  SortSearchRows(rows, 0, false);
  keys.clear();
  for (const SearchRow& r : rows) keys.push_back(SortKey(r.measure->name));
  EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end()));
}

TEST(SearchSort, FoldedCp1251ByteOrder) {
  const Catalogue c = test::SmallCatalogue();
  auto rows = BuildSearchRows(c, SearchScope{}, "");
  SortSearchRows(rows, 3);  // international abbreviation
  std::vector<std::string> cells;
  for (const SearchRow& r : rows) cells.emplace_back(r.Cell(3));
  // A blank first, then upper-case Latin before lower-case Latin.
  EXPECT_EQ(cells, (std::vector<std::string>{" ", "Pa", "Yd", "atm", "ct", "ft", "g", "kg", "lb", "m"}));

  SortSearchRows(rows, 0);
  // Ё (0xB8 in code page 1251) comes before а; Cyrillic capitals sort with small letters.
  EXPECT_EQ(Names(rows).front(), "ёрд");
  EXPECT_EQ(Names(rows)[1], "аршин");
  EXPECT_LT(SortKey("Атмосфера"), SortKey("барометр"));
  EXPECT_LT(SortKey("Z"), SortKey("a"));
  EXPECT_LT(SortKey("грам"), SortKey("грамм"));  // a prefix first
  EXPECT_LT(SortKey("z"), SortKey("ё"));         // Latin before Cyrillic
}

TEST(SearchSort, KeysStayWithTheirRows) {
  const Catalogue c = test::SmallCatalogue();
  auto rows = BuildSearchRows(c, SearchScope{}, "");
  SortSearchRows(rows, 0);
  for (const SearchRow& r : rows) {
    const auto all = BuildSearchRows(c, SearchScope{}, "");
    EXPECT_EQ(all[static_cast<std::size_t>(r.key)].measure, r.measure);
  }
}

TEST(SearchSummary, FactorWithFourDigits) {
  struct Case {
    double factor;
    const char* text;
  };
  // The last ones are ties: away from zero on the shortest text, as in the
  // converter's field (0.27575 and the next three are a hair below in binary,
  // 1234.5 is exact).
  const Case cases[] = {
      {1.0, "1."},         {12.5, "12.5"},         {0.5, "0.5"},
      {0.05, "5.e-002"},   {100000.0, "1.e+005"},  {1000.0, "1000"},
      {1609.344, "1609"},  {0.45359237, "0.4536"}, {12346.0, "1.235e+004"},
      {9999.7, "1.e+004"}, {0.0002, "2.e-004"},    {-0.3048, "-0.3048"},
      {1e-30, "1.e-030"},  {0.27575, "0.2758"},    {11.485, "11.49"},
      {37.285, "37.29"},   {0.54575, "0.5458"},    {-0.27575, "-0.2758"},
      {1234.5, "1235"},    {9999.5, "1.e+004"},    {0.27574999, "0.2757"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatFactor4(c.factor), c.text) << c.factor;
}

TEST(SearchSummary, Parts) {
  const Catalogue c = test::SmallCatalogue();
  const QuantityEntry& weight = c.quantities[0];
  EXPECT_EQ(SearchSummary(weight, weight.measures[1]), "килограмм [кг] = 1. кг\n");
  EXPECT_EQ(SearchSummary(weight, weight.measures[3]), "карат = 2.e-004 кг\n");  // no abbreviation
  QuantityEntry noUnit = weight;
  noUnit.siUnit = " ";
  EXPECT_EQ(SearchSummary(noUnit, weight.measures[1]), "килограмм [кг]\n");
  MeasureEntry compound = weight.measures[0];
  compound.factor = 0.0;
  compound.offset = -2.0;
  compound.form = MeasureForm::PoundsOunces;
  EXPECT_EQ(SearchSummary(weight, compound), "фунт [lb]\n");
}

TEST(SearchSummary, MembershipAndLookup) {
  const Catalogue c = test::SmallCatalogue();
  EXPECT_EQ(MembershipNames(c, c.quantities[0].measures[0]),
            (std::vector<std::string>{"США", "Великобритания"}));
  const FoundMeasure found = FindByResult(c, SearchResult{"грамм", "г", "Вес"});
  ASSERT_NE(found.measure, nullptr);
  EXPECT_EQ(found.measure, &c.quantities[0].measures[2]);
  EXPECT_EQ(FindByResult(c, SearchResult{"грамм", "g", "Вес"}).measure, nullptr);
}

TEST(SearchText, TruncateCountsCharacters) {
  EXPECT_EQ(TruncateCharacters("килограмм", 4), "кило");
  EXPECT_EQ(TruncateCharacters("kg", 49), "kg");
  const std::string longName(60, 'x');
  EXPECT_EQ(TruncateCharacters(longName, kSearchResultLimit).size(), 49u);
}

TEST(SearchFilter, BuiltInCatalogueListsEveryMeasure) {
  const Catalogue c = Catalogue::BuiltIn();
  EXPECT_EQ(static_cast<int>(BuildSearchRows(c, SearchScope{}, "").size()), c.TotalMeasures());
  for (const char* filter : {"килограмм", "кг", "КГ", "kg"}) {
    const auto found = Find(c, filter);
    EXPECT_NE(std::find(found.begin(), found.end(), "килограмм"), found.end()) << filter;
  }
}

}  // namespace
}  // namespace measure
