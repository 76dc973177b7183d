// SPDX-License-Identifier: GPL-3.0-or-later
// The search provider's reader of typed conversions: what each query offers,
// in which order, with which texts; and what is not a conversion.
#include "query/query.h"

#include <gtest/gtest.h>

#include <fstream>
#include <span>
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
      {"100 C in F", {"212 Фаренгейт | Температура: 100 Цельсий"}},
      {"-40 C to F", {"-40 Фаренгейт | Температура: -40 Цельсий"}},
      {"1.3 ч мин", {"78 минута | Время: 1.3 час", "78.21363911 минута звездная | Время: 1.3 час"}},
      {"1,5 км -> м", {"1500 метр | Длина: 1.5 километр"}},
      {"2 m = ft", {"6.56167979 фут | Длина: 2 метр"}},
      {"12 ft",
       {"3.6576 метр | Длина: 12 фут", "365.76 сантиметр | Длина: 12 фут", "144 дюйм | Длина: 12 фут",
        "4 ярд | Длина: 12 фут"}},
      {"1 верста русск. в метр", {"1066.8 метр | Длина: 1 верста русск."}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Titles(reader.Read(c.query)), c.expected) << c.query;
  }
}

// The conversions people type, as a new user tried them in the desktop's
// search: each query with the first results it must offer, best first (a
// title whose number rests on a physical constant is compared from its
// measure on: "~ километр | ...").
TEST_F(QueryTest, TypedConversionsOfferTheEverydayReadingFirst) {
  const QueryReader reader(*catalogue_);
  struct Case {
    const char* query;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      // Names that found the wrong measure, or none.
      {"1 ly in km", {"~ километр | Длина: 1 световой год", "0.44444 километр | Длина: 1 ли вьетнамское"}},
      {"1 parsec in ly", {"~ световой год | Длина: 1 парсек"}},
      {"10 дм в м", {"1 метр | Длина: 10 дециметр", "0.254 метр | Длина: 10 дюйм"}},
      {"1 дм3 в л", {"1 литр | Объем: 1 дециметр куб."}},
      {"1 pint in l",
       {"0.473176473 литр | Объем: 1 пинта амер. (для жидкостей)",
        "0.56826125 литр | Объем: 1 пинта англ. имперская"}},
      {"1 quart to l",
       {"0.946352946 литр | Объем: 1 кварта амер. (жидкости)",
        "1.1365225 литр | Объем: 1 кварта англ. имперская"}},
      {"1 BTU in J", {"1055.055853 Джоуль | Энергия: 1 Британская Тепловая Единица международная"}},
      {"1 BTU/h in W", {"0.2932964664 Ватт | Мощность: 1 БТЕ/час (средняя)"}},
      {"1 kg in g", {"1000 грамм | Вес: 1 килограмм"}},
      {"16 oz in g", {"453.59237 грамм | Вес: 16 унция"}},
      {"1 gal in l",
       {"3.785411784 литр | Объем: 1 галлон амер. для жидкостей",
        "4.54609 литр | Объем: 1 галлон англ. имперский"}},
      {"1 gal", {"0.003785411784 метр куб. | Объем: 1 галлон амер. для жидкостей"}},
      {"1 cal to J", {"4.1868 Джоуль | Энергия: 1 калория  международная"}},
      // Plurals, US spellings, Russian case forms.
      {"5 miles to km", {"8.04672 километр | Длина: 5 миля уставная"}},
      {"6 feet in meters", {"1.8288 метр | Длина: 6 фут"}},
      {"1 meter in feet", {"3.280839895 фут | Длина: 1 метр"}},
      {"72 дюйма в см", {"182.88 сантиметр | Длина: 72 дюйм"}},
      {"1 фут в метрах", {"0.3048 метр | Длина: 1 фут"}},
      {"3 метра в футах", {"9.842519685 фут | Длина: 3 метр"}},
      {"10 килограммов в фунтах", {"22.04622622 фунт | Вес: 10 килограмм"}},
      // Everyday bare names and symbols; without a target, the everyday targets.
      {"1 аршин", {"0.7112 метр | Длина: 1 аршин русск.", "71.12 сантиметр | Длина: 1 аршин русск."}},
      {"1 сажень", {"2.1336 метр | Длина: 1 сажень (казенная, орленая, печатная)"}},
      {"1 карат", {"0.0002 килограмм | Вес: 1 карат  метрический", "0.2 грамм | Вес: 1 карат  метрический"}},
      {"1 десятина", {"10925.3975 метр кв. | Площадь: 1 десятина казенная"}},
      {"1 морская миля", {"1852 метр | Длина: 1 миля морская международная"}},
      {"1 gallon", {"0.003785411784 метр куб. | Объем: 1 галлон амер. для жидкостей"}},
      {"1 ton", {"1000 килограмм | Вес: 1 тонна"}},
      {"1 barrel in l", {"158.9872949 литр | Объем: 1 баррель амер. для нефти и пр. жидкостей"}},
      {"1 calorie", {"4.1868 Джоуль | Энергия: 1 калория  международная"}},
      {"20 °C", {"293.15 Кельвин | Температура: 20 Цельсий", "68 Фаренгейт | Температура: 20 Цельсий"}},
      {"68 °F", {"293.15 Кельвин | Температура: 68 Фаренгейт", "20 Цельсий | Температура: 68 Фаренгейт"}},
      {"90 deg", {"1.570796327 радиан | Угол: 90 градус"}},
      {"1 kWh", {"3600000 Джоуль | Энергия: 1 килоВатт-час"}},
      {"1 m² in ft²", {"10.76391042 фут кв. | Площадь: 1 метр кв."}},
      {"1 ft3 in l", {"28.31684659 литр | Объем: 1 фут куб."}},
      {"1 кгс/см2", {"98066.5 паскаль | Давление: 1 килограмм-сила на кв. см."}},
      {"100 km/h in mph", {"62.13711922 миль уставных/час | Скорость: 100 километр/час"}},
      {"30 psi to bar", {"2.068427188 бар | Давление: 30 фунт-сила на кв. дюйм"}},
      {"100 g", {"0.1 килограмм | Вес: 100 грамм"}},
      {"12 ft",
       {"3.6576 метр | Длина: 12 фут", "365.76 сантиметр | Длина: 12 фут", "144 дюйм | Длина: 12 фут",
        "4 ярд | Длина: 12 фут"}},
      // Values people write.
      {"5km in mi", {"3.106855961 миля уставная | Длина: 5 километр"}},
      {"10кг в фунтах", {"22.04622622 фунт | Вес: 10 килограмм"}},
      {"1/2 mile in m", {"804.672 метр | Длина: 0.5 миля уставная"}},
      {"1 1/2 cup in ml", {"354.8823548 миллилитр | Объем: 1.5 чашка"}},
      {"½ cup", {"0.0001182941183 метр куб. | Объем: 0.5 чашка", "0.1182941183 литр | Объем: 0.5 чашка"}},
      {"¼ mile in m", {"402.336 метр | Длина: 0.25 миля уставная"}},
      {"5'11\" in cm", {"180.34 сантиметр | Длина: 71 дюйм"}},
      {"5′11″ in cm", {"180.34 сантиметр | Длина: 71 дюйм"}},
      {"5 ft 11 in to cm", {"180.34 сантиметр | Длина: 71 дюйм"}},
      {"1 h 30 min in min", {"90 минута | Время: 90 минута"}},
      {"2 lb 3 oz в г", {"992.2333094 грамм | Вес: 35 унция"}},
      {"1 м 20 см в дюймах", {"47.24409449 дюйм | Длина: 120 сантиметр"}},
      {"1 000 m in km", {"1 километр | Длина: 1000 метр"}},
      {"1\xc2\xa0"
       "000 m in km",
       {"1 километр | Длина: 1000 метр"}},
      {"1,000 ft to m", {"304.8 метр | Длина: 1000 фут", "0.3048 метр | Длина: 1.000 фут"}},
      {"1,000 фут в м", {"0.3048 метр | Длина: 1.000 фут", "304.8 метр | Длина: 1000 фут"}},
      // Words around.
      {"1 km → mi", {"0.6213711922 миля уставная | Длина: 1 километр"}},
      {"1 km into mi", {"0.6213711922 миля уставная | Длина: 1 километр"}},
      {"1 km as mi", {"0.6213711922 миля уставная | Длина: 1 километр"}},
      {"convert 5 km to mi", {"3.106855961 миля уставная | Длина: 5 километр"}},
      {"5 km to mi?", {"3.106855961 миля уставная | Длина: 5 километр"}},
      {"перевести 5 км в мили", {"3.106855961 миля уставная | Длина: 5 километр"}},
      {"сколько 5 км в милях?", {}},
      // The abbreviations measure-cli refused as ambiguous.
      {"1 л мл", {"1000 миллилитр | Объем: 1 литр"}},
      {"1 m3 l", {"1000 литр | Объем: 1 метр куб."}},
      {"1,5 ч мин", {"90 минута | Время: 1.5 час"}},
      {"1 миля км",
       {"1.609344 километр | Длина: 1 миля уставная",
        "1.852 километр | Длина: 1 миля морская международная"}},
      {"1 tbsp ml", {"15 миллилитр | Объем: 1 ложка столовая"}},
      {"1 BTU J", {"1055.055853 Джоуль | Энергия: 1 Британская Тепловая Единица международная"}},
      // Unknown words give nothing, never a near-looking guess.
      {"1 meterz in feet", {}},
      {"5 pintz in l", {}},
      {"1 ftt", {}},
      {"1 → 2", {}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> got = Titles(reader.Read(c.query));
    if (got.size() < c.expected.size()) {
      ADD_FAILURE() << c.query << ": " << ::testing::PrintToString(got);
      continue;
    }
    if (c.expected.empty()) {
      EXPECT_TRUE(got.empty()) << c.query << ": " << ::testing::PrintToString(got);
    }
    for (std::size_t i = 0; i < c.expected.size(); ++i) {
      std::string title = got[i];
      if (c.expected[i].rfind("~ ", 0) == 0) title = "~" + title.substr(title.find(' '));
      EXPECT_EQ(title, c.expected[i]) << c.query << " #" << i;
    }
  }
}

// `measure --convert` reads names and prefixes as measure-cli does.
TEST_F(QueryTest, TheCommandLinesConversionReadsAsMeasureCli) {
  const QueryReader reader(*catalogue_);
  struct Case {
    std::vector<const char*> args;  // value, from, to, quantity, from prefix, to prefix
    std::string request;            // "value quantity from(prefix) to(prefix)", or an error's start
  };
  const Case cases[] = {
      {{"1", "метр", "фут", "", "k", ""}, "1 Длина метр(5) фут(8)"},
      {{"1", "метр", "фут", "", "кило", ""}, "1 Длина метр(5) фут(8)"},
      {{"1", "метр", "метр", "", "u", "μ"}, "1 Длина метр(12) метр(12)"},
      {{"5", "miles", "km", "", "", ""}, "5 Длина миля уставная (8) метр(5)"},
      {{"1/2", "pint", "l", "", "", ""}, "0.5 Объем пинта амер. (для жидкостей)(8) литр(8)"},
      {{"1", "kg", "g", "", "", ""}, "1 Вес килограмм(8) грамм(8)"},
      {{"1", "line", "мм", "", "", ""}, "Мера «line» неоднозначна: «линия большая», «линия малая»"},
      {{"1", "сотка", "сотка", "", "", ""}, "Меры «сотка» и «сотка» есть в нескольких величинах"},
      {{"1", "метр", "попугай", "", "", ""}, "Мера «попугай» не найдена"},
      {{"1", "метр", "фут", "", "x", ""}, "Неизвестный префикс «x»"},
      {{"1", "m", "ft", "", "", "k"}, "Мера «фут» не допускает префиксов"},
      {{"1e308", "фут", "дюйм", "", "", ""}, "Результат слишком велик для числа"},
      {{"1", "метр", "фут", "Погода", "", ""}, "Нет величины «Погода»"},
  };
  const Case english[] = {
      {{"1", "verst", "m", "", "", ""}, "1 Длина верста русск.(8) метр(8)"},
      {{"1", "line", "mm", "", "", ""}, "\u201cline\u201d is ambiguous: \u201c"},
      {{"1", "сотка", "сотка", "", "", ""},
       "\u201cсотка\u201d and \u201cсотка\u201d are measures of several quantities: \u201cVolume\u201d"},
      {{"1", "метр", "попугай", "", "", ""}, "No measure \u201cпопугай\u201d"},
      {{"1", "метр", "фут", "", "x", ""}, "Unknown prefix \u201cx\u201d"},
      {{"1", "foot", "m", "", "k", ""}, "The measure \u201cfoot\u201d takes no prefix"},
      {{"1e308", "foot", "inch", "", "", ""}, "The result is too large for a number"},
      {{"x", "metre", "foot", "", "", ""}, "The value \u201cx\u201d is not a number"},
  };
  for (const auto& [table, lang] : {std::pair{std::span<const Case>(cases), language::Language::Russian},
                                    std::pair{std::span<const Case>(english), language::Language::English}})
    for (const Case& c : table) {
      std::string error;
      const std::optional<ConversionRequest> r =
          reader.Resolve(c.args[0], c.args[1], c.args[2], c.args[3], c.args[4], c.args[5], error, lang);
      const std::string got = r ? r->value + " " + r->quantity + " " + r->from + "(" +
                                      std::to_string(r->fromPrefix) + ") " + r->to + "(" +
                                      std::to_string(r->toPrefix) + ")"
                                : error.substr(0, c.request.size());
      EXPECT_EQ(got, c.request) << c.args[1] << " " << c.args[2];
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
  EXPECT_EQ(got[2].conversion.to, "метр");
  EXPECT_EQ(got[2].conversion.toPrefix, 10) << "the centimetre, the first of the everyday targets";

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
