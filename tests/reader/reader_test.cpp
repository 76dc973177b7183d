// SPDX-License-Identifier: GPL-3.0-or-later
// The one reader of typed conversions: names people use and their everyday
// ranking, narrowing by the other side, prefixes typed for options, values
// people write, the words around a conversion and the number text.
#include "reader/reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "catalogue/everyday.h"
#include "text/matching.h"

namespace measure::reader {
namespace {

// Shares one catalogue and one NameReader among its tests and supplies the texts they compare.
// NameCandidate refers to catalogue entries by pointer, so candidates must not outlive the suite's
// catalogue.
class ReaderTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The catalogue has to exist first, since the NameReader is built over it.
    catalogue_ = std::make_unique<Catalogue>(Catalogue::BuiltIn());
    names_ = std::make_unique<NameReader>(*catalogue_);
  }
  static void TearDownTestSuite() {
    // Released in the reverse order, so the reader is gone before the catalogue it was built over.
    names_.reset();
    catalogue_.reset();
  }
  // "Длина: метр", "Длина: санти+метр": a candidate as the tables write it.
  static std::string Text(const NameCandidate& c) {
    // Writes the prefix only when there is one, so "кило+метр" (a prefixed metre) and "килограмм"
    // (a measure of its own) stay distinguishable. Measure names are copied with their trailing or
    // double blanks, and the tables must have them too: "миля уставная " ends in one.
    std::string out = c.quantity->name + ": ";
    if (c.prefix != kNoPrefix) out += std::string(Prefixes()[static_cast<std::size_t>(c.prefix)].label) + "+";
    return out + std::string(c.measure->name);
  }
  static std::vector<std::string> Texts(const NameReading& r) {
    std::vector<std::string> out;
    for (const NameCandidate& c : r.candidates) out.push_back(Text(c));
    return out;
  }
  static std::unique_ptr<Catalogue> catalogue_;
  static std::unique_ptr<NameReader> names_;
};
std::unique_ptr<Catalogue> ReaderTest::catalogue_;
std::unique_ptr<NameReader> ReaderTest::names_;

struct NameCase {
  const char* typed;
  const char* taken;  // the measure the name is read as; "" when none is taken
};

// Plurals, US spellings and Russian case forms: each means one measure.
TEST_F(ReaderTest, PluralsSpellingsAndCaseFormsReadAsTheirMeasure) {
  // Prefixed words resolve in two ways. "kilometers" gives the metre with a prefix, while
  // "kilograms" and "milliliters" give measures that the catalogue holds under their own names.
  // "морских миль" and "градусов Цельсия" show that case forms work in names of several words, and
  // "вёрст" that ё is accepted.
  const NameCase cases[] = {
      {"miles", "Длина: миля уставная "},
      {"feet", "Длина: фут"},
      {"meters", "Длина: метр"},
      {"metres", "Длина: метр"},
      {"meter", "Длина: метр"},
      {"inches", "Длина: дюйм "},
      {"yards", "Длина: ярд"},
      {"kilometers", "Длина: кило+метр"},
      {"centimeters", "Длина: санти+метр"},
      {"pounds", "Вес: фунт"},
      {"lbs", "Вес: фунт"},
      {"ounces", "Вес: унция"},
      {"grams", "Вес: грамм"},
      {"kilograms", "Вес: килограмм"},
      {"liters", "Объем: литр"},
      {"litres", "Объем: литр"},
      {"milliliters", "Объем: миллилитр"},
      {"hours", "Время: час"},
      {"minutes", "Время: минута"},
      {"метра", "Длина: метр"},
      {"метров", "Длина: метр"},
      {"метрах", "Длина: метр"},
      {"футов", "Длина: фут"},
      {"футах", "Длина: фут"},
      {"дюйма", "Длина: дюйм "},
      {"дюймов", "Длина: дюйм "},
      {"километров", "Длина: кило+метр"},
      {"сантиметрах", "Длина: санти+метр"},
      {"килограммов", "Вес: килограмм"},
      {"граммов", "Вес: грамм"},
      {"литров", "Объем: литр"},
      {"миллилитров", "Объем: миллилитр"},
      {"джоулей", "Энергия: Джоуль"},
      {"килоджоулей", "Энергия: кило+Джоуль"},
      {"саженей", "Длина: сажень (казенная, орленая, печатная)"},
      {"вёрст", "Длина: верста русск."},
      {"часов", "Время: час"},
      {"минут", "Время: минута"},
      {"градусов Цельсия", "Температура: Цельсий"},
      {"морских миль", "Длина: миля морская международная"},
  };
  for (const NameCase& c : cases) {
    const NameReading r = names_->Read(c.typed);
    // Taken() is null when no candidate was picked, and the next line dereferences it. The
    // candidates are printed so that an ambiguous name can be told from an unknown one.
    ASSERT_NE(r.Taken(), nullptr) << c.typed << ": " << ::testing::PrintToString(Texts(r));
    EXPECT_EQ(Text(*r.Taken()), c.taken) << c.typed;
  }
}

// Symbols people type, and units written with superscripts or digits.
TEST_F(ReaderTest, SymbolsReadAsTheirMeasure) {
  // A superscript and a plain digit must lead to the same measure, as "m²" and "m2" do. In "km²"
  // the prefix belongs to the squared measure and is reported as "кило+метр кв."; "kph", "km/h"
  // and "км/ч" meet in one prefixed speed. "кгс/см2" on the other hand is a single measure without
  // a prefix.
  const NameCase cases[] = {
      {"°C", "Температура: Цельсий"},
      {"℃", "Температура: Цельсий"},
      {"°F", "Температура: Фаренгейт"},
      {"K", "Температура: Кельвин"},
      {"°", "Угол: градус"},
      {"deg", "Угол: градус"},
      {"m²", "Площадь: метр кв."},
      {"m2", "Площадь: метр кв."},
      {"km²", "Площадь: кило+метр кв."},
      {"m³", "Объем: метр куб."},
      {"ft3", "Объем: фут куб."},
      {"ft²", "Площадь: фут кв."},
      {"km/h", "Скорость: кило+метр/час"},
      {"kph", "Скорость: кило+метр/час"},
      {"км/ч", "Скорость: кило+метр/час"},
      {"mph", "Скорость: миль уставных/час "},
      {"m/s²", "Ускорение: метр/сек^2"},
      {"psi", "Давление: фунт-сила на кв. дюйм"},
      {"kWh", "Энергия: кило+Ватт-час"},
      {"кВт·ч", "Энергия: кило+Ватт-час"},
      {"кгс/см²", "Давление: килограмм-сила на кв. см."},
      {"кгс/см2", "Давление: килограмм-сила на кв. см."},
      {"mmHg", "Давление: милли+метр. рт. ст."},
      {"BTU/h", "Мощность: БТЕ/час (средняя)"},
  };
  for (const NameCase& c : cases) {
    const NameReading r = names_->Read(c.typed);
    ASSERT_NE(r.Taken(), nullptr) << c.typed << ": " << ::testing::PrintToString(Texts(r));
    EXPECT_EQ(Text(*r.Taken()), c.taken) << c.typed;
  }
}

struct RankCase {
  const char* typed;
  const char* within;  // a quantity, or "" for all
  // How the reading was decided, checked separately from the order. Everyday means that the
  // everyday table settled it among several, Unique that it needed no such choice, Ambiguous that
  // nothing is taken, Unknown that nothing was found.
  Pick pick;
  // Compared only as far as it goes. For the rows with an empty list the pick alone carries the
  // check.
  std::vector<std::string> first;  // the first candidates, best first
};

// Bare names and words that name several measures: the everyday one first,
// and taken only when the everyday table names it.
TEST_F(ReaderTest, BareNamesRankTheEverydayMeasureFirst) {
  // The order shows what a bare name means to most people: "ton" is the metric ton before the
  // American and the English one, and "дм" the decimetre before the inch. "миля" has a nautical
  // reading after the statute one, while "mile" is Unique. "cal", "мин", "point" and "gal" are
  // read within a quantity.
  const RankCase cases[] = {
      {"аршин", "", Pick::Unique, {"Длина: аршин русск."}},
      {"сажень", "", Pick::Unique, {"Длина: сажень (казенная, орленая, печатная)"}},
      {"верста", "", Pick::Unique, {"Длина: верста русск."}},
      {"десятина", "", Pick::Unique, {"Площадь: десятина казенная "}},
      {"морская миля", "", Pick::Unique, {"Длина: миля морская международная"}},
      {"карат", "", Pick::Everyday, {"Вес: карат  метрический", "Вес: карат  англ."}},
      {"gallon", "", Pick::Everyday, {"Объем: галлон амер. для жидкостей", "Объем: галлон англ. имперский"}},
      {"pint",
       "",
       Pick::Everyday,
       {"Объем: пинта амер. (для жидкостей)", "Объем: пинта англ. имперская", "Объем: пинта голландск."}},
      {"quart", "", Pick::Everyday, {"Объем: кварта амер. (жидкости)", "Объем: кварта англ. имперская"}},
      {"ton", "", Pick::Everyday, {"Вес: тонна", "Вес: тонна амер.", "Вес: тонна англ."}},
      {"barrel", "", Pick::Unique, {"Объем: баррель амер. для нефти и пр. жидкостей"}},
      {"bushel", "", Pick::Everyday, {"Объем: бушель амер.", "Объем: бушель англ."}},
      {"calorie", "", Pick::Unique, {"Энергия: калория  международная"}},
      {"cal", "Энергия", Pick::Everyday, {"Энергия: калория  международная"}},
      {"BTU", "", Pick::Everyday, {"Энергия: Британская Тепловая Единица международная"}},
      {"light year", "", Pick::Unique, {"Длина: световой год"}},
      {"ly", "", Pick::Everyday, {"Длина: световой год", "Длина: ли вьетнамское"}},
      {"mile", "", Pick::Unique, {"Длина: миля уставная "}},
      {"миля", "", Pick::Everyday, {"Длина: миля уставная ", "Длина: миля морская международная"}},
      {"дм", "", Pick::Everyday, {"Длина: деци+метр", "Длина: дюйм "}},
      {"л", "", Pick::Everyday, {"Объем: литр", "Объем: литр (до 1964 г.)"}},
      {"мин", "Время", Pick::Everyday, {"Время: минута", "Время: минута звездная"}},
      {"tbsp", "", Pick::Everyday, {"Объем: ложка столовая"}},
      {"point", "Длина", Pick::Everyday, {"Длина: пункт"}},
      {"gal",
       "Объем",
       Pick::Everyday,
       {"Объем: галлон амер. для жидкостей", "Объем: галлон англ. имперский"}},
      // Several measures and none of them everyday: nothing is taken.
      {"line", "", Pick::Ambiguous, {}},
      {"qr", "", Pick::Ambiguous, {}},
      {"фут римский.", "", Pick::Unique, {"Длина: фут римский."}},
      // Unknown words give nothing, never a near-looking guess.
      {"meterz", "", Pick::Unknown, {}},
      {"pintt", "", Pick::Unknown, {}},
      {"ftt", "", Pick::Unknown, {}},
  };
  for (const RankCase& c : cases) {
    // An empty name becomes a null pointer, which lets Read look through all quantities.
    const QuantityEntry* within = *c.within != '\0' ? catalogue_->FindQuantity(c.within) : nullptr;
    const NameReading r = names_->Read(c.typed, within);
    EXPECT_EQ(r.pick, c.pick) << c.typed << ": " << ::testing::PrintToString(Texts(r));
    const std::vector<std::string> got = Texts(r);
    // Guards the iterator arithmetic on the next line: a shorter result would make begin() + size
    // run past the end.
    ASSERT_GE(got.size(), c.first.size()) << c.typed;
    EXPECT_EQ(std::vector<std::string>(got.begin(), got.begin() + static_cast<long>(c.first.size())), c.first)
        << c.typed;
  }
}

struct PairCase {
  const char* from;
  const char* to;
  std::vector<std::string> readings;  // per quantity: "from -> to" of the first readings
};

// The other side narrows: a name is read within the quantity the other found.
TEST_F(ReaderTest, TheOtherSideNarrowsTheReading) {
  // The same name changes its meaning with its partner: "g" is the gram beside "kg" but the
  // free-fall acceleration beside "m/s²", and "pt" is the point beside "mm" but the pint beside
  // "ml". "m" and "g" share no quantity, so that pair has no reading at all.
  const PairCase cases[] = {
      {"kg", "g", {"Вес: килограмм -> Вес: грамм"}},
      {"oz", "g", {"Вес: унция -> Вес: грамм"}},
      {"gal", "l", {"Объем: галлон амер. для жидкостей -> Объем: литр"}},
      {"cal", "J", {"Энергия: калория  международная -> Энергия: Джоуль"}},
      {"g", "kg", {"Вес: грамм -> Вес: килограмм"}},
      {"g", "m/s²", {"Ускорение: ускор. свободного падения -> Ускорение: метр/сек^2"}},
      {"pt", "mm", {"Длина: пункт -> Длина: милли+метр"}},
      {"pt", "ml", {"Объем: пинта амер. (для жидкостей) -> Объем: миллилитр"}},
      {"ly", "km", {"Длина: световой год -> Длина: кило+метр"}},
      {"parsec", "ly", {"Длина: парсек -> Длина: световой год"}},
      {"дм", "м", {"Длина: деци+метр -> Длина: метр"}},
      {"дм3", "л", {"Объем: деци+метр куб. -> Объем: литр"}},
      {"m", "g", {}},
      {"kg", "m", {}},
  };
  for (const PairCase& c : cases) {
    std::vector<std::string> got;
    for (const PairReading& p : names_->ReadPair(c.from, c.to)) {
      // Both lists must be filled before front() is called on them. A pair reading with an empty
      // side would also be wrong in itself, as a quantity counts only if both sides read there.
      ASSERT_FALSE(p.from.candidates.empty());
      ASSERT_FALSE(p.to.candidates.empty());
      got.push_back(Text(p.from.candidates.front()) + " -> " + Text(p.to.candidates.front()));
    }
    // Compares the whole list, so a pair that reads in one more quantity than expected fails as
    // well.
    EXPECT_EQ(got, c.readings) << c.from << " -> " << c.to;
  }
}

// Each side of a pair reads in each quantity as the name alone reads within
// it: the quantities are those where either name is found, in order, and a
// quantity stays when both sides read there.
TEST_F(ReaderTest, APairReadsEachSideAsItReadsWithinTheQuantity) {
  // Chosen to differ in kind: names found in several quantities, symbols whose case matters, a
  // name of two words, and "попугай", which is found nowhere. Each is paired with each, itself
  // included, which makes 25 × 25 = 625 pairs.
  const char* const names[] = {"g",   "pt",  "сотка", "мин",   "in",   "km",     "КВТ", "pint", "ton",
                               "м",   "дм",  "cal",   "ft",    "°",    "градус", "ly",  "Мм",   "попугай",
                               "мил", "кгс", "бар",   "sq ft", "m/s²", "ml",     "J"};
  // Puts the pick and all candidates in order into one string, so that equal strings mean equal
  // decisions and not just the same first candidate.
  auto show = [](const NameReading& r) {
    std::string out = std::to_string(static_cast<int>(r.pick));
    for (const std::string& t : Texts(r)) out += " | " + t;
    return out;
  };
  for (const char* from : names) {
    for (const char* to : names) {
      std::vector<std::string> expected;
      std::vector<const QuantityEntry*> quantities;
      // Collects the quantities of the left name first, then those the right name adds, each once
      // at its first appearance. The order is part of the expectation, because the lists are
      // compared element by element.
      for (const char* side : {from, to}) {
        for (const NameCandidate& c : names_->Index().Resolve(side).candidates) {
          if (std::find(quantities.begin(), quantities.end(), c.quantity) == quantities.end())
            quantities.push_back(c.quantity);
        }
      }
      for (const QuantityEntry* q : quantities) {
        // The expected side is worked out the slow way, by reading each name alone within each
        // quantity. ReadPair may take any shorter way as long as it ends at the same result.
        const NameReading f = names_->Read(from, q);
        const NameReading t = names_->Read(to, q);
        // Only Unknown drops a quantity. An ambiguous side stays, so that its candidates can still
        // be shown.
        if (f.pick != Pick::Unknown && t.pick != Pick::Unknown)
          expected.push_back(q->name + ": " + show(f) + " -> " + show(t));
      }
      std::vector<std::string> got;
      for (const PairReading& p : names_->ReadPair(from, to))
        got.push_back(p.quantity->name + ": " + show(p.from) + " -> " + show(p.to));
      EXPECT_EQ(got, expected) << from << " -> " << to;
    }
  }
}

TEST(ReadPrefixTest, LabelsSymbolsAndTheLatinMicro) {
  // Case decides between prefixes: "M" is 4 and "m" is 11, in Latin and in Cyrillic letters alike.
  // The two micro signs look the same but are different characters, the micro sign and the Greek
  // letter, and both give 12, as does "u". An empty text, "-" and "нет" mean no prefix, which is 8
  // and not a failure.
  const std::pair<const char*, int> cases[] = {
      {"k", 5},   {"кило", 5},   {"Кило", 5}, {"kilo", 5}, {"к", 5},   {"M", 4},
      {"М", 4},   {"m", 11},     {"м", 11},   {"u", 12},   {"µ", 12},  {"μ", 12},
      {"мк", 12}, {"micro", 12}, {"", 8},     {"-", 8},    {"нет", 8},
  };
  for (const auto& [text, prefix] : cases) {
    const std::optional<int> got = ReadPrefix(text);
    // Separates "not a prefix" from the valid answer 8 and protects the dereference that follows.
    ASSERT_TRUE(got.has_value()) << text;
    EXPECT_EQ(*got, prefix) << text;
  }
  // A prefix must be the entire text: "килограмм" begins with one and is refused. "K" is refused
  // too, although "k" and "Кило" are accepted.
  for (const char* bad : {"x", "kk", "килограмм", "K"}) EXPECT_FALSE(ReadPrefix(bad).has_value()) << bad;
}

struct ValueCase {
  const char* typed;
  CommaRule rule;
  // Orders the two readings of a text like "1,000" when the rule allows both; it does not add or
  // remove a reading.
  bool decimalFirst;
  std::vector<std::string> texts;  // the readings' field texts, best first
};

TEST(ReadValueTest, ValuesPeopleWrite) {
  constexpr CommaRule kEither = CommaRule::DecimalOrThousands;
  constexpr CommaRule kDecimal = CommaRule::Decimal;
  // A single comma before exactly three digits is the only case with two readings: "1,000" is 1000
  // or 1.000. Four digits after it ("1,0000") leave only the decimal, two groups ("12,345,678")
  // only the thousands, and a later point ("1,000.5") settles it as well. Blanks group digits only
  // by threes, so "1 00" is no value. Fractions become decimals, 1/3 with fifteen digits. The
  // literals with \xa0 and \xaf are split so that the zeros do not join the escape.
  const ValueCase cases[] = {
      {"5", kDecimal, false, {"5"}},
      {"1,5", kDecimal, false, {"1.5"}},
      {"-40", kDecimal, false, {"-40"}},
      {"1e3", kDecimal, false, {"1e3"}},
      {"1/2", kDecimal, false, {"0.5"}},
      {"3/4", kDecimal, false, {"0.75"}},
      {"1/3", kDecimal, false, {"0.333333333333333"}},
      {"1 1/2", kDecimal, false, {"1.5"}},
      {"½", kDecimal, false, {"0.5"}},
      {"¼", kDecimal, false, {"0.25"}},
      {"1½", kDecimal, false, {"1.5"}},
      {"2 ¾", kDecimal, false, {"2.75"}},
      {"-1/2", kDecimal, false, {"-0.5"}},
      {"1 000", kDecimal, false, {"1000"}},
      {"1\xc2\xa0"
       "000",
       kDecimal,
       false,
       {"1000"}},
      {"1\xe2\x80\xaf"
       "000 000",
       kDecimal,
       false,
       {"1000000"}},
      {"12 345,5", kDecimal, false, {"12345.5"}},
      {"1,000", kEither, false, {"1000", "1.000"}},
      {"1,000", kEither, true, {"1.000", "1000"}},
      {"1,000", kDecimal, false, {"1.000"}},
      {"12,345,678", kEither, false, {"12345678"}},
      {"1,000.5", kEither, false, {"1000.5"}},
      {"1,5", kEither, false, {"1.5"}},
      {"1,0000", kEither, false, {"1.0000"}},
      // Not values.
      {"1/0", kDecimal, false, {}},
      {"1 00", kDecimal, false, {}},
      {"1 2 3", kDecimal, false, {}},
      {"1,2,3", kEither, false, {}},
      {"abc", kDecimal, false, {}},
      {"1 ½ ½", kDecimal, false, {}},
      {"1e999", kDecimal, false, {}},
      {"", kDecimal, false, {}},
  };
  for (const ValueCase& c : cases) {
    std::vector<std::string> got;
    // The field texts are compared, not the numbers, since "1.000" and "1" are the same number but
    // not the same text.
    for (const ValueReading& v : ReadValue(c.typed, c.rule, c.decimalFirst)) got.push_back(v.text);
    EXPECT_EQ(got, c.texts) << c.typed;
  }
}

struct ShapeCase {
  const char* typed;
  // An empty text means that no shape at all is expected.
  std::string first;  // the first shape: "value name | value name -> to"
};

// The words around a conversion and values glued to their measures.
TEST(ShapesTest, ConnectorsVerbsAndGluedValues) {
  // Shapes only cuts the words and does not look them up: values stay as typed ("1 000", "1½") and
  // so do case forms ("футах"). Connectors, a leading verb and a final question mark disappear,
  // whether the mark is glued on or stands alone. In "5 ft 11 in to cm" the first "in" is a
  // measure and the "to" is the connector, while "5km in mi" uses "in" as the connector. "m2 to
  // ft2" has no value, and the 2 glued to the m does not become one.
  const ShapeCase cases[] = {
      {"5km in mi", "5 km -> mi"},
      {"10кг в фунтах", "10 кг -> фунтах"},
      {"5'11\" in cm", "5 ' | 11 \" -> cm"},
      {"5′11″ to cm", "5 ′ | 11 ″ -> cm"},
      {"5 ft 11 in to cm", "5 ft | 11 in -> cm"},
      {"1 h 30 min in min", "1 h | 30 min -> min"},
      {"2 lb 3 oz в г", "2 lb | 3 oz -> г"},
      {"1 м 20 см", "1 м | 20 см"},
      {"1 → 2", ""},
      {"1 km → mi", "1 km -> mi"},
      {"1 km -> mi", "1 km -> mi"},
      {"1 km = mi", "1 km -> mi"},
      {"1 km into mi", "1 km -> mi"},
      {"1 km as mi", "1 km -> mi"},
      {"1 км во фут", "1 км -> фут"},
      {"convert 5 km to mi", "5 km -> mi"},
      {"Convert 5 km to mi?", "5 km -> mi"},
      {"перевести 5 км в мили", "5 км -> мили"},
      {"5 km to mi ?", "5 km -> mi"},
      {"1 000 ft to m", "1 000 ft -> m"},
      {"1 1/2 mile in m", "1 1/2 mile -> m"},
      {"½ cup", "½ cup"},
      {"1½ cup в мл", "1½ cup -> мл"},
      {"m2 to ft2", ""},
      {"hello", ""},
  };
  for (const ShapeCase& c : cases) {
    const std::vector<Shape> shapes = Shapes(Tokenize(c.typed));
    std::string got;
    // Writes the first shape in the notation of the table. Later shapes are left unchecked here,
    // and no shape at all leaves the text empty.
    if (!shapes.empty()) {
      // An empty got marks the first part, so the bar goes between parts and not in front of them.
      for (const Part& p : shapes[0].parts) got += (got.empty() ? "" : " | ") + p.value + " " + p.name;
      if (!shapes[0].to.empty()) got += " -> " + shapes[0].to;
    }
    EXPECT_EQ(got, c.first) << c.typed;
  }
  // A long paste is no conversion, and is not cut every way.
  std::string paste = "1";
  // Every " 1 м" could be one more part of a sum, so this is a hundred thousand parts with very
  // many ways to cut them. The test also guards the running time: trying them all would not finish
  // in reasonable time.
  for (int i = 0; i < 100000; ++i) paste += " 1 м";
  EXPECT_TRUE(Shapes(Tokenize(paste)).empty());
  for (const char* word : {"в", "во", "in", "to", "->", "→", "=", "into", "as", "IN", "В"})
    EXPECT_TRUE(IsConnector(word)) << word;
  // "на" is a Russian preposition too but does not link a conversion, and "=>" is not taken for
  // "->" or "=".
  for (const char* word : {"на", "ft", "-", "=>"}) EXPECT_FALSE(IsConnector(word)) << word;
}

struct PartsCase {
  const char* typed;
  std::string reading;  // "quantity: value measure"
};

TEST_F(ReaderTest, SumsOfPartsAddUpInTheLastPartsMeasure) {
  // Each part is converted to the measure of the last one and added: 5 × 12 + 11 = 71 inches, 60 +
  // 30 = 90 minutes, 2 × 16 + 3 = 35 ounces, 100 + 20 = 120 centimetres, 30 × 60 + 15 = 1815 arc
  // minutes. The last part's prefix is kept, hence "санти+метр". Parts of different quantities,
  // such as a length and a weight, give no reading.
  const PartsCase cases[] = {
      {"5'11\"", "Длина: 71 дюйм "},
      {"5 ft 11 in", "Длина: 71 дюйм "},
      {"1 h 30 min", "Время: 90 минута"},
      {"2 lb 3 oz", "Вес: 35 унция"},
      {"1 м 20 см", "Длина: 120 санти+метр"},
      {"30° 15′", "Угол: 1815 минута угл."},
      {"1 km 1 kg", ""},
      {"1 °C 5 K", ""},  // temperatures do not add up
  };
  for (const PartsCase& c : cases) {
    const std::vector<Shape> shapes = Shapes(Tokenize(c.typed));
    ASSERT_FALSE(shapes.empty()) << c.typed;
    // Takes the parts of the last shape, where ShapesTest looks at the first. The comma rule is
    // the plain decimal one, and none of these values has a comma.
    const std::vector<PartsReading> r = ReadParts(*names_, shapes.back().parts, CommaRule::Decimal, false);
    std::string got;
    if (!r.empty()) {
      const std::string measure = Text(r.front().measure);
      // Text() gives "quantity: measure". Cutting after the ": " leaves the measure, so that the
      // value can be put between the two.
      got = r.front().quantity->name + ": " + r.front().value.text + " " +
            measure.substr(measure.find(": ") + 2);
    }
    EXPECT_EQ(got, c.reading) << c.typed;
  }
}

TEST(ReadableNumberTest, NumbersAsPeopleAndScriptsReadThem) {
  // The field's own notation ends whole numbers in a point and pads exponents to three digits. The
  // readable form drops a point with nothing after it and shortens the exponent, but never below
  // two digits: "1.e-007" becomes "1e-07", and "e+100" stays.
  const std::pair<const char*, const char*> cases[] = {
      {"144.", "144"},
      {"0.001", "0.001"},
      {"1066.8", "1066.8"},
      {"9.460730473e+012", "9.460730473e+12"},
      {"1.e-007", "1e-07"},
      {"1.e+020", "1e+20"},
      {"-1.5e+100", "-1.5e+100"},
      {"0.", "0"},
      {"-40.", "-40"},
      {"12.5", "12.5"},
  };
  for (const auto& [field, readable] : cases) EXPECT_EQ(ReadableNumber(field), readable) << field;
}

// What a script reads is the field's number read and written back with the
// field's significant digits, as "%.*g" writes it. Most texts are given back
// without that detour: this holds the two ways equal, over the texts results
// have at every number of digits and magnitude, and over texts by hand.
TEST(ReadableNumberTest, ANumberTextIsWhatReadingItBackGives) {
  // The reference that ReadableNumber is measured against: it parses the text and prints the
  // number again with as many significant digits as the text had. Texts that are no number come
  // back as "unreadable", which the loop at the end uses to skip them.
  auto readBack = [](const std::string& text) {
    int digits = 0;
    bool significant = false;
    // Counts digits from the first one that is not zero and stops before the exponent. "0.0301"
    // has 3 and "-12.50" has 4: leading zeros do not count, trailing ones do.
    for (const char c : text.substr(0, text.find_first_of("eE"))) {
      significant = significant || (c >= '1' && c <= '9');
      if (significant && c >= '0' && c <= '9') ++digits;
    }
    double value = 0.0;
    // std::from_chars takes a minus sign but not a plus, so a leading plus is stepped over.
    const char* first = text.data() + (text.front() == '+' ? 1 : 0);
    const auto read = std::from_chars(first, text.data() + text.size(), value);
    // Both conditions are needed. "1.2.3" parses without an error as 1.2 and is found out only
    // because the end of the text was not reached.
    if (read.ec != std::errc() || read.ptr != text.data() + text.size()) return std::string("unreadable");
    // Zero is answered here, so "-0" and "-0.000" give "0" without the sign that to_chars would
    // write for a negative zero.
    if (value == 0.0) return std::string("0");
    char buf[64];
    const auto written =
        std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, std::max(digits, 1));
    // std::to_chars writes no terminating zero, so the string is built up to the end pointer it
    // returns.
    return std::string(buf, written.ptr);
  };
  std::vector<std::string> texts = {"0",
                                    "-0",
                                    "+0.",
                                    "-0.000",
                                    "5.",
                                    "+5",
                                    "-12.50",
                                    "144.",
                                    "0.0301",
                                    "0.0001234",
                                    "0.00001234",
                                    "0.000012",
                                    "1500.",
                                    "999999999999999",
                                    "9999999999999999",
                                    "123456789012345.6",
                                    "0.123456789012345",
                                    "0.1234567890123456",
                                    "2.675",
                                    "00.5",
                                    "007",
                                    "1.2.3",
                                    "1e5",
                                    "1.e-007",
                                    "5.e-003",
                                    "-1.5e+100",
                                    "9.460730473e+012",
                                    "1.5E+3",
                                    "0.0e+000",
                                    "12.5e-3",
                                    "1e+300",
                                    "1e-300",
                                    "1e+308",
                                    "2e-310",
                                    "1.7976931348623157e+308",
                                    "1e",
                                    "1e+",
                                    "e5",
                                    "1.5e+0012",
                                    ".5",
                                    "-.5e3"};
  // A fixed seed yields the same texts on every run, so a failure can be repeated.
  std::uint64_t seed = 20270102;
  auto next = [&] {
    // A linear congruential step whose unsigned multiplication wraps around, as it is meant to.
    // The shift keeps the upper 53 bits, as many as a double holds exactly.
    seed = seed * 6364136223846793005ull + 1442695040888963407ull;
    return seed >> 11;
  };
  for (int digits = 1; digits <= 17; ++digits) {
    for (int i = 0; i < 400; ++i) {
      // The divisor is 2 to the 53rd, which puts the mantissa at 0 or above and below 1.
      const double mantissa = static_cast<double>(next()) / 9007199254740992.0;
      // The sign alternates with i, and the power of ten runs from -20 to 19, so both plain and
      // exponent notation occur at each number of digits.
      const double value =
          (i % 2 == 0 ? 1 : -1) * mantissa * std::pow(10.0, static_cast<int>(next() % 40) - 20);
      // Every fiftieth value is rounded to a whole number first, because random fractions would
      // hardly ever give a text without decimals.
      const std::string text = FormatSignificant(i % 50 == 0 ? std::round(value) : value, digits);
      texts.push_back(text);
      // Appended zeros test trailing digits that carry nothing. Behind an exponent they change it
      // instead: "e+12" turns into "e+1200", which no double holds, and such a text is then
      // skipped.
      texts.push_back(text + "00");
    }
  }
  int plain = 0;
  for (const std::string& text : texts) {
    // Only texts that are numbers have a reference to compare with. The character check comes
    // first and keeps words such as "inf" or "nan" out, which from_chars would accept.
    if (text.find_first_not_of("+-.0123456789eE") != std::string::npos || readBack(text) == "unreadable")
      continue;
    ++plain;
    EXPECT_EQ(ReadableNumber(text), readBack(text)) << text;
  }
  // Without this the test could pass by skipping everything. The generator adds 17 × 400 × 2 =
  // 13600 texts, which leaves room for the skipped ones.
  EXPECT_GT(plain, 8000);  // most of the texts above are numbers a double holds
}

// The tables are constant data about the built-in catalogue: every row must
// name what it means, or the name it adds finds nothing.
TEST_F(ReaderTest, EveryRowOfTheNameTablesNamesABuiltInMeasure) {
  for (const ExtraName& x : ExtraNames()) {
    const QuantityEntry* q = catalogue_->FindQuantity(x.quantity);
    // The next line dereferences the quantity, so a row that names none ends the test and is
    // reported by its text.
    ASSERT_NE(q, nullptr) << x.quantity;
    // Looks the measure up by the name as the catalogue writes it, within the row's own quantity,
    // so a row with a right measure under a wrong quantity is found out too.
    const MeasureEntry* m = Catalogue::FindMeasure(*q, x.measure);
    ASSERT_NE(m, nullptr) << x.quantity << ": «" << x.measure << "»";
    // A prefix is allowed only on a measure that takes prefixes; otherwise the added name would
    // stand for a combination the catalogue does not offer.
    EXPECT_TRUE(x.prefix == kNoPrefix || m->prefixable != 0) << x.text;
    EXPECT_TRUE(x.form >= 0 && x.form <= 3) << x.text;
    EXPECT_EQ(NormalizeBlanks(x.text), x.text) << "the index takes the texts as written";
  }
  // The ranking table goes through the same lookups. It adds no names, but a row that matched no
  // measure would silently rank nothing.
  for (const EverydayMeasure& e : EverydayMeasures()) {
    const QuantityEntry* q = catalogue_->FindQuantity(e.quantity);
    ASSERT_NE(q, nullptr) << e.quantity;
    const MeasureEntry* m = Catalogue::FindMeasure(*q, e.measure);
    ASSERT_NE(m, nullptr) << e.quantity << ": «" << e.measure << "»";
    EXPECT_TRUE(e.prefix == kNoPrefix || m->prefixable != 0) << e.measure;
  }
}

}  // namespace
}  // namespace measure::reader
