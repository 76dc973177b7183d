// SPDX-License-Identifier: GPL-3.0-or-later
// Strict reading of a value typed where a script or a query gives one whole
// number (measure-cli, the desktop search provider). The window's fields keep
// their lenient ParseNumber, which reads what it can from the start of a text.
#pragma once

#include <string_view>

namespace measure {

enum class StrictNumberError {
  None,
  Empty,       // nothing but blanks
  Malformed,   // not a number as a whole ("abc", "1abc", "1 000", "nan", "1e")
  OutOfRange,  // beyond the range of double ("1e999"), or a nonzero value that reads as 0 ("1e-999")
};

struct StrictNumber {
  double value = 0.0;
  StrictNumberError error = StrictNumberError::None;
  bool Ok() const { return error == StrictNumberError::None; }
};

// The whole text must be: blanks, an optional sign, digits with at most one
// decimal separator ("." or ","; at least one digit), an optional exponent
// (e, E, d or D, an optional sign, at least one digit), blanks. Blanks are
// spaces and tabs. The compound forms (D.MMSS, H.MMSS, F.II, P.OO) are
// numbers of this shape too.
StrictNumber ReadStrictNumber(std::string_view text);

}  // namespace measure
