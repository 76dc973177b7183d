// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <clocale>
#include <limits>

#include "field_number.h"

namespace fields {
namespace {

class FieldsTest : public ::testing::Test {
 protected:
  void SetUp() override { std::setlocale(LC_ALL, "C"); }
};

struct ReadCase {
  const char* text;
  double value;
  bool whole;
};

void PrintTo(const ReadCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class ReadNumberTest : public FieldsTest, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(ReadNumberTest, ReadsTheLeadingNumber) {
  const ReadCase& c = GetParam();
  const NumberRead r = ReadNumberPrefix(c.text);
  EXPECT_DOUBLE_EQ(r.value, c.value) << '"' << c.text << '"';
  EXPECT_EQ(r.whole, c.whole) << '"' << c.text << '"';
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ReadNumberTest,
    ::testing::Values(ReadCase{"", 0, true}, ReadCase{"3", 3, true}, ReadCase{" 3", 3, true},
                      ReadCase{"\t 2.5", 2.5, true}, ReadCase{"+2.5", 2.5, true},
                      ReadCase{"-0.75", -0.75, true}, ReadCase{"1e3", 1000, true},
                      ReadCase{"2.5E-2", 0.025, true}, ReadCase{"1e+2", 100, true}, ReadCase{".5", 0.5, true},
                      ReadCase{"5.", 5, true},
                      // A comma is a decimal separator as the point is, once.
                      ReadCase{"2,5", 2.5, true}, ReadCase{",5", 0.5, true}, ReadCase{"-0,75", -0.75, true},
                      ReadCase{"1,5e3", 1500, true}, ReadCase{"1,2,3", 1.2, false},
                      ReadCase{"1.2,3", 1.2, false}, ReadCase{"1,2.3", 1.2, false}, ReadCase{",", 0, false},
                      // Not wholly numbers: the leading number counts.
                      ReadCase{"-3x", -3, false}, ReadCase{"1.2.3", 1.2, false}, ReadCase{"3 ", 3, false},
                      ReadCase{"1e", 1, false}, ReadCase{"1e+", 1, false}, ReadCase{"abc", 0, false},
                      ReadCase{".", 0, false}, ReadCase{"-", 0, false}, ReadCase{"   ", 0, false},
                      // Forms strtod knows but a field does not.
                      ReadCase{"inf", 0, false}, ReadCase{"nan", 0, false}, ReadCase{"0x10", 0, false},
                      ReadCase{"..5", 0, false}, ReadCase{"12 м", 12, false}));

TEST_F(FieldsTest, ReadBeyondTheDoubleRangeIsInfiniteOrZero) {
  EXPECT_EQ(ReadNumber("1e999"), std::numeric_limits<double>::infinity());
  EXPECT_EQ(ReadNumber("-1e999"), -std::numeric_limits<double>::infinity());
  EXPECT_EQ(ReadNumber("1e-999"), 0.0);
}

TEST(ReadNumberLocale, PointIsTheDecimalSeparatorInEveryLocale) {
  // A locale with a decimal comma must not change what a field reads.
  if (std::setlocale(LC_NUMERIC, "ru_RU.UTF-8") == nullptr &&
      std::setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr)
    GTEST_SKIP() << "no locale with a decimal comma is installed";
  EXPECT_DOUBLE_EQ(ReadNumber("2.5"), 2.5);
  EXPECT_EQ(FormatFixed2(2.5, 5), " 2.50");
  std::setlocale(LC_NUMERIC, "C");
}

TEST_F(FieldsTest, WidthPadsOnlyShortTexts) {
  EXPECT_EQ(FormatFixed2(1.5, 5), " 1.50");
  EXPECT_EQ(FormatFixed2(1.5, 0), "1.50");
  EXPECT_EQ(FormatFixed2(1234.5, 5), "1234.50");
  EXPECT_EQ(FormatFixed2(-0.001, 0), "0.00");  // no sign on a value that rounds to zero
}

TEST_F(FieldsTest, TwoDecimalsRoundHalfAwayFromZero) {
  struct Case {
    double value;
    const char* text;
  };
  // As typed, not as stored: 1.005 is 1.00499999999999989... in binary.
  const Case table[] = {{1.005, "1.01"},
                        {0.125, "0.13"},
                        {-0.125, "-0.13"},
                        {2.675, "2.68"},
                        {0.015, "0.02"},
                        {1.115, "1.12"},
                        {-1.005, "-1.01"},
                        {0.005, "0.01"},
                        {0.0049, "0.00"},
                        {12.345, "12.35"},
                        {1.0049, "1.00"},
                        {99.995, "100.00"},
                        {1e15 + 0.5, "1000000000000000.50"}};
  for (const Case& c : table) EXPECT_EQ(FormatFixed2(c.value, 0), c.text) << c.value;
}

}  // namespace
}  // namespace fields
