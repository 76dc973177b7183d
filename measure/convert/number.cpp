// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and writing the numbers of the value fields.
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>

#include "convert/convert.h"

namespace measure {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

}  // namespace

double ParseNumber(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && IsSpace(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  // The number as from_chars reads it: mantissa, then "e", sign and exponent
  // digits (d and D are exponent letters too).
  const size_t mantissaStart = i;
  size_t digits = 0;
  bool point = false;
  for (; i < text.size(); ++i) {
    if (IsDigit(text[i])) {
      ++digits;
    } else if (text[i] == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  if (digits == 0) return 0.0;
  std::string number(text.substr(mantissaStart, i - mantissaStart));
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E' || text[i] == 'd' || text[i] == 'D')) {
    size_t j = i + 1;
    char sign = '+';
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) sign = text[j++];
    const size_t start = j;
    while (j < text.size() && IsDigit(text[j])) ++j;
    if (j > start) {
      std::string_view exponent = text.substr(start, j - start);
      while (exponent.size() > 1 && exponent.front() == '0') exponent.remove_prefix(1);
      // Beyond five digits it over- or underflows whatever the mantissa is.
      if (exponent.size() > 5) exponent = "99999";
      number += 'e';
      number += sign;
      number += exponent;
    }
  }
  double value = 0.0;
  const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
  if (result.ec == std::errc::result_out_of_range) {
    // Overflow gives the largest magnitude the type holds, underflow zero.
    const size_t e = number.find('e');
    const bool underflow = e != std::string::npos && number[e + 1] == '-';
    value = underflow ? 0.0 : std::numeric_limits<double>::max();
  }
  return negative ? -value : value;
}

// log10 can land on the wrong side of a power of ten; one comparison each way
// settles it.
int DecimalExponent(double a) {
  int e = static_cast<int>(std::floor(std::log10(a)));
  const double p = std::pow(10.0, e);
  if (a < p) {
    --e;
  } else if (a >= p * 10.0) {
    ++e;
  }
  return e;
}

namespace {

// a > 0 rounded to n significant digits: the digits without the point, and
// the decimal exponent of the first of them.
struct Rounded {
  char digits[24];
  int exponent = 0;
};

// to_chars' correctly rounded scientific text, `precision` digits after the
// first, taken apart.
void Scientific(double a, int precision, Rounded& out) {
  char buf[48];
  const auto r = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific, precision);
  const char* p = buf;
  int count = 0;
  for (; *p != 'e'; ++p) {
    if (*p != '.') out.digits[count++] = *p;
  }
  const bool negative = p[1] == '-';
  int exponent = 0;
  for (p += 2; p < r.ptr; ++p) exponent = exponent * 10 + (*p - '0');
  out.exponent = negative ? -exponent : exponent;
}

// The decimal position (10^p) of the last nonzero digit of a's exact value.
// With a = m * 2^b, m odd: for b < 0 the value is m * 5^-b / 10^-b, whose
// numerator ends in 5, so the expansion stops at 10^b; for b >= 0 it is an
// integer whose trailing zeros are as many as the factors 2 and 5 it holds.
int LastDecimalPosition(double a) {
  int exponent = 0;
  const double fraction = std::frexp(a, &exponent);
  auto m = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
  int b = exponent - 53;
  const int zeros = std::countr_zero(m);
  m >>= zeros;
  b += zeros;
  if (b < 0) return b;
  int fives = 0;
  while (fives < b && m % 5 == 0) {
    m /= 5;
    ++fives;
  }
  return fives;
}

// a rounded to n digits, an exact tie away from zero. to_chars alone would
// send a tie to the even neighbour. From the n+1 correctly rounded digits the
// n-th is settled unless the last is a 5: then the value is either an exact
// tie (its expansion stops right there, which the binary form tells without
// writing it out) or to_chars knows the side. Also gives the exponent of the
// unrounded value, for the choice of notation.
Rounded RoundSignificant(double a, int n, int& unroundedExponent) {
  Rounded r;
  Scientific(a, n, r);
  const char last = r.digits[n];
  // A carry in the n+1 digits leaves 1000...0; only then may the unrounded
  // value sit one decade lower.
  bool carried = r.digits[0] == '1';
  for (int i = 1; carried && i <= n; ++i) carried = r.digits[i] == '0';
  unroundedExponent = carried ? DecimalExponent(a) : r.exponent;
  bool up = last > '5';
  if (last == '5') {
    if (LastDecimalPosition(a) != r.exponent - n) {
      Scientific(a, n - 1, r);
      return r;
    }
    up = true;
  }
  if (up) {
    int i = n;
    while (i > 0 && r.digits[i - 1] == '9') r.digits[--i] = '0';
    if (i == 0) {
      r.digits[0] = '1';
      ++r.exponent;
    } else {
      ++r.digits[i - 1];
    }
  }
  return r;
}

}  // namespace

std::string FormatSignificant(double value, int digits) {
  if (digits < 1) digits = 1;
  if (digits > 17) digits = 17;
  if (std::isnan(value)) return "nan";
  // One text for an infinite result wherever it is shown: the field, the
  // clipboard and measure-cli.
  if (std::isinf(value)) return value > 0 ? kInfinityText : "-" + std::string(kInfinityText);
  // Every zero, -0 too, is "0.".
  if (value == 0.0) return "0.";
  int e = 0;
  const Rounded r = RoundSignificant(std::fabs(value), digits, e);
  char out[64];
  int k = 0;
  if (value < 0) out[k++] = '-';
  if (e < -1 || e > digits - 1) {
    // d[.ddd]e±XXX: the fraction's trailing zeros dropped but the point kept,
    // the exponent (of the rounded value) with three digits.
    out[k++] = r.digits[0];
    if (digits > 1) {
      out[k++] = '.';
      int end = digits;
      while (end > 1 && r.digits[end - 1] == '0') --end;
      for (int i = 1; i < end; ++i) out[k++] = r.digits[i];
    }
    out[k++] = 'e';
    out[k++] = r.exponent < 0 ? '-' : '+';
    const int x = std::abs(r.exponent);
    out[k++] = static_cast<char>('0' + x / 100);
    out[k++] = static_cast<char>('0' + x / 10 % 10);
    out[k++] = static_cast<char>('0' + x % 10);
    return std::string(out, static_cast<size_t>(k));
  }
  // Plain: digits - 1 - e decimals, counted from the unrounded value, so a
  // carry (9.99999999999 -> 10.000000000) keeps them.
  const int decimals = digits - 1 - e;
  const int before = r.exponent + 1;  // digits before the point
  auto digitAt = [&](int i) { return i >= 0 && i < digits ? r.digits[i] : '0'; };
  if (before <= 0) out[k++] = '0';
  for (int i = 0; i < before; ++i) out[k++] = digitAt(i);
  if (decimals > 0) {
    out[k++] = '.';
    for (int j = 0; j < decimals; ++j) out[k++] = digitAt(before + j);
    while (out[k - 1] == '0') --k;
  }
  return std::string(out, static_cast<size_t>(k));
}

}  // namespace measure
