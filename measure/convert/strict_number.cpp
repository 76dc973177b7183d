// SPDX-License-Identifier: GPL-3.0-or-later
#include "convert/strict_number.h"

#include <charconv>
#include <string>

namespace measure {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

StrictNumber ReadStrictNumber(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  if (text.empty()) return {0.0, StrictNumberError::Empty};

  // Rebuilt in the form from_chars reads: "." as the separator, "e" before the
  // exponent, no "+" sign.
  std::string number;
  number.reserve(text.size());
  std::size_t i = 0;
  bool negative = false;
  if (text[i] == '+' || text[i] == '-') negative = text[i++] == '-';
  std::size_t digits = 0;
  bool separator = false;
  bool nonzero = false;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (IsDigit(c)) {
      ++digits;
      nonzero = nonzero || c != '0';
      number += c;
    } else if ((c == '.' || c == ',') && !separator) {
      separator = true;
      number += '.';
    } else {
      break;
    }
  }
  if (digits == 0) return {0.0, StrictNumberError::Malformed};
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E' || text[i] == 'd' || text[i] == 'D')) {
    number += 'e';
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
      if (text[i] == '-') number += '-';
      ++i;
    }
    const std::size_t start = i;
    while (i < text.size() && IsDigit(text[i])) number += text[i++];
    if (i == start) return {0.0, StrictNumberError::Malformed};
  }
  if (i != text.size()) return {0.0, StrictNumberError::Malformed};

  double value = 0.0;
  const auto r = std::from_chars(number.data(), number.data() + number.size(), value);
  if (r.ec == std::errc::result_out_of_range || (r.ec == std::errc() && value == 0.0 && nonzero)) {
    return {0.0, StrictNumberError::OutOfRange};
  }
  if (r.ec != std::errc() || r.ptr != number.data() + number.size())
    return {0.0, StrictNumberError::Malformed};
  return {negative ? -value : value, StrictNumberError::None};
}

}  // namespace measure
