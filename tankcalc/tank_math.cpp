// SPDX-License-Identifier: GPL-3.0-or-later
#include "tank_math.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>

namespace tank {

namespace {

// Stops a calculation at its first arithmetic fault, the way the hardware
// exception would have: every step that can fail goes through it, and the
// first fault it sees is the one reported.
class Checked {
 public:
  Fault fault() const { return fault_; }
  bool failed() const { return fault_ != Fault::none; }

  // A value that came out infinite overflowed; one that came out NaN had an
  // invalid operand.
  double operator()(double v) {
    if (std::isnan(v))
      Fail(Fault::invalidOperation);
    else if (std::isinf(v))
      Fail(Fault::overflow);
    return v;
  }

  double Divide(double a, double b) {
    if (b == 0.0) {
      Fail(a == 0.0 || std::isnan(a) ? Fault::invalidOperation : Fault::divisionByZero);
      return 0.0;
    }
    return (*this)(a / b);
  }

  void Fail(Fault f) {
    if (fault_ == Fault::none) fault_ = f;
  }

 private:
  Fault fault_ = Fault::none;
};

Result Finish(const Checked& check, double value) {
  if (check.failed()) return {0.0, check.fault()};
  return {value, Fault::none};
}

}  // namespace

std::string FaultMessage(Fault fault) {
  switch (fault) {
    case Fault::none:
      return {};
    case Fault::invalidOperation:
      return fields::kInvalidOperationText;
    case Fault::divisionByZero:
      return fields::kDivisionByZeroText;
    case Fault::overflow:
      return fields::kOverflowText;
    case Fault::volumeAboveTank:
      return "Объем жидкости больше объема цистерны";
    case Fault::volumeNegative:
      return "Объем жидкости не может быть меньше нуля";
  }
  return {};
}

std::string FormatResult(double value) { return fields::FormatFixed2(value, 5); }

Result TankVolume(double diameter, double length) {
  Checked check;
  const double area = check(check(check(std::numbers::pi * diameter) * diameter) / 4);
  return Finish(check, check(area * length));
}

Result LiquidVolume(double diameter, double length, double height) {
  Checked check;
  const double r = check(diameter / 2);
  const double x = check.Divide(check(r - height), r);
  if (check.failed()) return Finish(check, 0.0);
  // arccos is the angle whose tangent is sqrt(1 - x^2) / x; outside [-1, 1]
  // (a level above the diameter or below the bottom) it has no value.
  if (!(std::fabs(x) <= 1.0)) check.Fail(Fault::invalidOperation);
  if (check.failed()) return Finish(check, 0.0);
  const double phi = std::atan2(std::sqrt(1.0 - x * x), x);
  const double theta = 2 * phi;
  const double segment = check(check(check((theta - std::sin(theta)) * r) * r) / 2);
  return Finish(check, check(segment * length));
}

Result LiquidLevel(double diameter, double length, double volume) {
  Checked check;
  const double r = check(diameter / 2);
  const double section = check.Divide(volume, length);
  if (check.failed()) return Finish(check, 0.0);
  const Result full = TankVolume(diameter, length);
  if (!full.ok()) return full;
  // Outside [0, full] the segment area never matches and the bisection
  // would walk to the bottom and report an empty tank.
  if (volume < 0) return {0.0, Fault::volumeNegative};
  if (volume > full.value) return {0.0, Fault::volumeAboveTank};

  const double rr2 = check(check(r * r) / 2);
  if (check.failed()) return Finish(check, 0.0);
  const auto f = [&](double angle) { return section - (angle - std::sin(angle)) * rr2; };

  double lo = 0.0;
  double hi = 6.283185307179586;
  if (f(hi) > 0) {
    // The volume is the full one within rounding.
    lo = hi;
  }
  while (std::fabs(lo - hi) >= 0.0001) {
    const double mid = (lo + hi) / 2;
    const double fMid = f(mid);
    const double fHi = f(hi);
    // The sign of fMid * fHi, without the product's underflow for tiny tanks.
    if ((fMid > 0 && fHi > 0) || (fMid < 0 && fHi < 0))
      hi = mid;
    else
      lo = mid;
  }
  const double theta = (lo + hi) / 2;
  const double phi = theta / 2;
  return Finish(check, check(r - std::cos(phi) * r));
}

}  // namespace tank
