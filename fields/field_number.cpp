// SPDX-License-Identifier: GPL-3.0-or-later
#include "field_number.h"

#include <locale.h>
#include <stdlib.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace fields {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

size_t SkipDigits(std::string_view t, size_t i) {
  while (i < t.size() && IsDigit(t[i])) ++i;
  return i;
}

// strtod of the C locale, whatever locale the application set.
double StrtodC(const std::string& text) {
  static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t{});
  return strtod_l(text.c_str(), nullptr, cLocale);
}

}  // namespace

NumberRead ReadNumberPrefix(std::string_view t) {
  if (t.empty()) return {0.0, true};
  size_t i = 0;
  while (i < t.size() && IsBlank(t[i])) ++i;
  const size_t start = i;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
  const size_t intEnd = SkipDigits(t, i);
  bool digits = intEnd > i;
  i = intEnd;
  // A comma is the decimal separator of Russian desktops: "2,5" is 2.5, not 2.
  size_t separator = std::string_view::npos;
  if (i < t.size() && (t[i] == '.' || t[i] == ',')) {
    const size_t fracEnd = SkipDigits(t, i + 1);
    if (digits || fracEnd > i + 1) {
      digits = true;
      separator = i;
      i = fracEnd;
    }
  }
  if (!digits) return {0.0, false};
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    size_t j = i + 1;
    if (j < t.size() && (t[j] == '+' || t[j] == '-')) ++j;
    const size_t expEnd = SkipDigits(t, j);
    if (expEnd > j) i = expEnd;  // "1e" and "1e+" read as 1
  }
  // The scan above fixes what belongs to the number; strtod only converts it.
  std::string number(t.substr(start, i - start));
  if (separator != std::string_view::npos) number[separator - start] = '.';
  return {StrtodC(number), i == t.size()};
}

std::string FormatFixed2(double value, size_t minWidth) {
  if (!std::isfinite(value)) return std::isnan(value) ? "NAN" : (value > 0 ? "INF" : "-INF");

  // Round the shortest decimal form that reads back as the value, half away
  // from zero: a typed 12.345 is 12.3449999... in binary, yet shows as 12.35.
  char buf[64];
  const auto conv = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific);
  const std::string_view sci(buf, static_cast<size_t>(conv.ptr - buf));
  const size_t ePos = sci.find('e');
  std::string digits;
  for (char c : sci.substr(0, ePos))
    if (c != '.') digits += c;
  int exponent = 0;
  std::from_chars(sci.data() + ePos + (sci[ePos + 1] == '+' ? 2 : 1), sci.data() + sci.size(), exponent);

  // Hundredths: the digits down to 10^-2, then the rounding digit.
  const int keep = exponent + 3;
  std::string hundredths;
  if (keep > 0) {
    hundredths = digits.substr(0, std::min<size_t>(digits.size(), static_cast<size_t>(keep)));
    hundredths.append(static_cast<size_t>(keep) - hundredths.size(), '0');
  }
  const bool roundUp =
      keep >= 0 && static_cast<size_t>(keep) < digits.size() && digits[static_cast<size_t>(keep)] >= '5';
  if (roundUp) {
    size_t k = hundredths.size();
    while (k > 0 && hundredths[k - 1] == '9') hundredths[--k] = '0';
    if (k == 0)
      hundredths.insert(hundredths.begin(), '1');
    else
      ++hundredths[k - 1];
  }
  if (hundredths.size() < 3) hundredths.insert(0, 3 - hundredths.size(), '0');

  std::string text;
  // A value that rounds to zero shows no sign.
  if (value < 0 && hundredths.find_first_not_of('0') != std::string::npos) text = "-";
  text += hundredths.substr(0, hundredths.size() - 2);
  text += '.';
  text += hundredths.substr(hundredths.size() - 2);
  if (text.size() < minWidth) text.insert(0, minWidth - text.size(), ' ');
  return text;
}

}  // namespace fields
