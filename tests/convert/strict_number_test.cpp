// SPDX-License-Identifier: GPL-3.0-or-later
#include "convert/strict_number.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>

namespace measure {
namespace {

// Holds ReadStrictNumber to two tables: texts it must read with their exact values, and texts it
// must refuse with the matching error. The reader takes the whole text or nothing, so "1abc" is an
// error and not 1. The first test changes the locale of the whole process and has to put "C" back
// for the tests after it.
TEST(StrictNumberTest, ReadsWholeNumbersWithEitherSeparator) {
  struct Case {
    const char* text;
    double value;
  };
  // The last two rows are near the ends of the range: 1e-310 is subnormal but still a value, and
  // the other is the largest finite double.
  const Case cases[] = {
      {"1", 1},
      {"-1.5", -1.5},
      {"-1,5", -1.5},
      {"+2", 2},
      {" 12.25\t", 12.25},
      {"0,001", 0.001},
      {".5", 0.5},
      {",5", 0.5},
      {"5.", 5},
      {"5,", 5},
      {"1e3", 1000},
      {"1E-3", 0.001},
      {"2,5d2", 250},
      {"2.5D+2", 250},
      {"1.30", 1.3},
      {"1.03021", 1.03021},
      {"007", 7},
      {"-0", 0},
      {"1e-310", 1e-310},
      {"1.7976931348623157e308", 1.7976931348623157e308},
  };
  // If the Russian locale is not installed, setlocale returns null and changes nothing, so the
  // second round just repeats the first.
  for (const char* locale : {"C", "ru_RU.UTF-8"}) {
    // the decimal comma of a Russian locale changes nothing
    std::setlocale(LC_ALL, locale);
    for (const Case& c : cases) {
      const StrictNumber n = ReadStrictNumber(c.text);
      EXPECT_TRUE(n.Ok()) << c.text;
      // Exact equality also holds for "-0", since -0.0 equals 0; the sign is not checked.
      EXPECT_EQ(n.value, c.value) << c.text << " in " << locale;
    }
  }
  std::setlocale(LC_ALL, "C");
}

TEST(StrictNumberTest, RefusesAnythingElse) {
  struct Case {
    const char* text;
    StrictNumberError error;
  };
  // Spaces and tabs are dropped at the ends, yet a line break there is malformed, as is a space
  // inside. Out of range is kept for well-formed numbers too large or too small for a double, such
  // as 1d400 and 1e-999.
  const Case cases[] = {
      {"", StrictNumberError::Empty},
      {" \t ", StrictNumberError::Empty},
      {"abc", StrictNumberError::Malformed},
      {"1abc", StrictNumberError::Malformed},
      {"1 000", StrictNumberError::Malformed},
      {"nan", StrictNumberError::Malformed},
      {"inf", StrictNumberError::Malformed},
      {"-inf", StrictNumberError::Malformed},
      {"1.5.3", StrictNumberError::Malformed},
      {"1,5,3", StrictNumberError::Malformed},
      {"1.5,3", StrictNumberError::Malformed},
      {".", StrictNumberError::Malformed},
      {"-", StrictNumberError::Malformed},
      {"--1", StrictNumberError::Malformed},
      {"1e", StrictNumberError::Malformed},
      {"1e+", StrictNumberError::Malformed},
      {"e5", StrictNumberError::Malformed},
      {"0x10", StrictNumberError::Malformed},
      {"1e5.5", StrictNumberError::Malformed},
      {"1 e5", StrictNumberError::Malformed},
      {"１", StrictNumberError::Malformed},
      {"1\n", StrictNumberError::Malformed},
      {"1e999", StrictNumberError::OutOfRange},
      {"-1e999", StrictNumberError::OutOfRange},
      {"1e-999", StrictNumberError::OutOfRange},
      {"1d400", StrictNumberError::OutOfRange},
  };
  for (const Case& c : cases) {
    const StrictNumber n = ReadStrictNumber(c.text);
    EXPECT_EQ(n.error, c.error) << "«" << c.text << "»";
    EXPECT_FALSE(n.Ok()) << c.text;
  }
  // a zero stays a zero, however long its exponent
  EXPECT_TRUE(ReadStrictNumber("0e-999").Ok());
}

}  // namespace
}  // namespace measure
