// SPDX-License-Identifier: GPL-3.0-or-later
// Arithmetic of the tank calculator: reading and writing the numbers of the
// form's fields, and the tank volume, liquid volume and liquid level of a
// horizontal cylindrical tank. Plain C++, no Qt, so that tests call it directly.
#pragma once

#include <string>
#include <string_view>

#include "field_number.h"

namespace tank {

// Why a calculation gave no result. The first three are arithmetic faults;
// the last two are liquid volumes that no level of the tank can hold.
enum class Fault {
  none,
  invalidOperation,
  divisionByZero,
  overflow,
  volumeAboveTank,
  volumeNegative,
};

struct Result {
  double value = 0.0;
  Fault fault = Fault::none;
  bool ok() const { return fault == Fault::none; }
};

// The text of the error box for a fault (empty for Fault::none).
std::string FaultMessage(Fault fault);

// The fields read as every calculator field does (field_number.h).
using fields::NumberRead;
using fields::ReadNumber;
using fields::ReadNumberPrefix;

// Fixed point with two decimals, right-aligned with blanks to at least five
// characters: 1.5 -> " 1.50", 12.345 -> "12.35", 1234.5 -> "1234.50".
std::string FormatResult(double value);

// Volume of the tank: pi * D * D / 4 * L.
Result TankVolume(double diameter, double length);

// Volume of the liquid standing at the given height in the tank.
Result LiquidVolume(double diameter, double length, double height);

// Height of the given volume of liquid in the tank, found by bisection on
// the central angle of the wetted segment to full precision. A volume below
// zero is refused, and so is one above the tank's volume by more than half a
// unit of its last shown digit (0.005); up to that it is the full tank.
Result LiquidLevel(double diameter, double length, double volume);

}  // namespace tank
