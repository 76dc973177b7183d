// SPDX-License-Identifier: GPL-3.0-or-later
#include "bearing_math.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>

namespace bearing {
namespace {

// Exercises the conversion of an azimuth and distance into two axis offsets and back, along with
// the formatting of results and the filter for typed characters. Two tables of cases drive one
// parameterised suite for each direction. A closing round trip then feeds the offsets from the
// first conversion into the second and expects the starting values again. The fixture sets the C
// locale before each of its tests, so number handling starts from the same decimal separator on
// every machine; the key filter test does without it.
class BearingMathTest : public ::testing::Test {
 protected:
  void SetUp() override { std::setlocale(LC_ALL, "C"); }
};

TEST_F(BearingMathTest, FormatHasTwoDecimalsAndNoPadding) {
  EXPECT_EQ(FormatResult(12.5), "12.50");
  EXPECT_EQ(FormatResult(0), "0.00");
  // The double nearest to 1.005 lies slightly below it, so rounding the stored value would give
  // 1.00. The expected 1.01 requires rounding on the decimal digits as written, and 2.675 is the
  // same case.
  EXPECT_EQ(FormatResult(1.005), "1.01");  // as read, not as stored
  EXPECT_EQ(FormatResult(2.675), "2.68");
  EXPECT_EQ(FormatResult(359.999), "360.00");
  EXPECT_EQ(FormatResult(6.123e-17), "0.00");
  // A negative rest that rounds to zero must lose its minus sign as well.
  EXPECT_EQ(FormatResult(-6.123e-17), "0.00");
  EXPECT_EQ(FormatResult(-3.5), "-3.50");
  EXPECT_EQ(FormatResult(141.4213562), "141.42");
}

TEST(BearingKeyFilter, DigitsAndDecimalSeparatorsOnly) {
  for (char32_t c : std::u32string(U"0123456789.,"))
    EXPECT_TRUE(IsAcceptedCharacter(c)) << static_cast<int>(c);
  // The last character is a digit by Unicode rules but not an ASCII one, so a general digit test
  // would wrongly let it through.
  for (char32_t c : std::u32string(U"-+eE NSEW\b\r\x1b"
                                   U"ю٣"))
    EXPECT_FALSE(IsAcceptedCharacter(c)) << static_cast<int>(c);
}

struct OffsetCase {
  double azimuth;
  double distance;
  const char* eastWest;
  const char* northSouth;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// OffsetCase. Without it a failing case is shown as raw bytes.
void PrintTo(const OffsetCase& c, std::ostream* os) { *os << c.azimuth << " deg, " << c.distance; }

// Uses WithParamInterface because TestWithParam would bring in a second testing::Test base beside
// the one from the fixture.
class BearingToOffsetsTest : public BearingMathTest, public ::testing::WithParamInterface<OffsetCase> {};

// East-west follows the sine and north-south the cosine, and a negative value shows up as W or S
// instead of a sign. For 210 degrees and 10 the offsets are -5 and -8.66, read as "5.00 W" and
// "8.66 S".
TEST_P(BearingToOffsetsTest, OffsetsWithTheirLetters) {
  const OffsetCase& c = GetParam();
  const Offsets o = ToOffsets(c.azimuth, c.distance);
  ASSERT_TRUE(o.ok());
  EXPECT_EQ(EastWestText(o.eastWest), c.eastWest);
  EXPECT_EQ(NorthSouthText(o.northSouth), c.northSouth);
}

// At 90, 180 and 270 degrees the zero offset carries the letter of the
// rounding rest's sign: cos 90 and sin 180 come out as tiny positives, cos
// 270 as a tiny negative.
INSTANTIATE_TEST_SUITE_P(
    Azimuths, BearingToOffsetsTest,
    ::testing::Values(OffsetCase{30, 100, "50.00 E", "86.60 N"}, OffsetCase{210, 10, "5.00 W", "8.66 S"},
                      OffsetCase{90, 5, "5.00 E", "0.00 N"}, OffsetCase{180, 5, "0.00 E", "5.00 S"},
                      OffsetCase{270, 5, "5.00 W", "0.00 S"}, OffsetCase{0, 5, "0.00 E", "5.00 N"},
                      OffsetCase{135, 10, "7.07 E", "7.07 S"}, OffsetCase{315, 10, "7.07 W", "7.07 N"},
                      OffsetCase{45, 0, "0.00 E", "0.00 N"}, OffsetCase{0, 0, "0.00 E", "0.00 N"},
                      OffsetCase{390, 100, "50.00 E", "86.60 N"}));

TEST_F(BearingMathTest, OffsetsOutOfRangeAreFaults) {
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(ToOffsets(inf, 10).fault, Fault::overflow);
  // Sine and cosine of 30 degrees are both non-zero, so an infinite distance makes both offsets
  // infinite, which counts as overflow.
  EXPECT_EQ(ToOffsets(30, inf).fault, Fault::overflow);
  EXPECT_EQ(ToOffsets(0, inf).fault, Fault::invalidOperation);  // sin 0 times infinity
}

// The offsets are given as magnitudes, with the direction in the letters. The two expected texts
// are compared only when no fault is expected, so fault rows leave them empty.
struct AzimuthCase {
  double northSouth;
  const char* nsLetter;
  double eastWest;
  const char* ewLetter;
  const char* azimuth;
  const char* distance;
  Fault fault;
};

void PrintTo(const AzimuthCase& c, std::ostream* os) {
  *os << c.northSouth << ' ' << c.nsLetter << ", " << c.eastWest << ' ' << c.ewLetter;
}

class BearingToAzimuthTest : public BearingMathTest, public ::testing::WithParamInterface<AzimuthCase> {};

// For 30 S and 40 W the angle from the axis is atan(40/30) = 53.13 degrees; the south-west
// quadrant adds 180, giving 233.13. South-east takes 180 - 53.13 = 126.87 and north-west 360 -
// 53.13 = 306.87.
TEST_P(BearingToAzimuthTest, AzimuthAndDistance) {
  const AzimuthCase& c = GetParam();
  const Polar p = ToAzimuth(c.northSouth, c.nsLetter, c.eastWest, c.ewLetter);
  ASSERT_EQ(p.fault, c.fault);
  if (c.fault == Fault::none) {
    EXPECT_EQ(FormatResult(p.azimuth), c.azimuth);
    EXPECT_EQ(FormatResult(p.distance), c.distance);
  }
}

// In the last row the distance itself, about 1.41e200, would fit a double, but the square of 1e200
// does not, and overflow is the expected result. Two zero offsets are a fault only with valid
// letters; with empty letters they give zeros.
INSTANTIATE_TEST_SUITE_P(
    Offsets, BearingToAzimuthTest,
    ::testing::Values(AzimuthCase{100, "N", 100, "E", "45.00", "141.42", Fault::none},
                      AzimuthCase{30, "S", 40, "W", "233.13", "50.00", Fault::none},
                      AzimuthCase{86.6, "N", 50, "E", "30.00", "100.00", Fault::none},
                      AzimuthCase{30, "S", 40, "E", "126.87", "50.00", Fault::none},
                      AzimuthCase{30, "N", 40, "W", "306.87", "50.00", Fault::none},
                      // Letters that name no quadrant leave the azimuth at 0; the match is exact.
                      AzimuthCase{30, "", 40, "", "0.00", "50.00", Fault::none},
                      AzimuthCase{30, "n", 40, "e", "0.00", "50.00", Fault::none},
                      AzimuthCase{30, "N ", 40, "E", "0.00", "50.00", Fault::none},
                      AzimuthCase{0, "", 0, "", "0.00", "0.00", Fault::none},
                      // On an axis: that axis' azimuth.
                      AzimuthCase{0, "N", 10, "E", "90.00", "10.00", Fault::none},
                      AzimuthCase{0, "S", 10, "E", "90.00", "10.00", Fault::none},
                      AzimuthCase{0, "S", 10, "W", "270.00", "10.00", Fault::none},
                      AzimuthCase{0, "N", 10, "W", "270.00", "10.00", Fault::none},
                      AzimuthCase{10, "N", 0, "E", "0.00", "10.00", Fault::none},
                      AzimuthCase{10, "N", 0, "W", "0.00", "10.00", Fault::none},
                      AzimuthCase{10, "S", 0, "E", "180.00", "10.00", Fault::none},
                      AzimuthCase{10, "S", 0, "W", "180.00", "10.00", Fault::none},
                      // No offset, no direction.
                      AzimuthCase{0, "N", 0, "E", "", "", Fault::noDirection},
                      AzimuthCase{0, "S", 0, "W", "", "", Fault::noDirection},
                      AzimuthCase{1e200, "N", 1e200, "E", "", "", Fault::overflow}));

TEST_F(BearingMathTest, AzimuthAndOffsetsAreInverse) {
  for (double azimuth = 1.5; azimuth < 360; azimuth += 7.25) {
    const Offsets o = ToOffsets(azimuth, 250);
    ASSERT_TRUE(o.ok());
    // The letters carry the direction, so the signs are turned into letters and only magnitudes
    // are passed. None of the azimuths, 1.5 to 356.75, falls on an axis.
    const Polar p = ToAzimuth(std::fabs(o.northSouth), o.northSouth >= 0 ? "N" : "S", std::fabs(o.eastWest),
                              o.eastWest >= 0 ? "E" : "W");
    ASSERT_TRUE(p.ok()) << azimuth;
    EXPECT_NEAR(p.azimuth, azimuth, 1e-9);
    EXPECT_NEAR(p.distance, 250, 1e-9);
  }
}

}  // namespace
}  // namespace bearing
