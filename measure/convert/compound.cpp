// SPDX-License-Identifier: GPL-3.0-or-later
// Compound display forms: a whole number of the large unit with the small
// units packed into the decimal digits (D.MMSSs, H.MMSSs, F.IIi, P.OOo).
#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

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

namespace {

// Seconds packed as D.MMSSs: whole degrees (or hours), minutes and seconds.
double PackSeconds(double seconds) {
  const double whole = std::floor(seconds / 3600.0);
  double rest = seconds - whole * 3600.0;
  double minutes = std::floor(rest / 60.0);
  rest -= minutes * 60.0;
  // Seconds the reader refuses as 60 (59.9999999 and more, with room for the
  // rounding of this sum) are the next minute.
  if (rest >= 59.99999985) {
    rest = 0.0;
    minutes += 1.0;
  }
  if (minutes >= 60.0) return whole + 1.0;
  return whole + (minutes + rest * 0.01) * 0.01;
}

// What one unit of the q-th decimal of the packed form is worth in seconds:
// tens of minutes, minutes, tens of seconds, seconds, then their fractions.
double SecondsOfDecimal(int q) {
  switch (q) {
    case 1:
      return 600.0;
    case 2:
      return 60.0;
    case 3:
      return 10.0;
    default:
      return std::pow(10.0, 4 - q);
  }
}

}  // namespace

double ToDegreesMinutes(double x, double k, double c, int digits) {
  const double t = std::fabs(x) * c * k;  // degrees or hours; the form has no sign
  // Beyond the range of seconds there are only whole degrees (or hours).
  if (!std::isfinite(t * 3600.0)) return t;
  const double packed = PackSeconds(t * 3600.0);
  if (packed < 0.0001) return packed;  // below one second nothing can carry
  // The value is rounded to the decimals the result will show, in seconds
  // and minutes rather than in the packed digits: rounding 10.0159999988
  // (10°01'59.9999988") as a decimal number showed "10.016", 60 seconds.
  const int q = std::clamp(digits, 1, 17) - 1 - DecimalExponent(packed);
  if (q <= 0) {
    // Not even minutes are shown: the whole part is rounded in degrees.
    const double unit = std::pow(10.0, -q);
    return std::round(t / unit) * unit;
  }
  const double step = SecondsOfDecimal(q);
  return PackSeconds(std::round(t * 3600.0 / step) * step);
}

double FromDegreesMinutes(double x, double k, double c, WarningState& warning) {
  const double a = std::fabs(x);
  if (!std::isfinite(a)) return a / (c * k);
  // The digits as typed are those of the shortest decimal text that reads
  // back as the value. Taken from the binary value instead ((a - D) * 100),
  // 128.14 read as 128°13'99.99999999986" and raised the error.
  char buf[400];
  const auto written = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::fixed);
  const std::string_view text(buf, static_cast<size_t>(written.ptr - buf));
  const size_t point = text.find('.');
  double d = 0.0;
  std::from_chars(text.data(), text.data() + std::min(point, text.size()), d);
  std::string decimals(point == std::string_view::npos ? std::string_view() : text.substr(point + 1));
  if (decimals.size() < 4) decimals.resize(4, '0');
  const double minutes = (decimals[0] - '0') * 10 + (decimals[1] - '0');
  const std::string secondsText = decimals.substr(2, 2) + "." + decimals.substr(4) + "0";
  double s = 0.0;
  std::from_chars(secondsText.data(), secondsText.data() + secondsText.size(), s);
  const double r = minutes + s * 0.01;
  if (r >= 59.9999999 || s >= 59.9999999) warning.Raise(WarningCode::MinutesSeconds);
  const double v = (d * 3600.0 + minutes * 60.0 + s) / 3600.0;
  return v / (c * k);
}

CompoundForm CompoundFormOf(const MeasureEntry& measure) {
  switch (measure.form) {
    case MeasureForm::Degrees:
      return CompoundForm::DegreesMinutes;
    case MeasureForm::Hours:
      return CompoundForm::HoursMinutes;
    case MeasureForm::FeetInches:
      return CompoundForm::FeetInches;
    case MeasureForm::PoundsOunces:
      return CompoundForm::PoundsOunces;
    case MeasureForm::Linear:
    case MeasureForm::Level:
      break;
  }
  return CompoundForm::None;
}

double ToCompound(double x, double k, CompoundForm form, double p) {
  double v = x * k * p;
  double whole = 0.0;
  double small = 0.0;
  if (form == CompoundForm::FeetInches) {
    v = v * kFeetPerMetre;
    // An infinity has no small units: written as it is, never undefined.
    if (!std::isfinite(v)) return v;
    whole = FloorTolerant(v);
    small = (v - whole) * 12.0;
    if (small >= 11.9999999) {
      small = 0.0;
      whole += 1.0;
    }
  } else if (form == CompoundForm::PoundsOunces) {
    v = v * kPoundsPerKilogram;
    if (!std::isfinite(v)) return v;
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

double FromCompound(double x, double k, CompoundForm form, double p, WarningState& warning) {
  if (!std::isfinite(x)) return x / (k * p);
  const double whole = FloorTolerant(x);
  if (form == CompoundForm::FeetInches) {
    const double inches = (x - whole) * 8.333333333333332;
    if (inches >= 0.99999999999) warning.Raise(WarningCode::Inches);
    return (inches + whole) * kMetresPerFoot / (k * p);
  }
  if (form == CompoundForm::PoundsOunces) {
    const double ounces = (x - whole) * 6.25;
    if (ounces >= 0.99999999999) warning.Raise(WarningCode::Ounces);
    return (ounces + whole) * kKilogramsPerPound / (k * p);
  }
  return x;
}

}  // namespace measure
