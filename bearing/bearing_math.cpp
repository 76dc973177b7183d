// SPDX-License-Identifier: GPL-3.0-or-later
#include "bearing_math.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>

namespace bearing {

namespace {

constexpr double kPi = std::numbers::pi;

// Turns a value that left the double range into the fault it stands for.
Fault FaultOf(double v) {
  if (std::isnan(v)) return Fault::invalidOperation;
  if (std::isinf(v)) return Fault::overflow;
  return Fault::none;
}

}  // namespace

std::string FaultMessage(Fault fault) {
  switch (fault) {
    case Fault::none:
      return {};
    case Fault::invalidOperation:
      return fields::kInvalidOperationText;
    case Fault::overflow:
      return fields::kOverflowText;
    case Fault::noDirection:
      return "Оба смещения равны нулю: направление не определено";
  }
  return {};
}

std::string FormatResult(double value) { return fields::FormatFixed2(value, 0); }

Offsets ToOffsets(double azimuth, double distance) {
  const double angle = azimuth * kPi / 180;
  Offsets r;
  r.eastWest = std::sin(angle) * distance;
  r.northSouth = std::cos(angle) * distance;
  for (double v : {angle, r.eastWest, r.northSouth}) {
    if (r.fault == Fault::none) r.fault = FaultOf(v);
  }
  return r;
}

// At 90, 180 and 270 degrees one offset is a tiny rounding rest; its letter
// follows the sign that rest has.
std::string EastWestText(double eastWest) {
  return FormatResult(std::fabs(eastWest)) + (eastWest >= 0 ? " E" : " W");
}

std::string NorthSouthText(double northSouth) {
  return FormatResult(std::fabs(northSouth)) + (northSouth >= 0 ? " N" : " S");
}

Polar ToAzimuth(double a, std::string_view northSouthLetter, double b, std::string_view eastWestLetter) {
  Polar r;
  r.distance = std::sqrt(a * a + b * b);
  r.fault = FaultOf(r.distance);
  if (!r.ok()) return r;

  const bool north = northSouthLetter == "N";
  const bool south = northSouthLetter == "S";
  const bool east = eastWestLetter == "E";
  const bool west = eastWestLetter == "W";
  if (!(north || south) || !(east || west)) return r;  // no quadrant: azimuth 0

  if (a == 0 && b == 0) {
    r.fault = Fault::noDirection;
  } else if (a == 0) {
    // On the east-west axis; the quadrant formulas would divide by zero here.
    r.azimuth = east ? 90 : 270;
  } else if (b == 0) {
    r.azimuth = north ? 0 : 180;
  } else if (north && east) {
    r.azimuth = std::atan(b / a) * 180 / kPi;
  } else if (south && east) {
    r.azimuth = std::atan(a / b) * 180 / kPi + 90;
  } else if (south && west) {
    r.azimuth = std::atan(b / a) * 180 / kPi + 180;
  } else {
    r.azimuth = std::atan(a / b) * 180 / kPi + 270;
  }
  r.azimuth = std::fabs(r.azimuth);
  return r;
}

}  // namespace bearing
