// SPDX-License-Identifier: GPL-3.0-or-later
// The number fields of the two calculators: reading what the user typed and
// writing results with two decimals. Plain C++, no Qt.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace fields {

struct NumberRead {
  double value = 0.0;
  bool whole = false;  // the whole text was the number
};

// Reads the leading number of a field: blanks, an optional sign, digits with
// an optional "." or "," and fraction, an optional exponent. Both are decimal
// separators whatever the locale ("2,5" is 2.5). A text that is not wholly a
// number yields its leading number ("1.2.3" and "1,2,3" read 1.2) and a text
// without one yields 0, as the C runtime's strtod does; infinities, NaNs and
// hexadecimal forms are not numbers here. A magnitude beyond the double range reads as
// an infinity, which the calculations report as an overflow.
NumberRead ReadNumberPrefix(std::string_view text);
inline double ReadNumber(std::string_view text) { return ReadNumberPrefix(text).value; }

// The texts of the error box for arithmetic faults, the same in both programs
// and, as all their texts, Russian.
inline constexpr const char* kInvalidOperationText = "Недопустимая операция с плавающей точкой";
inline constexpr const char* kDivisionByZeroText = "Деление на ноль";
inline constexpr const char* kOverflowText = "Переполнение при вычислении";

// Fixed point with two decimals, rounded half away from zero on the shortest
// decimal form of the value (a typed 12.345 shows as 12.35), right-aligned
// with blanks to at least minWidth characters.
std::string FormatFixed2(double value, size_t minWidth);

}  // namespace fields
