// SPDX-License-Identifier: GPL-3.0-or-later
// Conversion by the quantity's kind, and the window-level conversion with the
// automatic choice of the target prefix.
#include "convert/convert.h"

#include <cmath>

#include "convert/limits.h"
#include "text/utf8.h"

namespace measure {

namespace {

double PrefixMultiplier(int position, bool prefixable) {
  if (!prefixable || position < 0 || position >= kPrefixCount) return 1.0;
  return Prefixes()[static_cast<size_t>(position)].multiplier;
}

// Both measures resolved once per conversion; only the target prefix changes
// between the evaluations of the automatic prefix choice.
struct Evaluation {
  ConversionKind kind;
  const MeasureEntry* source;
  const MeasureEntry* target;
  double pS;
  double nullSource;
  double nullTarget;
  int digits;
};

bool Packed(const MeasureEntry& m) { return CompoundFormOf(m) != CompoundForm::None; }

// The degrees and hours forms; a form to itself passes the typed number.
double ScaledCompound(const Evaluation& e, double x, double c, WarningState& warning) {
  const double kS = e.source->factor;
  const double kT = e.target->factor;
  if (!Packed(*e.source) && !Packed(*e.target)) return kS * x / kT;
  if (!Packed(*e.source)) return ToDegreesMinutes(x, kS, c, e.digits);
  if (!Packed(*e.target)) return FromDegreesMinutes(x, kT, c, warning);
  return x;
}

double Evaluate(const Evaluation& e, double pT, double x, WarningState& warning) {
  const double kS = e.source->factor;
  const double kT = e.target->factor;
  const double pS = e.pS;
  switch (e.kind) {
    case ConversionKind::Simple:
      if (!Packed(*e.source) && !Packed(*e.target)) return (kS * pS * x) / (kT * pT);
      if (!Packed(*e.source)) return ToCompound(x, kS, CompoundFormOf(*e.target), pS);
      if (!Packed(*e.target)) return FromCompound(x, kT, CompoundFormOf(*e.source), pT, warning);
      return x;
    case ConversionKind::Speed:
      // The source speed in metres per second against the speed of light.
      if (kS * pS * x >= kLightSpeed) warning.Raise(WarningCode::LightSpeed);
      return (kS * pS * x) / (kT * pT);
    case ConversionKind::Volume:
      return (pS * pS * pS * kS * x) / (pT * pT * pT * kT);
    case ConversionKind::Area:
      return (pS * pS * kS * x) / (pT * pT * kT);
    case ConversionKind::Time:
      return ScaledCompound(e, x, kHoursPerSecond, warning);
    case ConversionKind::Angle:
      return ScaledCompound(e, x, kDegreesPerRadian, warning);
    case ConversionKind::Temperature: {
      const double kelvin = kS * x + e.source->offset;
      if (kelvin <= 0.0) warning.Raise(WarningCode::AbsoluteZero);
      return (kelvin - e.target->offset) / kT;
    }
    case ConversionKind::Level: {
      const double power = ToLinearLevel(e.source->levelType, x, e.nullSource);
      return FromLinearLevel(e.target->levelType, power, e.nullTarget, warning);
    }
    case ConversionKind::Other:
      break;
  }
  return x;
}

bool TargetPrefixable(const ConversionContext& c) {
  return c.direction == ConvertDirection::Down ? c.lowerPrefixable : c.upperPrefixable;
}

std::optional<Evaluation> Resolve(const ConversionContext& c) {
  if (c.quantity == nullptr) return std::nullopt;
  const bool down = c.direction == ConvertDirection::Down;
  const MeasureEntry* upper =
      c.upperEntry != nullptr ? c.upperEntry : Catalogue::FindMeasure(*c.quantity, c.upperMeasure);
  const MeasureEntry* lower =
      c.lowerEntry != nullptr ? c.lowerEntry : Catalogue::FindMeasure(*c.quantity, c.lowerMeasure);
  const MeasureEntry* source = down ? upper : lower;
  const MeasureEntry* target = down ? lower : upper;
  if (source == nullptr || target == nullptr) return std::nullopt;
  Evaluation e{};
  e.kind = c.quantity->kind;
  e.source = source;
  e.target = target;
  e.pS = down ? PrefixMultiplier(c.upperPrefix, c.upperPrefixable)
              : PrefixMultiplier(c.lowerPrefix, c.lowerPrefixable);
  e.nullSource = down ? c.nullLevel1 : c.nullLevel2;
  e.nullTarget = down ? c.nullLevel2 : c.nullLevel1;
  e.digits = c.digits;
  return e;
}

}  // namespace

double ToLinearLevel(LevelType levelType, double value, double nullLevel) {
  switch (levelType) {
    // A null level of 0 is no power at all, whatever the level: without the
    // test 0 times an overflowed exponential would be undefined.
    case LevelType::Decibel:
      return nullLevel == 0.0 ? 0.0 : nullLevel * std::pow(10.0, value * 0.1);
    case LevelType::Neper:
      return nullLevel == 0.0 ? 0.0 : nullLevel * std::exp(2.0 * value);
    case LevelType::AmplitudeRatio:
      return value * value;
    case LevelType::PowerRatio:
      return value;
    case LevelType::Volts600: {
      const double v = value * 1.2909944487358056;
      return v * v;
    }
    case LevelType::Volts135: {
      const double v = value * 2.721655269759087;
      return v * v;
    }
    case LevelType::Volts100: {
      const double v = value * 3.162277660168379;
      return v * v;
    }
    default:
      return value;
  }
}

namespace {

// The power ratio a logarithmic target takes the logarithm of. Zero or less
// (a power of 0 or below, or a null level of 0 or below) raises the
// logarithm warning and goes on with the absolute value; 0 / 0 counts as 0,
// so the result is minus infinity rather than undefined.
double LogarithmOperand(double power, double nullLevel, WarningState& warning) {
  if (power <= 0.0) {
    warning.Raise(WarningCode::Logarithm);
    power = -power;
  }
  const double ratio = power / nullLevel;
  if (ratio > 0.0) return ratio;
  warning.Raise(WarningCode::Logarithm);
  return std::isnan(ratio) ? 0.0 : std::fabs(ratio);
}

// A root target of a negative power: the same warning, and the root of the
// absolute value, as the logarithmic targets do. The root of 0 is 0.
double RootOperand(double power, WarningState& warning) {
  if (power >= 0.0) return power;
  warning.Raise(WarningCode::Logarithm);
  return -power;
}

}  // namespace

double FromLinearLevel(LevelType levelType, double power, double nullLevel, WarningState& warning) {
  switch (levelType) {
    case LevelType::Decibel:
      return 10.0 * std::log10(LogarithmOperand(power, nullLevel, warning));
    case LevelType::Neper:
      return 0.5 * std::log(LogarithmOperand(power, nullLevel, warning));
    case LevelType::AmplitudeRatio:
      return std::sqrt(RootOperand(power, warning));
    case LevelType::PowerRatio:
      return power;
    case LevelType::Volts600:
      return std::sqrt(RootOperand(power, warning)) * 0.7745966692414834;
    case LevelType::Volts135:
      return std::sqrt(RootOperand(power, warning)) * 0.3674234614174767;
    case LevelType::Volts100:
      return std::sqrt(RootOperand(power, warning)) * 0.31622776601683794;
    default:
      return power;
  }
}

ConversionContext MakeContext(const QuantityEntry& quantity, const MeasureEntry* upper, int upperPrefix,
                              const MeasureEntry* lower, int lowerPrefix, const ContextOptions& options) {
  ConversionContext context;
  context.quantity = &quantity;
  if (upper != nullptr) context.upperMeasure = upper->name;
  if (lower != nullptr) context.lowerMeasure = lower->name;
  context.upperEntry = upper;
  context.lowerEntry = lower;
  context.upperPrefix = upperPrefix;
  context.lowerPrefix = lowerPrefix;
  context.upperPrefixable = upper != nullptr && upper->prefixable != 0;
  context.lowerPrefixable = lower != nullptr && lower->prefixable != 0;
  context.nullLevel1 = options.nullLevel1;
  context.nullLevel2 = options.nullLevel2;
  context.direction = options.direction;
  context.digits = options.digits;
  context.autoPrefix = options.autoPrefix;
  return context;
}

std::optional<double> ConvertValue(const ConversionContext& context, double x, WarningState& warning) {
  const std::optional<Evaluation> e = Resolve(context);
  if (!e) return std::nullopt;
  const bool down = context.direction == ConvertDirection::Down;
  const double pT = down ? PrefixMultiplier(context.lowerPrefix, context.lowerPrefixable)
                         : PrefixMultiplier(context.upperPrefix, context.upperPrefixable);
  return Evaluate(*e, pT, x, warning);
}

ConversionOutcome Convert(const ConversionContext& context, std::string_view sourceText) {
  return ConvertNumber(context, ParseNumber(TruncateCharacters(sourceText, kSourceReadLimit)));
}

ConversionOutcome ConvertNumber(const ConversionContext& context, double x) {
  ConversionOutcome out;
  const bool down = context.direction == ConvertDirection::Down;
  out.targetPrefix = down ? context.lowerPrefix : context.upperPrefix;
  const std::optional<Evaluation> e = Resolve(context);
  if (!e) return out;
  out.produced = true;
  const bool prefixable = TargetPrefixable(context);

  WarningState warning;
  double y = 0.0;
  auto run = [&](int prefix) {
    warning.Clear();  // the last evaluation decides the code
    y = Evaluate(*e, PrefixMultiplier(prefix, prefixable), x, warning);
    return FormatSignificant(y, context.digits);
  };

  if (!context.autoPrefix) {
    out.text = run(out.targetPrefix);
  } else {
    auto qualifies = [](const std::string& text) {
      return text.find('e') == std::string::npos && ParseNumber(text) >= 1.0;
    };
    int position = 0;
    if (prefixable) {
      for (; position < kPrefixCount; ++position) {
        out.text = run(position);
        if (qualifies(out.text)) break;
      }
    } else {
      // Without prefixes every position gives the same text: the loop would
      // stop at the first one or run to the last.
      out.text = run(kNoPrefix);
      position = qualifies(out.text) ? 0 : kPrefixCount;
    }
    if (position == kPrefixCount) position = kPrefixCount - 1;
    // An exponent or an infinity: no prefix brings it to plain digits, so
    // none is shown. An infinity with атто (1e291 m as 1e309 am) would be a
    // false prefix on a number that has a plain value without one.
    if (out.text.find('e') != std::string::npos || std::isinf(y)) {
      position = kNoPrefix;
      out.text = run(position);
    }
    out.targetPrefix = position;
  }
  // An infinity of a finite value: the result overflowed. Minus infinity of
  // a logarithm of 0 has its own warning.
  if (std::isinf(y) && warning.code != WarningCode::Logarithm) warning.Raise(WarningCode::Overflow);
  if (warning.blankResult) out.text.clear();
  out.warning = warning.code;
  return out;
}

}  // namespace measure
