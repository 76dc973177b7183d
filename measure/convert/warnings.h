// SPDX-License-Identifier: GPL-3.0-or-later
// Range warnings and input errors that a conversion can raise.
#pragma once

#include <string_view>

namespace measure {

enum class WarningCode {
  None = 0,
  LightSpeed = 1,      // a source speed at or above the speed of light
  AbsoluteZero = 2,    // a temperature at or below 0 K
  Logarithm = 3,       // decibels or nepers of a power <= 0
  MinutesSeconds = 4,  // minutes or seconds of 60 or more in a D.MMSS / H.MMSS input
  Inches = 5,          // 12 inches or more in a feet.inches input
  Ounces = 6,          // 16 ounces or more in a pounds.ounces input
  Overflow = 7,        // a result too large for a number, shown as an infinity
};

struct WarningInfo {
  std::string_view menuWord;  // the menu-bar item
  std::string_view caption;   // the message dialog's title
  int icon;                   // icon resource number
  std::string_view text;      // the message dialog's body
};

// Presentation of a code 1..7; code None gives empty texts and icon 0.
const WarningInfo& DescribeWarning(WarningCode code);
// The same in English, for the texts that no window translates (the desktop
// search's results).
const WarningInfo& DescribeWarningInEnglish(WarningCode code);

// The code and the blank-result flag of one conversion.
struct WarningState {
  WarningCode code = WarningCode::None;
  bool blankResult = false;
  int raised = 0;  // how many times a warning was raised (for the beep)

  void Raise(WarningCode c) {
    code = c;
    ++raised;
    if (c == WarningCode::MinutesSeconds) blankResult = true;
  }
  void Clear() { *this = WarningState{}; }
};

// Speed of light in metres per second, exactly.
inline constexpr double kLightSpeed = 299792458.0;

}  // namespace measure
