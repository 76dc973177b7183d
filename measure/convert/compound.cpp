// SPDX-License-Identifier: GPL-3.0-or-later
// Compound display forms: a whole number of the large unit with the small
// units packed into the decimal digits (D.MMSSs, H.MMSSs, F.IIi, P.OOo).
#include <cmath>

#include "convert/convert.h"

namespace measure {

namespace {

constexpr double kFeetPerMetre = 3.280839895013123;
constexpr double kMetresPerFoot = 0.3048;
constexpr double kPoundsPerKilogram = 2.2046226218487757;
constexpr double kKilogramsPerPound = 0.45359237;

}  // namespace

double FloorTolerant(double v) {
  const double f = std::floor(v);
  const double fraction = v - f;
  return fraction >= 0.999999999999 && fraction < 1.0 ? f + 1.0 : f;
}

double ToDegreesMinutes(double x, double c, double k) {
  const double t = std::fabs(x) * c * k;
  double d = FloorTolerant(t);
  const double m = (t - d) * 60.0;
  double minutes = FloorTolerant(m);
  double s = (m - minutes) * 0.6;
  if (s >= 0.5999999) {
    s = 0.0;
    minutes += 1.0;
  }
  if (minutes >= 59.999999) {
    d += 1.0;
    minutes = 0.0;
  }
  return d + (minutes + s) * 0.01;
}

double FromDegreesMinutes(double x, double k, double c, WarningState& warning) {
  const double a = std::fabs(x);
  const double d = FloorTolerant(a);
  const double r = (a - d) * 100.0;
  const double minutes = FloorTolerant(r);
  const double s = (r - minutes) * 100.0;
  if (r >= 59.9999999 || s >= 59.9999999) warning.Raise(WarningCode::MinutesSeconds);
  const double v = d + (s * 2.7777777777777777 * 0.0001 + minutes * 1.6666666666666667 * 0.01);
  return v / (c * k);
}

double ToCompound(double x, double k, double form, double p) {
  double v = x * k * p;
  double whole = 0.0;
  double small = 0.0;
  if (form == -1.0) {
    v = v * kFeetPerMetre;
    whole = FloorTolerant(v);
    small = (v - whole) * 12.0;
    if (small >= 11.9999999) {
      small = 0.0;
      whole += 1.0;
    }
  } else if (form == -2.0) {
    v = v * kPoundsPerKilogram;
    whole = FloorTolerant(v);
    small = (v - whole) * 16.0;
    if (small >= 15.9999999) {
      small = 0.0;
      whole += 1.0;
    }
  } else {
    return x;
  }
  return whole + small * 0.01;
}

double FromCompound(double x, double k, double form, double p, WarningState& warning) {
  const double whole = FloorTolerant(x);
  if (form == -1.0) {
    const double inches = (x - whole) * 8.333333333333332;
    if (inches >= 0.99999999999) warning.Raise(WarningCode::Inches);
    return (inches + whole) * kMetresPerFoot / (k * p);
  }
  if (form == -2.0) {
    const double ounces = (x - whole) * 6.25;
    if (ounces >= 0.99999999999) warning.Raise(WarningCode::Ounces);
    return (ounces + whole) * kKilogramsPerPound / (k * p);
  }
  return x;
}

}  // namespace measure
