// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <clocale>
#include <limits>

#include "convert/convert.h"

namespace measure {
namespace {

struct FormatCase {
  double value;
  int digits;
  const char* text;
};

class FormatSignificantTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatSignificantTest, WritesTheFieldText) {
  std::setlocale(LC_ALL, "C");
  const FormatCase& c = GetParam();
  EXPECT_EQ(FormatSignificant(c.value, c.digits), c.text) << c.value << " with " << c.digits << " digits";
}

INSTANTIATE_TEST_SUITE_P(
    Notation, FormatSignificantTest,
    ::testing::Values(
        // plain notation, trailing zeros dropped, the point kept
        FormatCase{3.280839895013123, 10, "3.280839895"}, FormatCase{12, 10, "12."},
        FormatCase{0.5, 3, "0.5"}, FormatCase{100, 3, "100"}, FormatCase{0, 10, "0."},
        FormatCase{-1.5, 10, "-1.5"}, FormatCase{0.1, 1, "0.1"}, FormatCase{0.12345, 10, "0.12345"},
        // no decimals left: no point at all
        FormatCase{1e9, 10, "1000000000"}, FormatCase{273.16, 3, "273"}, FormatCase{5, 1, "5"},
        // rounding happens after the notation was chosen from the unrounded value
        FormatCase{9.99999999999, 10, "10."}, FormatCase{0.0999999999, 8, "1.e-001"},
        FormatCase{999.96, 3, "1000"},
        // exponent notation with three exponent digits
        FormatCase{1234.5, 3, "1.23e+003"}, FormatCase{1.5e10, 10, "1.5e+010"},
        FormatCase{0.05, 10, "5.e-002"}, FormatCase{1e20, 10, "1.e+020"}, FormatCase{1000, 1, "1e+003"},
        FormatCase{-0.002, 10, "-2.e-003"}, FormatCase{1e100, 10, "1.e+100"},
        FormatCase{1.25e-300, 3, "1.25e-300"}, FormatCase{1e9, 9, "1.e+009"}));

TEST(NumberTextTest, TheLocaleChangesNothing) {
  // Russian desktops use a decimal comma; the fields always use a point.
  if (std::setlocale(LC_ALL, "ru_RU.UTF-8") == nullptr) GTEST_SKIP() << "no ru_RU.UTF-8 locale installed";
  EXPECT_EQ(FormatSignificant(1234.5, 10), "1234.5");
  EXPECT_EQ(FormatSignificant(0.05, 10), "5.e-002");
  EXPECT_EQ(ParseNumber("1.5"), 1.5);
  EXPECT_EQ(ParseNumber("1,5"), 1.0);
  std::setlocale(LC_ALL, "C");
}

TEST(FormatSignificantTest, InfiniteAndUndefinedValuesAreWritten) {
  EXPECT_EQ(FormatSignificant(-std::numeric_limits<double>::infinity(), 10), "-inf");
  EXPECT_EQ(FormatSignificant(std::numeric_limits<double>::infinity(), 10), "inf");
  EXPECT_NE(FormatSignificant(std::numeric_limits<double>::quiet_NaN(), 10).find("nan"), std::string::npos);
}

struct ParseCase {
  const char* text;
  double value;
};

class ParseNumberTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseNumberTest, ReadsTheLeadingNumber) {
  const ParseCase& c = GetParam();
  EXPECT_EQ(ParseNumber(c.text), c.value) << '"' << c.text << '"';
}

INSTANTIATE_TEST_SUITE_P(
    Forms, ParseNumberTest,
    ::testing::Values(ParseCase{"1", 1}, ParseCase{"1,5", 1}, ParseCase{"2e3", 2000}, ParseCase{"2d3", 2000},
                      ParseCase{"2D3", 2000}, ParseCase{"2E-3", 0.002}, ParseCase{"abc", 0}, ParseCase{"", 0},
                      ParseCase{"  -3.5x", -3.5}, ParseCase{"+.5", 0.5}, ParseCase{"5.", 5},
                      ParseCase{"1e", 1}, ParseCase{"1e+", 1}, ParseCase{".", 0}, ParseCase{"-", 0},
                      ParseCase{"\t\n\v\f\r 7", 7}, ParseCase{"1.2.3", 1.2}, ParseCase{"0005", 5},
                      ParseCase{"1e999", std::numeric_limits<double>::max()},
                      ParseCase{"-1e999", -std::numeric_limits<double>::max()}, ParseCase{"1e-999", 0},
                      ParseCase{"1e0000000000003", 1000}, ParseCase{"3 метра", 3}));

}  // namespace
}  // namespace measure
