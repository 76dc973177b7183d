// SPDX-License-Identifier: GPL-3.0-or-later
#include "tank_math.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <iomanip>
#include <limits>
#include <random>
#include <string>

namespace tank {
namespace {

// Checks the tank arithmetic mainly through its shown text: a table row passes when FormatResult
// gives the expected two decimals or the expected fault comes back. The same row type serves both
// directions, height to volume and volume to level. The tests after the tables feed computed
// volumes back into LiquidLevel and judge the answer by the size they started from, or by a
// separate segment-area formula in long double.
class TankMathTest : public ::testing::Test {
 protected:
  // The sweep below reads shown text back with std::stold, which follows the locale; one with a
  // decimal comma would stop at the point and drop the decimals.
  void SetUp() override { std::setlocale(LC_ALL, "C"); }
};

struct FormatCase {
  double value;
  const char* text;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// type; without it a failing row prints as raw bytes.
void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.value; }

class TankFormatResultTest : public TankMathTest, public ::testing::WithParamInterface<FormatCase> {};

TEST_P(TankFormatResultTest, TwoDecimalsInFiveCharacters) {
  EXPECT_EQ(FormatResult(GetParam().value), GetParam().text) << GetParam().value;
}

// Five characters is a minimum: 1.5 is padded with a space, 1234.5 takes seven and loses nothing.
// A negative value that rounds to zero drops its sign. The double nearest 2.675 lies slightly
// below it, so rounding the exact binary value would give 2.67; the expected 2.68 follows the
// decimal number as written.
INSTANTIATE_TEST_SUITE_P(
    Values, TankFormatResultTest,
    ::testing::Values(FormatCase{1.5, " 1.50"}, FormatCase{12.345, "12.35"}, FormatCase{1234.5, "1234.50"},
                      FormatCase{0, " 0.00"}, FormatCase{-0.0, " 0.00"}, FormatCase{-0.001, " 0.00"},
                      FormatCase{-1.5, "-1.50"}, FormatCase{-12.5, "-12.50"}, FormatCase{2.675, " 2.68"},
                      FormatCase{0.005, " 0.01"}, FormatCase{0.0049999, " 0.00"}, FormatCase{9.995, "10.00"},
                      FormatCase{99.995, "100.00"}, FormatCase{1e-9, " 0.00"},
                      FormatCase{3.14159265358979, " 3.14"}, FormatCase{1e20, "100000000000000000000.00"}));

// Each row: diameter, length, the operand, and the expected text or fault.
struct TankCase {
  double diameter;
  double length;
  double operand;  // height for LiquidVolume, volume for LiquidLevel
  // Compared only when fault is none; rows that expect a fault leave it empty.
  const char* text;
  Fault fault;
};

void PrintTo(const TankCase& c, std::ostream* os) {
  *os << "D " << c.diameter << ", L " << c.length << ", " << c.operand;
}

class TankLiquidVolumeTest : public TankMathTest, public ::testing::WithParamInterface<TankCase> {};

TEST_P(TankLiquidVolumeTest, FromHeight) {
  const TankCase& c = GetParam();
  const Result r = LiquidVolume(c.diameter, c.length, c.operand);
  EXPECT_EQ(r.fault, c.fault);
  if (c.fault == Fault::none) {
    EXPECT_EQ(FormatResult(r.value), c.text);
  }
}

// Height 1 in a tank of diameter 2 is half the circle, π/2 or 1.57. At 2.01 the cosine (r - h) / r
// would be -1.01, beyond what acos accepts. With diameter 0 the same quotient is -1/0 for height 1
// but 0/0 for height 0, hence two different faults.
INSTANTIATE_TEST_SUITE_P(Heights, TankLiquidVolumeTest,
                         ::testing::Values(TankCase{2, 1, 1, " 1.57", Fault::none},
                                           TankCase{2, 1, 0, " 0.00", Fault::none},
                                           TankCase{2, 1, 2, " 3.14", Fault::none},
                                           TankCase{2.5, 6, 0.8, " 8.12", Fault::none},
                                           TankCase{3, 10, 2.25, "56.87", Fault::none},
                                           TankCase{2, 1, 2.01, "", Fault::invalidOperation},
                                           TankCase{2, 1, -0.01, "", Fault::invalidOperation},
                                           TankCase{0, 1, 1, "", Fault::divisionByZero},
                                           TankCase{0, 1, 0, "", Fault::invalidOperation},
                                           TankCase{1e300, 1e300, 1e300, "", Fault::overflow}));

// Kept apart from the volume fixture although the rows have one type: a TEST_P body runs for each
// instantiation of its fixture, so a shared class would send heights to LiquidLevel.
class TankLiquidLevelTest : public TankMathTest, public ::testing::WithParamInterface<TankCase> {};

TEST_P(TankLiquidLevelTest, FromVolume) {
  const TankCase& c = GetParam();
  const Result r = LiquidLevel(c.diameter, c.length, c.operand);
  EXPECT_EQ(r.fault, c.fault);
  if (c.fault == Fault::none) {
    EXPECT_EQ(FormatResult(r.value), c.text);
  }
}

// The margin for a full tank is absolute, 0.005 in volume. For 3 by 10 the full volume is 70.6858,
// so 70.6908 still reads as full and 70.691 does not. With length 0 the fault depends on the
// volume: 1/0 or 0/0.
INSTANTIATE_TEST_SUITE_P(
    Volumes, TankLiquidLevelTest,
    ::testing::Values(
        TankCase{2, 1, 1.5708, " 1.00", Fault::none}, TankCase{2, 1, 3.1415, " 2.00", Fault::none},
        TankCase{2, 1, 0, " 0.00", Fault::none}, TankCase{2.5, 6, 8.12, " 0.80", Fault::none},
        TankCase{3, 10, 56.87, " 2.25", Fault::none},
        // Exactly full: the level is the diameter.
        TankCase{2, 1, 3.141592653589793, " 2.00", Fault::none},
        // A tank of no diameter holds nothing.
        TankCase{0, 1, 0, " 0.00", Fault::none},
        // More than the tank holds, or less than nothing, has no level.
        // Up to half a unit of the shown 3.14 above π is full.
        TankCase{2, 1, 3.1416, " 2.00", Fault::none}, TankCase{2, 1, 3.1465, " 2.00", Fault::none},
        TankCase{2, 1, 3.1466, "", Fault::volumeAboveTank}, TankCase{3, 10, 70.69, " 3.00", Fault::none},
        TankCase{3, 10, 70.6908, " 3.00", Fault::none}, TankCase{3, 10, 70.691, "", Fault::volumeAboveTank},
        // Large tanks to the last shown digit.
        TankCase{2000, 1, 1e6, "710.51", Fault::none}, TankCase{2, 1, 10, "", Fault::volumeAboveTank},
        TankCase{0, 1, 1, "", Fault::volumeAboveTank}, TankCase{2, 1, -0.5, "", Fault::volumeNegative},
        TankCase{2, 0, 1, "", Fault::divisionByZero}, TankCase{2, 0, 0, "", Fault::invalidOperation},
        TankCase{1e200, 1e200, 1, "", Fault::overflow}));

TEST_F(TankMathTest, LevelOfTheFullVolumeIsTheDiameterForManySizes) {
  // The full volume sits on the edge of the search interval, where rounding
  // decides the sign of the first comparison.
  for (double d : {0.3, 1.0, 1.7, 2.2, 2.5, 3.0, 3.4, 7.9, 12.0}) {
    for (double l : {0.5, 1.0, 6.0, 11.3}) {
      const Result full = TankVolume(d, l);
      ASSERT_TRUE(full.ok());
      const Result level = LiquidLevel(d, l, full.value);
      ASSERT_TRUE(level.ok()) << d << " x " << l;
      // Half a unit of the last shown digit.
      EXPECT_NEAR(level.value, d, 0.005) << d << " x " << l;
    }
  }
}

// The wetted area at level h of a circle of radius r, in long double.
long double SegmentArea(long double r, long double h) {
  // The sweep asks for h - 0.005 and h + 0.005, which can leave the circle. Unclamped, acos or
  // sqrt would return NaN, and since comparisons with NaN are false, a wrong level would go
  // uncounted.
  h = std::clamp(h, 0.0L, 2 * r);
  // Above the centre r - h is negative, so the subtraction adds the triangle. For r 1.5 and h
  // 2.25: 2.25 * acos(-0.5) is 4.712, plus 0.75 * 1.299 makes 5.687, or 56.87 over a length of 10.
  return r * r * std::acos((r - h) / r) - (r - h) * std::sqrt(h * (2 * r - h));
}

TEST_F(TankMathTest, ShownLevelIsTheTrueLevelRoundedToTwoDecimals) {
  // The shown level h is right when the volume lies between the volumes at
  // h - 0.005 and h + 0.005, by the segment-area formula.
  std::mt19937_64 random(4);
  // The exponent is uniform, so each of the five decades gets about a fifth of the draws; a
  // uniform diameter would hardly ever try a small tank.
  std::uniform_real_distribution<double> decade(-1, 4);  // D from 0.1 m to 10 000 m
  std::uniform_real_distribution<double> lengthDecade(-1, 3);
  std::uniform_real_distribution<double> fraction(0, 1);
  int wrong = 0;
  for (int i = 0; i < 20000; ++i) {
    const double d = std::pow(10.0, decade(random));
    const double l = std::pow(10.0, lengthDecade(random));
    const Result full = TankVolume(d, l);
    ASSERT_TRUE(full.ok());
    const double v = full.value * fraction(random);
    const Result level = LiquidLevel(d, l, v);
    ASSERT_TRUE(level.ok()) << d << " x " << l << ", " << v;
    const std::string shown = FormatResult(level.value);
    // Judges the text a user sees, not level.value; stold skips the leading pad.
    const long double h = std::stold(shown);
    const long double r = static_cast<long double>(d) / 2;
    const long double below = SegmentArea(r, h - 0.005L) * l;
    const long double above = SegmentArea(r, h + 0.005L) * l;
    // The count rises only for a miss, because && stops first otherwise. Every miss is counted,
    // but just the first ten are printed.
    if ((v < below || v > above) && ++wrong <= 10) {
      ADD_FAILURE() << std::setprecision(17) << "D " << d << ", L " << l << ", V " << v << ": " << shown;
    }
  }
  EXPECT_EQ(wrong, 0);
}

TEST_F(TankMathTest, LevelAndVolumeAreInverse) {
  // The repeated 0.1 gathers rounding error, but the condition keeps h within the diameter, above
  // which LiquidVolume reports a fault.
  for (double h = 0.0; h <= 2.5; h += 0.1) {
    const Result v = LiquidVolume(2.5, 6, h);
    ASSERT_TRUE(v.ok()) << h;
    const Result back = LiquidLevel(2.5, 6, v.value);
    ASSERT_TRUE(back.ok()) << h;
    EXPECT_NEAR(back.value, h, 0.001) << h;
  }
}

TEST_F(TankMathTest, TankVolume) {
  EXPECT_EQ(FormatResult(TankVolume(2, 3).value), " 9.42");
  EXPECT_EQ(FormatResult(TankVolume(3, 10).value), "70.69");
  EXPECT_EQ(FormatResult(TankVolume(0, 10).value), " 0.00");
  EXPECT_EQ(TankVolume(std::numeric_limits<double>::infinity(), 1).fault, Fault::overflow);
  EXPECT_EQ(TankVolume(1e200, 1e200).fault, Fault::overflow);
}

TEST(TankFaultMessage, OneTextPerFault) {
  EXPECT_EQ(FaultMessage(Fault::none), "");
  EXPECT_EQ(FaultMessage(Fault::invalidOperation), "Недопустимая операция с плавающей точкой");
  EXPECT_EQ(FaultMessage(Fault::divisionByZero), "Деление на ноль");
  EXPECT_EQ(FaultMessage(Fault::overflow), "Переполнение при вычислении");
  // These two wordings are left open; they only have to differ.
  EXPECT_NE(FaultMessage(Fault::volumeAboveTank), FaultMessage(Fault::volumeNegative));
}

}  // namespace
}  // namespace tank
