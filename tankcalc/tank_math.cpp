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
  // Outside [0, full] no level holds the volume. The tank's volume is shown
  // to two decimals, and typed back as shown (70.69 for 70.6858...) it is
  // the full tank: up to half a unit of the last shown digit above the true
  // volume counts as full.
  if (volume < 0) return {0.0, Fault::volumeNegative};
  const double fullAsShown = std::max(full.value + 0.005, ReadNumber(FormatResult(full.value)));
  if (volume > fullAsShown) return {0.0, Fault::volumeAboveTank};
  if (volume >= full.value && volume > 0) return {diameter, Fault::none};

  // The central angle of the wetted segment, by bisection until the
  // interval no longer shrinks: a fixed number of halvings (16 gave D/65536)
  // left the last shown digit wrong for large tanks.
  const double rr2 = check(check(r * r) / 2);
  if (check.failed()) return Finish(check, 0.0);
  double lo = 0.0;
  double hi = 2 * std::numbers::pi;
  for (;;) {
    const double mid = lo + (hi - lo) / 2;
    if (mid <= lo || mid >= hi) break;
    if ((mid - std::sin(mid)) * rr2 < section)
      lo = mid;
    else
      hi = mid;
  }
  const double phi = (lo + hi) / 4;
  return Finish(check, check(r - std::cos(phi) * r));
}

}  // namespace tank
