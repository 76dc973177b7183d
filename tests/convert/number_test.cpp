// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iomanip>
#include <limits>
#include <ostream>
#include <random>
#include <string>
#include <string_view>
#include <utility>

#include "catalogue/catalogue.h"
#include "catalogue/search_rows.h"
#include "convert/convert.h"

namespace measure {
namespace {

struct FormatCase {
  double value;
  int digits;
  const char* text;
};
void PrintTo(const FormatCase& c, std::ostream* os) {
  char shortest[32];
  const auto end = std::to_chars(shortest, shortest + sizeof shortest, c.value).ptr;
  *os << std::string_view(shortest, static_cast<std::size_t>(end - shortest)) << " at " << c.digits;
}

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

// A value halfway between two shown numbers goes away from zero, in both
// notations: the exact binary ties, and the decimal texts that binary holds a
// hair below (0.15, 2.675, 1.005), as they were typed. A value only near a
// tie rounds to its side.
INSTANTIATE_TEST_SUITE_P(
    Ties, FormatSignificantTest,
    ::testing::Values(FormatCase{1234.5, 4, "1235"}, FormatCase{2.5, 1, "3"}, FormatCase{0.125, 2, "0.13"},
                      FormatCase{25, 1, "3e+001"}, FormatCase{100.5, 3, "101"}, FormatCase{8.5, 1, "9"},
                      FormatCase{-2.5, 1, "-3"}, FormatCase{-1234.5, 4, "-1235"},
                      FormatCase{-0.125, 2, "-0.13"}, FormatCase{0.0625, 2, "6.3e-002"},
                      FormatCase{12345678.5, 8, "12345679"}, FormatCase{9.5, 1, "10"},
                      FormatCase{99.5, 2, "100"}, FormatCase{1.5, 1, "2"}, FormatCase{0.15, 1, "0.2"},
                      FormatCase{2.675, 3, "2.68"}, FormatCase{1.005, 3, "1.01"},
                      FormatCase{1.2345, 4, "1.235"}, FormatCase{-0.285, 2, "-0.29"},
                      FormatCase{4.35e-7, 2, "4.4e-007"}, FormatCase{0.9999999995, 9, "1."},
                      FormatCase{1234.5000000000002, 4, "1235"}, FormatCase{1234.4999999999998, 4, "1234"},
                      FormatCase{0.14999999999999997, 1, "0.1"}));

// Zero is "0." whatever its sign; an infinity has one text everywhere.
INSTANTIATE_TEST_SUITE_P(
    Specials, FormatSignificantTest,
    ::testing::Values(FormatCase{-0.0, 10, "0."}, FormatCase{-0.0, 1, "0."}, FormatCase{0.0, 3, "0."},
                      FormatCase{0.0, 1, "0."}, FormatCase{std::numeric_limits<double>::infinity(), 10, "∞"},
                      FormatCase{-std::numeric_limits<double>::infinity(), 10, "-∞"},
                      FormatCase{std::numeric_limits<double>::infinity(), 1, "∞"},
                      FormatCase{std::numeric_limits<double>::denorm_min(), 10, "4.940656458e-324"},
                      FormatCase{-std::numeric_limits<double>::max(), 3, "-1.8e+308"}));

// The exact decimal expansion of a > 0 (at most 767 digits) and the decimal
// exponent of its first digit.
std::pair<std::string, int> Expansion(double a) {
  char buf[800];
  const auto r = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific, 780);
  const std::string text(buf, r.ptr);
  const size_t e = text.find('e');
  std::string digits = text.substr(0, 1) + text.substr(2, e - 2);
  digits.erase(digits.find_last_not_of('0') + 1);
  return {digits, std::stoi(text.substr(e + 1))};
}

// a rounded to n significant digits from its exact expansion, half away from
// zero.
double RoundedFromExpansion(double a, int n) {
  auto [digits, exponent] = Expansion(a);
  digits.resize(std::max(digits.size(), static_cast<size_t>(n) + 1), '0');
  const bool up = digits[static_cast<size_t>(n)] >= '5';
  digits.resize(static_cast<size_t>(n));
  if (up) {
    size_t i = digits.size();
    while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
    if (i == 0) {
      digits.insert(digits.begin(), '1');
      ++exponent;
    } else {
      ++digits[i - 1];
    }
  }
  return std::stod(digits + "e" + std::to_string(exponent - static_cast<int>(digits.size()) + 1));
}

TEST(FormatSignificantTest, RoundsAsTheExactExpansionDoes) {
  // Dyadic values k / 2^s have short exact expansions, so ties at every
  // digit count are frequent among them; the random powers have none. Among
  // neither is a decimal tie that binary holds only approximately.
  std::mt19937_64 random(12);
  std::uniform_int_distribution<int> bits(1, 34);
  std::uniform_int_distribution<int> shift(-25, 10);
  std::uniform_int_distribution<int> digitCount(1, 10);
  std::uniform_real_distribution<double> exponent(-300, 300);
  int ties = 0;
  int wrong = 0;
  for (int i = 0; i < 100000; ++i) {
    const double a =
        i % 2 == 0 ? std::ldexp(static_cast<double>((random() >> (64 - bits(random))) | 1), shift(random))
                   : std::pow(10.0, exponent(random));
    // Every fourth dyadic value is cut just before its last digit.
    const int last = static_cast<int>(Expansion(a).first.size()) - 1;
    const int n = i % 8 == 0 && last >= 1 && last <= 10 ? last : digitCount(random);
    const double value = i % 4 < 2 ? a : -a;
    const double expected = std::copysign(RoundedFromExpansion(a, n), value);
    const std::string shown = FormatSignificant(value, n);
    if (ParseNumber(shown) != expected && ++wrong <= 10) {
      ADD_FAILURE() << std::setprecision(17) << value << " at " << n << " digits: " << shown << ", not "
                    << expected;
    }
    const std::string digits = Expansion(a).first;
    if (digits.size() == static_cast<size_t>(n) + 1 && digits.back() == '5') ++ties;
  }
  EXPECT_EQ(wrong, 0);
  EXPECT_GT(ties, 3000);  // the table really holds ties
}

// The notation follows the unrounded value (its exact expansion's first
// digit), and the digits its rounding: at the powers of ten and the few
// doubles either side of them, where the value and its text change decade.
TEST(FormatSignificantTest, AtThePowersOfTenTheNotationFollowsTheExactValue) {
  int wrong = 0;
  for (int k = -9; k <= 17; ++k) {
    double a = std::nextafter(std::nextafter(std::nextafter(std::pow(10.0, k), 0.0), 0.0), 0.0);
    for (int step = 0; step < 7; ++step, a = std::nextafter(a, 1e300)) {
      // Up to 13 digits: the double holds more than are shown.
      for (int n = 1; n <= 13; ++n) {
        const std::string shown = FormatSignificant(a, n);
        const int exponent = Expansion(a).second;
        const bool scientific = exponent < -1 || exponent > n - 1;
        if ((shown.find('e') != std::string::npos) != scientific ||
            ParseNumber(shown) != RoundedFromExpansion(a, n)) {
          if (++wrong <= 10)
            ADD_FAILURE() << std::setprecision(17) << a << " at " << n << " digits: " << shown;
        }
      }
    }
  }
  EXPECT_EQ(wrong, 0);
}

TEST(FormatSignificantTest, ADecimalTieAsTypedGoesAwayFromZero) {
  // Texts of k digits ending in 5, read as typed, shown with k - 1 digits.
  std::mt19937_64 random(5);
  std::uniform_int_distribution<int> length(2, 11);
  std::uniform_int_distribution<int> exponent(-40, 40);
  int wrong = 0;
  for (int i = 0; i < 20000; ++i) {
    const int k = length(random);
    std::string digits = std::to_string(1 + random() % 9);
    for (int j = 2; j < k; ++j) digits += static_cast<char>('0' + random() % 10);
    digits += '5';
    const int e = exponent(random);
    const std::string typed =
        (i % 2 != 0 ? "-" : "") + digits.substr(0, 1) + "." + digits.substr(1) + "e" + std::to_string(e);
    // The digits rounded up by hand.
    std::string up = digits.substr(0, digits.size() - 1);
    size_t j = up.size();
    while (j > 0 && up[j - 1] == '9') up[--j] = '0';
    int shift = 0;
    if (j == 0) {
      up.insert(up.begin(), '1');
      up.pop_back();
      shift = 1;
    } else {
      ++up[j - 1];
    }
    const double expected = std::stod((i % 2 != 0 ? "-" : "") + up.substr(0, 1) + "." + up.substr(1) + "e" +
                                      std::to_string(e + shift));
    const std::string shown = FormatSignificant(ParseNumber(typed), k - 1);
    if (ParseNumber(shown) != expected && ++wrong <= 10) ADD_FAILURE() << typed << " shows " << shown;
  }
  EXPECT_EQ(wrong, 0);
}

// The search dialog's summary shows each factor at 4 digits: the same
// number as the converter's field would, for every measure of the catalogue.
TEST(FormatSignificantTest, TheSearchSummaryRoundsAsTheField) {
  const Catalogue catalogue = Catalogue::BuiltIn();
  int checked = 0;
  for (const QuantityEntry& q : catalogue.quantities) {
    for (const MeasureEntry& m : q.measures) {
      if (m.factor == 0.0) continue;
      const std::string summary = FormatFactor4(m.factor);
      const std::string field = FormatSignificant(m.factor, 4);
      EXPECT_EQ(std::strtod(summary.c_str(), nullptr), std::strtod(field.c_str(), nullptr))
          << q.name << " / " << m.name << ": " << summary << " against " << field;
      ++checked;
    }
  }
  EXPECT_GT(checked, 700);
}

TEST(NumberTextTest, TheLocaleChangesNothing) {
  // Russian desktops use a decimal comma; the fields always use a point.
  if (std::setlocale(LC_ALL, "ru_RU.UTF-8") == nullptr) GTEST_SKIP() << "no ru_RU.UTF-8 locale installed";
  EXPECT_EQ(FormatSignificant(1234.5, 10), "1234.5");
  EXPECT_EQ(FormatSignificant(0.05, 10), "5.e-002");
  EXPECT_EQ(ParseNumber("1.5"), 1.5);
  EXPECT_EQ(ParseNumber("1,5"), 1.0);
  std::setlocale(LC_ALL, "C");
}

struct ParseCase {
  const char* text;
  double value;
};
void PrintTo(const ParseCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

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
