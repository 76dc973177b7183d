// SPDX-License-Identifier: GPL-3.0-or-later
// Conversion of a typed number between two measures of one quantity, with
// prefixes, significant digits, automatic prefix choice, compound forms and
// range warnings. Window-free: the main window and measure-cli both use it.
#pragma once

#include <numbers>
#include <optional>
#include <string>
#include <string_view>

#include "catalogue/catalogue.h"
#include "convert/warnings.h"

namespace measure {

// 0: upper row to lower row; 1: the reverse.
enum class ConvertDirection { Down = 0, Up = 1 };

// Reads the number at the start of a text: blanks, an optional sign, digits
// with at most one ".", an optional exponent (e, E, d or D). No digits: 0.
double ParseNumber(std::string_view text);

// The result text with n (1..10) significant digits; the notation is chosen
// from the unrounded value, exponents have three digits, and the point stays
// when trailing zeros are dropped ("12.", "1.e+020", "0."). A value halfway
// rounds away from zero (1234.5 at 4 digits: "1235"; 2.675 at 3: "2.68", as
// typed, though binary holds it a hair below); every zero, -0 too, is "0.".
std::string FormatSignificant(double value, int digits);

// How FormatSignificant writes an infinite value ("-" before it for minus
// infinity). It never carries a prefix.
inline constexpr const char* kInfinityText = "∞";

// Decimal exponent of the first significant digit of a > 0 (1234.5: 3).
int DecimalExponent(double a);

// Scale constants of the compound forms, exact to the last bit: with the
// rounded 57.2957795 a degree came back from the form 1.7e-10 short, which
// the form's tolerance no longer absorbs past about 16°.
inline constexpr double kDegreesPerRadian = 180.0 / std::numbers::pi;
inline constexpr double kHoursPerSecond = 1.0 / 3600.0;

// Compound forms (D.MMSSs, H.MMSSs, F.IIi, P.OOo).
enum class CompoundForm { None, DegreesMinutes, HoursMinutes, FeetInches, PoundsOunces };
// The packed form a measure's values are typed and shown in, which the
// engine converts in and the window types and shows in: its own form's;
// None for a linear measure and a level scale.
CompoundForm CompoundFormOf(const MeasureEntry& measure);
double FloorTolerant(double v);
// The D.MMSSs form rounds in minutes and seconds to what `digits` significant
// digits show, so that its text never reads 60 minutes or seconds.
double ToDegreesMinutes(double x, double k, double c, int digits);
double FromDegreesMinutes(double x, double k, double c, WarningState& warning);
double ToCompound(double x, double k, CompoundForm form, double p);
double FromCompound(double x, double k, CompoundForm form, double p, WarningState& warning);

// The two halves of a "level" conversion (P in milliwatts or a power ratio).
// A type that is none of the scales passes the value through.
double ToLinearLevel(LevelType levelType, double value, double nullLevel);
double FromLinearLevel(LevelType levelType, double power, double nullLevel, WarningState& warning);

// What the window hands to the engine for one evaluation.
struct ConversionContext {
  const QuantityEntry* quantity = nullptr;  // kind and measures
  std::string_view upperMeasure;
  std::string_view lowerMeasure;
  // The rows' measures themselves, when the caller holds them: then the
  // names are not looked up again.
  const MeasureEntry* upperEntry = nullptr;
  const MeasureEntry* lowerEntry = nullptr;
  int upperPrefix = kNoPrefix;
  int lowerPrefix = kNoPrefix;
  bool upperPrefixable = false;
  bool lowerPrefixable = false;
  double nullLevel1 = 1.0;
  double nullLevel2 = 1.0;
  ConvertDirection direction = ConvertDirection::Down;
  int digits = 10;
  bool autoPrefix = true;
};

// What a conversion takes besides its measures and prefixes.
struct ContextOptions {
  int digits = 10;
  bool autoPrefix = false;
  double nullLevel1 = 1.0;
  double nullLevel2 = 1.0;
  ConvertDirection direction = ConvertDirection::Down;
};

// The one builder of the engine's context: the upper and lower rows' measures
// (null for none, which converts nothing) with their prefixes; the engine
// takes the measures themselves and looks no name up again.
ConversionContext MakeContext(const QuantityEntry& quantity, const MeasureEntry* upper, int upperPrefix,
                              const MeasureEntry* lower, int lowerPrefix, const ContextOptions& options = {});

// The numeric conversion of x from the source row into the target row, by the
// quantity's kind. Empty when either measure is not in the quantity's list.
std::optional<double> ConvertValue(const ConversionContext& context, double x, WarningState& warning);

// What one conversion of the window produces.
struct ConversionOutcome {
  bool produced = false;         // false: a measure was not found; leave the target as it is
  std::string text;              // the target field's new text
  int targetPrefix = kNoPrefix;  // the target prefix list's position afterwards
  WarningCode warning = WarningCode::None;
};

// Everything the window's Convert does between reading the source text and
// writing the target field: ParseNumber, ConvertValue, FormatSignificant, the
// automatic prefix choice and the blank result of an invalid D.MMSS input.
ConversionOutcome Convert(const ConversionContext& context, std::string_view sourceText);

// Convert for a number already read (measure-cli reads its values strictly).
ConversionOutcome ConvertNumber(const ConversionContext& context, double x);

}  // namespace measure
