// SPDX-License-Identifier: GPL-3.0-or-later
#include "convert/convert.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <ostream>
#include <utility>
#include <vector>

#include "fixture.h"

namespace measure {
namespace {

using test::EngineFixture;

// One conversion as the window runs it, prefixes chosen by the caller.
struct Case {
  const char* label;
  QuantityEntry EngineFixture::*quantity;
  const char* from;
  const char* to;
  const char* typed;
  const char* shown;
  WarningCode warning = WarningCode::None;
  int fromPrefix = kNoPrefix;
  int toPrefix = kNoPrefix;
  int digits = 10;
};
void PrintTo(const Case& c, std::ostream* os) { *os << c.label; }

class ConvertKindsTest : public ::testing::TestWithParam<Case>, public EngineFixture {};

TEST_P(ConvertKindsTest, ShowsTheConvertedText) {
  const Case& c = GetParam();
  ConversionContext context = Context(this->*c.quantity, c.from, c.to);
  context.upperPrefix = c.fromPrefix;
  context.lowerPrefix = c.toPrefix;
  context.digits = c.digits;
  const ConversionOutcome out = Convert(context, c.typed);
  ASSERT_TRUE(out.produced);
  EXPECT_EQ(out.text, c.shown);
  EXPECT_EQ(out.warning, c.warning);
  EXPECT_EQ(out.targetPrefix, c.toPrefix);
}

constexpr int kKilo = 5;
constexpr int kCenti = 10;

INSTANTIATE_TEST_SUITE_P(
    EveryKind, ConvertKindsTest,
    ::testing::Values(
        Case{"simple", &EngineFixture::length, "метр", "фут", "1", "3.280839895"},
        Case{"simple to centi", &EngineFixture::length, "метр", "метр", "2", "200.", WarningCode::None,
             kNoPrefix, kCenti},
        Case{"comma ends the number", &EngineFixture::length, "метр", "метр", "1,5", "1."},
        Case{"exponent d", &EngineFixture::length, "метр", "метр", "2d3", "2000."},
        Case{"text reads as zero", &EngineFixture::length, "метр", "фут", "abc", "0."},
        // a conversion reads the first 59 characters of the field: the 60th digit is not read
        Case{"read limit", &EngineFixture::length, "метр", "метр",
             "100000000000000000000000000000000000000000000000000000000000", "1.e+058"},
        Case{"precision 3", &EngineFixture::length, "метр", "метр", "1234.5", "1.23e+003", WarningCode::None,
             kNoPrefix, kNoPrefix, 3},
        Case{"volume prefix cubed", &EngineFixture::volume, "метр куб.", "метр куб.", "1", "1000000000",
             WarningCode::None, kKilo},
        Case{"volume prefix cubed, 9 digits", &EngineFixture::volume, "метр куб.", "метр куб.", "1",
             "1.e+009", WarningCode::None, kKilo, kNoPrefix, 9},
        Case{"area prefix squared", &EngineFixture::area, "метр кв.", "ар", "1", "10000.", WarningCode::None,
             kKilo},
        Case{"speed", &EngineFixture::speed, "скорость света", "метр/с", "0.5", "149896229."},
        Case{"light speed itself", &EngineFixture::speed, "скорость света", "метр/с", "1", "299792458.",
             WarningCode::LightSpeed},
        Case{"just at light speed", &EngineFixture::speed, "метр/с", "метр/с", "299792458", "299792458.",
             WarningCode::LightSpeed},
        Case{"just below light speed", &EngineFixture::speed, "метр/с", "метр/с", "299792457.9",
             "299792457.9"},
        Case{"above light speed through a prefix", &EngineFixture::speed, "метр/с", "метр/с", "300000",
             "300000000.", WarningCode::LightSpeed, kKilo},
        Case{"negative speed never warns", &EngineFixture::speed, "метр/с", "метр/с", "-300000000",
             "-300000000."},
        Case{"ice point in kelvins", &EngineFixture::temperature, "Цельсий", "Кельвин", "0", "273.15"},
        Case{"ice point in Fahrenheit", &EngineFixture::temperature, "Цельсий", "Фаренгейт", "0", "32."},
        Case{"boiling point in Réaumur", &EngineFixture::temperature, "Цельсий", "Реомюр", "100", "80."},
        Case{"absolute zero", &EngineFixture::temperature, "Цельсий", "Кельвин", "-273.15", "0.",
             WarningCode::AbsoluteZero},
        Case{"zero kelvin", &EngineFixture::temperature, "Кельвин", "Цельсий", "0", "-273.15",
             WarningCode::AbsoluteZero},
        Case{"just above absolute zero", &EngineFixture::temperature, "Цельсий", "Кельвин", "-273.14",
             "1.e-002"},
        Case{"decibels to power", &EngineFixture::level, "децибелл", "мощность (раз, мВт)", "0", "1."},
        Case{"decibels to nepers", &EngineFixture::level, "децибелл", "непер", "10", "1.151292546"},
        Case{"decibels to volts", &EngineFixture::level, "децибелл", "Вольт (R=600 ом)", "0", "0.7745966692"},
        Case{"volts to decibels", &EngineFixture::level, "Вольт (R=600 ом)", "децибелл", "1", "2.218487496"},
        Case{"logarithm of zero", &EngineFixture::level, "мощность (раз, мВт)", "децибелл", "0", "-∞",
             WarningCode::Logarithm},
        Case{"logarithm of a negative", &EngineFixture::level, "мощность (раз, мВт)", "децибелл", "-10",
             "10.", WarningCode::Logarithm},
        Case{"voltage ratio", &EngineFixture::level, "напряжение, ток (раз)", "мощность (раз, мВт)", "3",
             "9."},
        Case{"time", &EngineFixture::time, "час", "минута", "1.5", "90."},
        Case{"angle", &EngineFixture::angle, "градус", "радиан", "180", "3.141592654"},
        Case{"unknown kind passes through", &EngineFixture::odd, "a", "b", "7", "7."}));

TEST(ConvertTest, NullLevelsBelongToTheirRows) {
  EngineFixture f;
  ConversionContext c = EngineFixture::Context(f.level, "децибелл", "децибелл");
  c.nullLevel1 = 1;
  c.nullLevel2 = 10;
  EXPECT_EQ(Convert(c, "20").text, "10.");
  c.direction = ConvertDirection::Up;  // the lower row is the source now
  EXPECT_EQ(Convert(c, "20").text, "30.");
}

TEST(ConvertTest, UpwardDirectionReadsTheLowerRow) {
  EngineFixture f;
  ConversionContext c = EngineFixture::Context(f.length, "метр", "фут");
  c.direction = ConvertDirection::Up;
  EXPECT_EQ(Convert(c, "1").text, "0.3048");
}

TEST(ConvertTest, MissingMeasureProducesNothing) {
  EngineFixture f;
  ConversionContext c = EngineFixture::Context(f.length, "метр", "дюйм");
  EXPECT_FALSE(Convert(c, "1").produced);
  WarningState w;
  EXPECT_FALSE(ConvertValue(c, 1, w).has_value());
}

TEST(ConvertTest, ReadsAtMostFiftyNineCharacters) {
  EngineFixture f;
  ConversionContext c = EngineFixture::Context(f.length, "метр", "метр");
  // 59 digits are read; the sixtieth would make it ten times larger.
  const std::string typed = "1" + std::string(58, '0') + "0";
  EXPECT_EQ(Convert(c, typed).text, "1.e+058");
}

struct AutoCase {
  const char* typed;
  const char* shown;
  int prefix;
};
void PrintTo(const AutoCase& c, std::ostream* os) { *os << c.typed; }

class AutoPrefixTest : public ::testing::TestWithParam<AutoCase>, public EngineFixture {};

TEST_P(AutoPrefixTest, ChoosesTheLargestPrefixWithAPlainText) {
  ConversionContext c = Context(length, "метр", "метр");
  c.autoPrefix = true;
  const ConversionOutcome out = Convert(c, GetParam().typed);
  EXPECT_EQ(out.text, GetParam().shown);
  EXPECT_EQ(out.targetPrefix, GetParam().prefix);
}

INSTANTIATE_TEST_SUITE_P(
    Metres, AutoPrefixTest,
    ::testing::Values(AutoCase{"1234.5", "1.2345", 5}, AutoCase{"0.002", "2.", 11}, AutoCase{"1", "1.", 8},
                      AutoCase{"5e20", "500.", 0}, AutoCase{"3e-12", "3.", 14},
                      // a negative value never reaches 1: атто, then no prefix once that needs an exponent
                      AutoCase{"-5", "-5.", 8}, AutoCase{"0", "0.", 16}, AutoCase{"1e-25", "1.e-025", 8},
                      // infinite with атто only: shown with no prefix, where it is a number
                      AutoCase{"1e291", "1.e+291", 8}, AutoCase{"-1e300", "-1.e+300", 8},
                      AutoCase{"1.7e308", "1.7e+308", 8}, AutoCase{"-0", "0.", 16}));

TEST(AutoPrefixTest, AnInfiniteResultCarriesNoPrefix) {
  EngineFixture f;
  ConversionContext c = EngineFixture::Context(f.length, "метр", "метр");
  c.autoPrefix = true;
  c.upperPrefix = 0;  // Экса: beyond the double range in metres
  for (const char* typed : {"1e300", "-1e300"}) {
    const ConversionOutcome out = Convert(c, typed);
    EXPECT_EQ(out.text, typed[0] == '-' ? "-∞" : "∞") << typed;
    EXPECT_EQ(out.targetPrefix, kNoPrefix) << typed;
  }
}

TEST(AutoPrefixTest, UnprefixableTargetShowsThePlainConversion) {
  EngineFixture f;
  ConversionContext c = EngineFixture::Context(f.length, "метр", "фут");
  c.autoPrefix = true;
  const ConversionOutcome out = Convert(c, "1234.5");
  EXPECT_EQ(out.text, "4050.19685");
  EXPECT_EQ(out.targetPrefix, 0);  // the hidden list stops where the loop stopped
  EXPECT_EQ(Convert(c, "1e-30").targetPrefix, kNoPrefix);
  EXPECT_EQ(Convert(c, "0.1").targetPrefix, kPrefixCount - 1);
}

TEST(AutoPrefixTest, SourcePrefixStillApplies) {
  EngineFixture f;
  ConversionContext c = EngineFixture::Context(f.weight, "грамм", "грамм");
  c.autoPrefix = true;
  c.upperPrefix = 5;  // kilograms in
  const ConversionOutcome out = Convert(c, "2.5");
  EXPECT_EQ(out.text, "2.5");
  EXPECT_EQ(out.targetPrefix, 5);
}

// The catalogue's own level measures: every target that takes a logarithm or
// a root of the power.
class BuiltInLevelTest : public ::testing::Test {
 public:
  static const Catalogue& Data() {
    static const Catalogue catalogue = Catalogue::BuiltIn();
    return catalogue;
  }
  static ConversionOutcome Run(const char* from, const char* to, const char* typed, double null1 = 1,
                               double null2 = 1) {
    ConversionContext c;
    c.quantity = Data().FindQuantity("Уровень");
    c.upperMeasure = from;
    c.lowerMeasure = to;
    c.nullLevel1 = null1;
    c.nullLevel2 = null2;
    return Convert(c, typed);
  }
};

struct LevelCase {
  const char* from;
  const char* typed;
  double null1;
  double null2;
  const char* sameAs;  // the typed value of the same conversion, nothing wrong with it
};

TEST_F(BuiltInLevelTest, APowerOfZeroOrLessWarnsAndConvertsItsAbsoluteValue) {
  const char* power = "мощность (раз, мВт)";
  const LevelCase table[] = {
      {power, "-10", 1, 1, "10"},
      {power, "-0.5", 1, 1, "0.5"},
      {power, "-1e300", 1, 1, "1e300"},
      // a negative null level makes the power of a level negative
      {"децибелл", "10", -1, 1, "10"},
      {"непер", "-2", -3, 1, "-2"},
  };
  const char* targets[] = {"децибелл",         "непер",           "напряжение, ток (раз)", "Вольт (R=600 ом)",
                           "Вольт (R=135 ом)", "Вольт (R=100 ом)"};
  for (const LevelCase& c : table) {
    for (const char* to : targets) {
      const ConversionOutcome wrong = Run(c.from, to, c.typed, c.null1, c.null2);
      const ConversionOutcome sound = Run(c.from, to, c.sameAs, std::fabs(c.null1), c.null2);
      EXPECT_EQ(wrong.warning, WarningCode::Logarithm) << c.typed << " " << c.from << " -> " << to;
      EXPECT_EQ(sound.warning, WarningCode::None) << c.sameAs << " " << c.from << " -> " << to;
      EXPECT_EQ(wrong.text, sound.text) << c.typed << " " << c.from << " -> " << to;
    }
  }
}

TEST_F(BuiltInLevelTest, ZeroPowerAndNullLevels) {
  struct Row {
    const char* from;
    const char* to;
    const char* typed;
    double null1;
    double null2;
    const char* shown;
    WarningCode warning;
  };
  const char* power = "мощность (раз, мВт)";
  const Row table[] = {
      // a logarithm of 0 is minus infinity; a root of 0 is 0, nothing wrong
      {power, "децибелл", "0", 1, 1, "-∞", WarningCode::Logarithm},
      {power, "непер", "0", 1, 1, "-∞", WarningCode::Logarithm},
      {power, "Вольт (R=600 ом)", "0", 1, 1, "0.", WarningCode::None},
      {power, "напряжение, ток (раз)", "0", 1, 1, "0.", WarningCode::None},
      // the null level of the target divides: 0 or less is a logarithm of no number
      {power, "децибелл", "10", 1, -1, "10.", WarningCode::Logarithm},
      {power, "децибелл", "10", 1, 0, "∞", WarningCode::Overflow},
      {power, "децибелл", "0", 1, 0, "-∞", WarningCode::Logarithm},
      // a null level of 0 is no power, however high the level
      {"децибелл", "Вольт (R=600 ом)", "1e308", 0, 1, "0.", WarningCode::None},
      {"непер", "децибелл", "1e308", 0, 1, "-∞", WarningCode::Logarithm},
      {"децибелл", "децибелл", "1e308", 1, 1, "∞", WarningCode::Overflow},
  };
  for (const Row& c : table) {
    const ConversionOutcome out = Run(c.from, c.to, c.typed, c.null1, c.null2);
    EXPECT_EQ(out.text, c.shown) << c.typed << " " << c.from << " -> " << c.to;
    EXPECT_EQ(out.warning, c.warning) << c.typed << " " << c.from << " -> " << c.to;
  }
}

// Every measure of the catalogue that is no plain unit, with the form it
// carries and a conversion into it that shows the form means what its name
// says: a form on the wrong row, or two level types swapped with their codes,
// would pass the tables' own checks but not this.
TEST_F(BuiltInLevelTest, EachMeasureThatIsNoPlainUnitConvertsByItsForm) {
  struct Row {
    const char* quantity;
    const char* measure;
    MeasureForm form;
    LevelType levelType;
    const char* from;
    const char* typed;
    const char* shown;
  };
  const char* power = "мощность (раз, мВт)";
  const LevelType none = MeasureEntry{}.levelType;
  const Row table[] = {
      {"Угол", "градус, минута, секунда. (шкала)", MeasureForm::Degrees, none, "радиан", "1", "57.17448062"},
      {"Время", "час, минута, секунда. (шкала)", MeasureForm::Hours, none, "секунда", "3661", "1.0101"},
      {"Длина", "фут, дюйм. (шкала)", MeasureForm::FeetInches, none, "метр", "1", "3.033700787"},
      {"Вес", "фунт, унция. (шкала)", MeasureForm::PoundsOunces, none, "килограмм", "0.45359237", "1."},
      // 4 mW in each scale
      {"Уровень", "децибелл", MeasureForm::Level, LevelType::Decibel, power, "4", "6.020599913"},
      {"Уровень", "непер", MeasureForm::Level, LevelType::Neper, power, "4", "0.6931471806"},
      {"Уровень", "напряжение, ток (раз)", MeasureForm::Level, LevelType::AmplitudeRatio, power, "4", "2."},
      {"Уровень", power, MeasureForm::Level, LevelType::PowerRatio, power, "4", "4."},
      {"Уровень", "Вольт (R=600 ом)", MeasureForm::Level, LevelType::Volts600, power, "4", "1.549193338"},
      {"Уровень", "Вольт (R=135 ом)", MeasureForm::Level, LevelType::Volts135, power, "4", "0.7348469228"},
      {"Уровень", "Вольт (R=100 ом)", MeasureForm::Level, LevelType::Volts100, power, "4", "0.632455532"},
  };
  for (const Row& r : table) {
    SCOPED_TRACE(r.measure);
    const QuantityEntry* q = Data().FindQuantity(r.quantity);
    ASSERT_NE(q, nullptr);
    const MeasureEntry* m = Catalogue::FindMeasure(*q, r.measure);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->form, r.form);
    EXPECT_EQ(m->levelType, r.levelType);
    ConversionContext c;
    c.quantity = q;
    c.upperMeasure = r.from;
    c.lowerMeasure = r.measure;
    const ConversionOutcome out = Convert(c, r.typed);
    EXPECT_EQ(out.text, r.shown);
    EXPECT_EQ(out.warning, WarningCode::None);
  }
  // Every other measure is linear.
  std::size_t special = 0;
  for (const QuantityEntry& q : Data().quantities) {
    for (const MeasureEntry& m : q.measures) special += m.form != MeasureForm::Linear ? 1 : 0;
  }
  EXPECT_EQ(special, std::size(table));
}

// Whatever is typed, in whatever row, prefix or null level, a conversion
// writes a number or the infinity: never an undefined value, never the C
// library's "inf", and never an infinity with a prefix.
TEST(NoUndefinedResultTest, EveryQuantityAndExtremeValue) {
  const Catalogue catalogue = Catalogue::BuiltIn();
  const char* values[] = {"0",     "-0",     "1",      "-1",     "-10",      "0.5",  "1e300", "-1e300",
                          "1e999", "-1e999", "1e-300", "5e-324", "359.5959", "1.16", "1.12",  "1.6"};
  const double nullLevels[][2] = {{1, 1}, {0, 1}, {1, 0}, {-1, 1}, {1, -1}, {-2, -3}, {0, 0}};
  int conversions = 0;
  int wrong = 0;
  for (const QuantityEntry& q : catalogue.quantities) {
    const MeasureList& m = q.measures;
    // Every measure against the first, the last and any compound form; all
    // pairs where the list is short. Between two linear measures an undefined
    // value could only come from the ends of the list.
    std::vector<std::pair<size_t, size_t>> pairs;
    std::vector<size_t> anchors{0, m.size() - 1};
    for (size_t i = 0; i < m.size(); ++i) {
      if (m[i].factor == 0.0) anchors.push_back(i);
    }
    for (size_t i = 0; i < m.size(); ++i) {
      if (m.size() <= 30) {
        for (size_t j = 0; j < m.size(); ++j) pairs.emplace_back(i, j);
      } else {
        for (size_t a : anchors) {
          pairs.emplace_back(i, a);
          pairs.emplace_back(a, i);
        }
      }
    }
    const bool level = q.kind == ConversionKind::Level;
    for (const auto& [from, to] : pairs) {
      for (const char* typed : values) {
        for (size_t n = 0; n < (level ? std::size(nullLevels) : 1); ++n) {
          for (int variant = 0; variant < 4; ++variant) {
            ConversionContext c;
            c.quantity = &q;
            c.upperMeasure = m[from].name;
            c.lowerMeasure = m[to].name;
            c.upperPrefixable = m[from].prefixable != 0;
            c.lowerPrefixable = m[to].prefixable != 0;
            c.upperPrefix = variant % 2 == 0 ? 0 : kPrefixCount - 1;  // Экса or атто in
            c.autoPrefix = variant < 2;
            c.lowerPrefix = variant == 2 ? 0 : kPrefixCount - 1;
            c.digits = variant % 2 == 0 ? 10 : 1;
            c.nullLevel1 = nullLevels[n][0];
            c.nullLevel2 = nullLevels[n][1];
            const ConversionOutcome out = Convert(c, typed);
            ++conversions;
            const bool infinite = out.text.find("∞") != std::string::npos;
            // An infinity always says why: an overflow, or the logarithm of 0.
            const bool unexplained =
                infinite && out.warning != WarningCode::Overflow && out.warning != WarningCode::Logarithm;
            const bool bad = !out.produced || unexplained || out.text.find("nan") != std::string::npos ||
                             out.text.find("inf") != std::string::npos ||
                             (infinite && c.autoPrefix && out.targetPrefix != kNoPrefix);
            if (bad && ++wrong <= 10) {
              ADD_FAILURE() << q.name << ": " << typed << " " << m[from].name << " -> " << m[to].name
                            << " (variant " << variant << ", null levels " << nullLevels[n][0] << " "
                            << nullLevels[n][1] << "): \"" << out.text << "\" prefix " << out.targetPrefix;
            }
          }
        }
      }
    }
  }
  EXPECT_EQ(wrong, 0);
  EXPECT_GT(conversions, 100000);
}

TEST(WarningsTest, EveryCodeHasItsPresentation) {
  struct Expected {
    WarningCode code;
    const char* word;
    const char* caption;
    int icon;
  };
  const Expected table[] = {
      {WarningCode::LightSpeed, "Предупреждение", "Предупреждение!", 140},
      {WarningCode::AbsoluteZero, "Предупреждение", "Предупреждение!", 138},
      {WarningCode::Logarithm, "Ошибка", "Ошибка!", 141},
      {WarningCode::MinutesSeconds, "Ошибка", "Ошибка!", 142},
      {WarningCode::Inches, "Ошибка", "Ошибка!", 158},
      {WarningCode::Ounces, "Ошибка", "Ошибка!", 157},
  };
  for (const Expected& e : table) {
    const WarningInfo& info = DescribeWarning(e.code);
    EXPECT_EQ(info.menuWord, e.word);
    EXPECT_EQ(info.caption, e.caption);
    EXPECT_EQ(info.icon, e.icon);
    EXPECT_FALSE(info.text.empty());
  }
  EXPECT_NE(DescribeWarning(WarningCode::LightSpeed).text.find("299792458 м/с"), std::string_view::npos);
  // The units of absolute zero in Latin letters with the degree sign (a
  // Cyrillic "С" once stood there), and the example in the accusative.
  const std::string_view zero = DescribeWarning(WarningCode::AbsoluteZero).text;
  EXPECT_NE(zero.find("температуры"), std::string_view::npos) << zero;
  EXPECT_NE(zero.find("−273.15 °C"), std::string_view::npos) << zero;
  EXPECT_NE(zero.find("−459.67 °F"), std::string_view::npos) << zero;
  EXPECT_EQ(zero.find("С"), std::string_view::npos) << zero;
  EXPECT_TRUE(DescribeWarning(WarningCode::Ounces).text.ends_with("1 фунт и 1 унцию"));
  EXPECT_EQ(DescribeWarning(WarningCode::None).icon, 0);
}

}  // namespace
}  // namespace measure
