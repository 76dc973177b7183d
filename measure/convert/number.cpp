// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and writing the numbers of the value fields.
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

// to_chars' scientific text of a, taken apart: the shortest that reads back
// as a when precision < 0, else correctly rounded to precision + 1 digits.
// Returns the number of digits.
int Scientific(double a, int precision, Rounded& out) {
  char buf[48];
  const auto r = precision < 0
                     ? std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific)
                     : std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific, precision);
  const char* p = buf;
  int count = 0;
  for (; *p != 'e'; ++p) {
    if (*p != '.') out.digits[count++] = *p;
  }
  const bool negative = p[1] == '-';
  int exponent = 0;
  for (p += 2; p < r.ptr; ++p) exponent = exponent * 10 + (*p - '0');
  out.exponent = negative ? -exponent : exponent;
  return count;
}

// The powers of ten a double holds exactly.
constexpr double kExactPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                   1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// RoundSignificant without the shortest text, where the answer is sure
// without it: a scaled by a power of ten to between 10^(n-1) and 10^n, its
// whole part rounded. The scaled value is off the exact one by less than
// an ulp, and so is the shortest text scaled; where it lies clear of a tie
// (and, below 1, of the powers of ten, which are not exact there) by more
// than that, rounding either gives these digits. False where it cannot be
// sure, and from 14 digits on or outside 1e-7 to 1e15.
bool RoundByScaling(double a, int n, Rounded& r, int& unroundedExponent) {
  if (n > 13 || !(a >= 1e-7 && a < 1e15)) return false;
  int binary = 0;
  std::frexp(a, &binary);
  // floor(log10(2^(binary-1))): the exponent, or one below it.
  int e = ((binary - 1) * 78913) >> 18;
  auto scaled = [&](int exponent) {
    const int k = n - 1 - exponent;
    return k >= 0 ? a * kExactPowers[k] : a / kExactPowers[-k];
  };
  const double low = kExactPowers[n - 1];
  const double high = kExactPowers[n];
  double m = 0.0;
  if (a >= 1.0) {
    if (a >= kExactPowers[e + 1]) ++e;
    m = scaled(e);
  } else {
    m = scaled(e);
    if (m >= high) m = scaled(++e);
    const double error = m * 0x1p-50;
    if (m < low + error || m >= high - error) return false;
  }
  const double whole = std::floor(m);
  const double fraction = m - whole;
  if (std::fabs(fraction - 0.5) <= m * 0x1p-50) return false;
  auto digits = static_cast<std::uint64_t>(whole) + (fraction > 0.5 ? 1 : 0);
  r.exponent = e;
  if (digits >= static_cast<std::uint64_t>(high)) {  // 9.999…95 carried to 10
    digits /= 10;
    ++r.exponent;
  }
  for (int i = n - 1; i >= 0; --i) {
    r.digits[i] = static_cast<char>('0' + digits % 10);
    digits /= 10;
  }
  unroundedExponent = e;
  return true;
}

// a rounded to n digits, half away from zero, on the decimal text the value
// stands for: the shortest one that reads back as it, as the calculators'
// results are rounded. That text is exact for an exact binary tie (1234.5,
// 0.125), which the C library sends to the even neighbour, and it is what
// was typed for 2.675 or 0.15, which binary holds only to its last bit, a
// hair below. A value whose text is not halfway rounds as its binary value
// does: no n-digit midpoint fits between the two. Also gives the exponent of
// the unrounded value, for the choice of notation.
//
// This holds while the double carries more digits than are shown. Below the
// normal range it carries fewer (the least one is 4.94e-324, shortest
// "5e-324"), and from 16 digits on the text may be shorter than the digits
// shown: there the binary value is rounded.
Rounded RoundSignificant(double a, int n, int& unroundedExponent) {
  Rounded r;
  if (RoundByScaling(a, n, r, unroundedExponent)) return r;
  if (n > 15 || a < std::numeric_limits<double>::min()) {
    Scientific(a, n - 1, r);
    unroundedExponent = DecimalExponent(a);
    return r;
  }
  const int count = Scientific(a, -1, r);
  // Only a text "1e±k" may stand for a value just below the power of ten.
  unroundedExponent = count == 1 && r.digits[0] == '1' ? DecimalExponent(a) : r.exponent;
  if (count <= n) {
    for (int i = count; i < n; ++i) r.digits[i] = '0';
    return r;
  }
  if (r.digits[n] >= '5') {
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
