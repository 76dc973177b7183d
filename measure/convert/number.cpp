// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and writing the numbers of the value fields.
#include <charconv>
#include <cmath>
#include <cstdio>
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

std::string FormatSignificant(double value, int digits) {
  if (digits < 1) digits = 1;
  if (digits > 17) digits = 17;
  if (std::isnan(value) || std::isinf(value)) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%g", value);
    return buf;
  }
  const double a = std::fabs(value);
  const int e = a == 0.0 ? 0 : DecimalExponent(a);
  char buf[400];
  if (e < -1 || e > digits - 1) {
    // [-]d[.ddd]e±XX: drop the fraction's trailing zeros but keep the point,
    // then write the exponent with three digits.
    const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, digits - 1);
    const std::string_view text(buf, static_cast<size_t>(r.ptr - buf));
    const size_t ePos = text.find('e');
    std::string_view mantissa = text.substr(0, ePos);
    if (mantissa.find('.') != std::string_view::npos) {
      while (mantissa.back() == '0') mantissa.remove_suffix(1);
    }
    std::string out(mantissa);
    out += 'e';
    out += text[ePos + 1];
    std::string_view exponent = text.substr(ePos + 2);
    for (size_t n = exponent.size(); n < 3; ++n) out += '0';
    out += exponent;
    return out;
  }
  const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, digits - 1 - e);
  std::string_view text(buf, static_cast<size_t>(r.ptr - buf));
  if (text.find('.') != std::string_view::npos) {
    while (text.back() == '0') text.remove_suffix(1);
  }
  return std::string(text);
}

}  // namespace measure
