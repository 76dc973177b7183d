// SPDX-License-Identifier: GPL-3.0-or-later
#include "convert/convert.h"

#include <gtest/gtest.h>

#include "fixture.h"

namespace measure {
namespace {

using testing::EngineFixture;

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
        Case{"logarithm of zero", &EngineFixture::level, "мощность (раз, мВт)", "децибелл", "0", "-inf",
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
                      AutoCase{"-5", "-5.", 8}, AutoCase{"0", "0.", 16}, AutoCase{"1e-25", "1.e-025", 8}));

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
  EXPECT_EQ(DescribeWarning(WarningCode::None).icon, 0);
}

}  // namespace
}  // namespace measure
