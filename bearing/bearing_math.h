// SPDX-License-Identifier: GPL-3.0-or-later
// Arithmetic of the azimuth and coordinates calculator: the numbers of its
// fields, azimuth and distance to coordinate offsets, and back. Plain C++,
// no Qt, so that tests call it directly.
#pragma once

#include <string>
#include <string_view>

#include "field_number.h"

namespace bearing {

// Why a calculation gave no result.
enum class Fault {
  none,
  invalidOperation,
  overflow,
  noDirection,  // both offsets are zero: there is no azimuth to give
};

// The text of the error box for a fault (empty for Fault::none).
std::string FaultMessage(Fault fault);

// The fields read as every calculator field does (field_number.h).
using fields::NumberRead;
using fields::ReadNumber;
using fields::ReadNumberPrefix;

// Fixed point with two decimals: 12.5 -> "12.50", 0 -> "0.00".
std::string FormatResult(double value);

// The key filter of the input fields: digits and the decimal separators "."
// and "," pass.
inline bool IsAcceptedCharacter(char32_t c) { return c == U'.' || c == U',' || (c >= U'0' && c <= U'9'); }

// Azimuth in degrees clockwise from north and a distance, to the two
// offsets; east and north are positive.
struct Offsets {
  double eastWest = 0.0;
  double northSouth = 0.0;
  Fault fault = Fault::none;
  bool ok() const { return fault == Fault::none; }
};
Offsets ToOffsets(double azimuth, double distance);

// The offsets' texts: the magnitude and the letter of its sign.
std::string EastWestText(double eastWest);      // "50.00 E", "5.00 W"
std::string NorthSouthText(double northSouth);  // "86.60 N", "8.66 S"

// Two offsets with their compass letters ("N" or "S", "E" or "W", exactly)
// to azimuth and distance. Letters that name no quadrant leave the azimuth
// at 0.
struct Polar {
  double azimuth = 0.0;
  double distance = 0.0;
  Fault fault = Fault::none;
  bool ok() const { return fault == Fault::none; }
};
Polar ToAzimuth(double northSouth, std::string_view northSouthLetter, double eastWest,
                std::string_view eastWestLetter);

}  // namespace bearing
