// SPDX-License-Identifier: GPL-3.0-or-later
// ParseNumber on any text, FormatSignificant on what it reads.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "convert/convert.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const int digits = 1 + data[0] % 10;
  const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
  const double value = measure::ParseNumber(text);
  const std::string shown = measure::FormatSignificant(value, digits);
  // A written number is short and made of number characters only.
  if (shown.empty() || shown.size() > 40) std::abort();
  for (char c : shown) {
    if (std::string_view("0123456789.-+e").find(c) == std::string_view::npos) std::abort();
  }
  // What the reader gives is finite, so it reads back to a number of the same
  // sign; a zero is "0.", never "-0.".
  const double back = measure::ParseNumber(shown);
  if ((back < 0) != (value < 0) && back != 0 && value != 0) std::abort();
  if (back == 0 && shown != "0." && shown.find('e') == std::string::npos) std::abort();
  return 0;
}
