// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <ostream>
#include <string>

#include "convert/convert.h"
#include "fixture.h"

namespace measure {
namespace {

using test::EngineFixture;

TEST(FloorTolerantTest, AbsorbsRepresentationErrors) {
  EXPECT_EQ(FloorTolerant(2.9999999999999996), 3);
  EXPECT_EQ(FloorTolerant(2.9999999), 2);
  EXPECT_EQ(FloorTolerant(-1.5), -2);
  EXPECT_EQ(FloorTolerant(4.0), 4);
}

struct Case {
  QuantityEntry EngineFixture::*quantity;
  const char* from;
  const char* to;
  const char* typed;
  const char* shown;
  WarningCode warning = WarningCode::None;
  int fromPrefix = kNoPrefix;
};
void PrintTo(const Case& c, std::ostream* os) {
  *os << c.from << ", " << c.typed << " to " << c.to;
  if (c.fromPrefix != kNoPrefix) *os << ", prefix " << c.fromPrefix;
}

class CompoundFormsTest : public ::testing::TestWithParam<Case>, public EngineFixture {};

TEST_P(CompoundFormsTest, ReadsAndWritesThePackedDigits) {
  const Case& c = GetParam();
  ConversionContext context = Context(this->*c.quantity, c.from, c.to);
  context.upperPrefix = c.fromPrefix;
  const ConversionOutcome out = Convert(context, c.typed);
  EXPECT_EQ(out.text, c.shown) << c.typed << " " << c.from << " -> " << c.to;
  EXPECT_EQ(out.warning, c.warning) << c.typed;
}

constexpr const char* kHours = "час, минута, секунда. (шкала)";
constexpr const char* kDegrees = "градус, минута, секунда. (шкала)";
constexpr const char* kFeet = "фут, дюйм. (шкала)";
constexpr const char* kPounds = "фунт, унция. (шкала)";

INSTANTIATE_TEST_SUITE_P(
    Forms, CompoundFormsTest,
    ::testing::Values(
        Case{&EngineFixture::time, "час", kHours, "1.5", "1.3"},
        Case{&EngineFixture::time, "секунда", kHours, "3661", "1.0101"},
        Case{&EngineFixture::time, "секунда", kHours, "5400", "1.3"},
        Case{&EngineFixture::time, "час", kHours, "-1.5", "1.3"},  // the form has no sign
        Case{&EngineFixture::time, kHours, "секунда", "1.3", "5400."},
        Case{&EngineFixture::time, kHours, "час", "1.3", "1.5"},
        Case{&EngineFixture::time, kHours, "минута", "1.3", "90."},
        Case{&EngineFixture::time, kHours, "секунда", "-1.3", "5400."},
        Case{&EngineFixture::time, kHours, "секунда", "1.03021", "3782.1"},
        Case{&EngineFixture::time, kHours, "секунда", "1.6", "", WarningCode::MinutesSeconds},
        Case{&EngineFixture::time, kHours, "секунда", "1.0061", "", WarningCode::MinutesSeconds},
        Case{&EngineFixture::time, kHours, "секунда", "1.0060", "", WarningCode::MinutesSeconds},
        Case{&EngineFixture::time, kHours, kHours, "1.3", "1.3"},
        Case{&EngineFixture::angle, "радиан", kDegrees, "1", "57.17448062"},
        // 1 radian to the nearest 0.0001": 57.2957795°, which the old rounded
        // degrees-per-radian constant made read back as exactly 1
        Case{&EngineFixture::angle, kDegrees, "радиан", "57.17448062", "0.9999999998"},
        Case{&EngineFixture::length, "метр", kFeet, "1", "3.033700787"},
        Case{&EngineFixture::length, "метр", kFeet, "1.8288", "6."},
        Case{&EngineFixture::length, "метр", kFeet, "-0.4572", "-1.94"},
        Case{&EngineFixture::length, "метр", kFeet, "1", "3280.100787", WarningCode::None, 5},
        Case{&EngineFixture::length, kFeet, "метр", "1.011", "0.33274"},
        Case{&EngineFixture::length, kFeet, "метр", "1.12", "0.6096", WarningCode::Inches},
        Case{&EngineFixture::length, kFeet, "метр", "1.1199", "0.609346"},
        Case{&EngineFixture::weight, "килограмм", kPounds, "0.45359237", "1."},
        Case{&EngineFixture::weight, kPounds, "килограмм", "2.08", "1.133980925"},
        Case{&EngineFixture::weight, kPounds, "килограмм", "1.16", "0.90718474", WarningCode::Ounces},
        Case{&EngineFixture::weight, kPounds, "килограмм", "1.15", "0.8788352169"},
        Case{&EngineFixture::weight, kPounds, kPounds, "2.08", "2.08"}));

// The degrees and hours forms with the catalogue's own angle and time rows.
class BuiltInFormsTest : public ::testing::Test {
 public:
  static const Catalogue& Data() {
    static const Catalogue catalogue = Catalogue::BuiltIn();
    return catalogue;
  }
  static std::string Shown(const char* quantity, std::string_view from, std::string_view to,
                           std::string_view typed, WarningCode* warning = nullptr) {
    ConversionContext c;
    c.quantity = Data().FindQuantity(quantity);
    c.upperMeasure = from;
    c.lowerMeasure = to;
    c.autoPrefix = false;
    const ConversionOutcome out = Convert(c, typed);
    if (warning != nullptr) *warning = out.warning;
    return out.text;
  }
};

// D.MMSS of a whole number of seconds, as typed.
std::string FormText(int seconds) {
  const int whole = seconds / 3600;
  const int minutes = seconds / 60 % 60;
  const int rest = seconds % 60;
  char packed[8];
  std::snprintf(packed, sizeof packed, "%02d%02d", minutes, rest);
  std::string digits = packed;
  while (!digits.empty() && digits.back() == '0') digits.pop_back();
  return std::to_string(whole) + "." + digits;
}

TEST_F(BuiltInFormsTest, WholeAndHalfDegreesShowExactly) {
  int wrong = 0;
  for (int half = 0; half <= 720; ++half) {
    const std::string degrees = FormatSignificant(half / 2.0, 10);
    const std::string form = std::to_string(half / 2) + (half % 2 != 0 ? ".3" : ".");
    const std::string shown = Shown("Угол", "градус", kDegrees, degrees);
    const std::string back = Shown("Угол", kDegrees, "градус", form);
    if ((shown != form || back != degrees) && ++wrong <= 500) {
      ADD_FAILURE() << degrees << " градус -> " << shown << "; " << form << " -> " << back << " градус";
    }
  }
  EXPECT_EQ(wrong, 0);
}

struct FormCase {
  const char* quantity;
  const char* from;
  const char* to;
  const char* typed;
  const char* shown;
};

TEST_F(BuiltInFormsTest, MeasuresAndFormsAreExact) {
  const FormCase table[] = {
      {"Угол", "градус", kDegrees, "30", "30."},
      {"Угол", "градус", kDegrees, "45.5", "45.3"},
      {"Угол", "градус", kDegrees, "90", "90."},
      {"Угол", "градус", kDegrees, "180", "180."},
      {"Угол", kDegrees, "градус", "90", "90."},
      {"Угол", kDegrees, "градус", "45.3", "45.5"},
      {"Угол", "град", "градус", "200", "180."},
      {"Угол", "град", "градус", "400", "360."},
      {"Угол", "град", kDegrees, "50", "45."},
      {"Угол", "радиан", kDegrees, "1", "57.17448062"},
      {"Угол", "радиан", "градус", "3.14159265358979", "180."},
      {"Угол", "минута угл.", "градус", "5400", "90."},
      {"Угол", "секунда угл.", "градус", "324000", "90."},
      {"Угол", "секунда угл.", kDegrees, "3661", "1.0101"},
      {"Угол", "минута метрическая", "град", "100", "1."},
      {"Угол", "секунда метрическая", "град", "1000000", "100."},
      // the digits as typed, not those of the binary value: 128°14' is valid
      {"Угол", kDegrees, "градус", "128.14", "128.2333333"},
      {"Угол", kDegrees, "градус", "359.5959", "359.9997222"},
      // rounded in seconds, never shown as 60 seconds ("10.016")
      {"Угол", "градус", kDegrees, "10.03333333", "10.02"},
      {"Время", "час", kHours, "10.03333333", "10.02"},
      {"Время", "секунда", kHours, "3599.99999", "0.595999999"},
      {"Время", "секунда", kHours, "3599.9999999", "1."},
      {"Время", "секунда", kHours, "479.99999995", "8.e-002"},
      {"Время", kHours, "секунда", "100.2", "361200."},
  };
  for (const FormCase& c : table) {
    EXPECT_EQ(Shown(c.quantity, c.from, c.to, c.typed), c.shown)
        << c.typed << " " << c.from << " -> " << c.to;
  }
}

// Every whole second as a D.MMSS text, to `unit` and back. Below 0.1 in the
// form (0°06') its ten digits say more than the ten digits of the unit's
// value hold: there the text read back is the same second to what those
// digits hold (0.3 microseconds); from 0.1 up it is the very same text.
int WrongRoundTrips(const char* quantity, const char* form, const char* unit, const char* second, int count) {
  int wrong = 0;
  for (int seconds = 0; seconds < count; ++seconds) {
    // As the form shows it at 10 digits: below 0.1 that is exponent notation.
    const std::string text = FormatSignificant(ParseNumber(FormText(seconds)), 10);
    WarningCode warning = WarningCode::None;
    const std::string value = BuiltInFormsTest::Shown(quantity, form, unit, text, &warning);
    const std::string back = BuiltInFormsTest::Shown(quantity, unit, form, value);
    const bool same =
        seconds >= 600
            ? back == text
            : std::fabs(ParseNumber(BuiltInFormsTest::Shown(quantity, form, second, back, &warning)) -
                        seconds) <= 3e-7;
    if ((!same || warning != WarningCode::None) && ++wrong <= 5) {
      ADD_FAILURE() << text << " -> " << value << " " << unit << " -> " << back;
    }
  }
  return wrong;
}

TEST_F(BuiltInFormsTest, EveryWholeSecondOfTheDegreesFormReadsBack) {
  EXPECT_EQ(WrongRoundTrips("Угол", kDegrees, "градус", "секунда угл.", 360 * 3600), 0);
}

TEST_F(BuiltInFormsTest, EveryWholeSecondOfTheHoursFormReadsBack) {
  EXPECT_EQ(WrongRoundTrips("Время", kHours, "час", "секунда", 100 * 3600), 0);
}

}  // namespace
}  // namespace measure
