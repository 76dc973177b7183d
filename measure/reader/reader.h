// SPDX-License-Identifier: GPL-3.0-or-later
// The one reader of typed conversions: measure-cli, the desktop search
// provider and `measure --convert` read names, prefixes and values through it,
// so all three accept the same texts and settle the same ambiguities alike.
//
// The ambiguity rule: a name that finds several measures of one quantity is
// ranked by the everyday table (catalogue/everyday.h); when the first of them
// is an everyday measure it is taken and the others are named beside it,
// otherwise the name is ambiguous and nothing is taken. Candidates that
// convert alike count as one. When one side of a conversion is known the other
// is read within its quantity ("1 kg in g": the gram, not standard gravity).
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/catalogue.h"
#include "catalogue/name_lookup.h"
#include "convert/convert.h"

namespace measure::reader {

// A prefix as a user types it for an option: the label ("кило", "kilo", any
// case), the symbol ("к", "k", case kept: "М" is мега, "м" милли), "u", "µ"
// or "μ" for micro; "", "-" and "нет" for none. Nothing for any other text.
std::optional<int> ReadPrefix(std::string_view text);

using measure::ContextOptions;

// The engine's context of one conversion from `from` to `to`, downwards.
inline ConversionContext MakeContext(const QuantityEntry& quantity, const MeasureEntry& from, int fromPrefix,
                                     const MeasureEntry& to, int toPrefix,
                                     const ContextOptions& options = {}) {
  return measure::MakeContext(quantity, &from, fromPrefix, &to, toPrefix, options);
}

enum class Pick {
  Unknown,    // no measure
  Unique,     // one measure (or several that convert alike)
  Everyday,   // several; the first is the everyday measure and is taken
  Ambiguous,  // several and none to take: the user must say which
};

// A name's measures, best first: everyday measures in the table's order, then
// the others in catalogue order; of measures that convert alike only the first.
struct NameReading {
  NameCandidates candidates;
  Pick pick = Pick::Unknown;

  // The measure taken: the first when Unique or Everyday.
  const NameCandidate* Taken() const {
    return pick == Pick::Unique || pick == Pick::Everyday ? &candidates.front() : nullptr;
  }
};

// Ranks candidates as NameReading holds them and settles the pick; candidates
// of several quantities are Ambiguous.
NameReading Settle(NameCandidates candidates);

// The readings of a FROM and a TO name in one quantity.
struct PairReading {
  const QuantityEntry* quantity = nullptr;
  NameReading from;
  NameReading to;
};

// Nearly always one quantity where a pair reads; two where it is ambiguous.
using PairReadings = SmallList<PairReading, 2>;

class NameReader {
 public:
  // The catalogue must outlive the reader and keep its measure lists.
  explicit NameReader(const Catalogue& catalogue) : catalogue_(&catalogue), index_(catalogue) {}

  // A name's measures in every quantity, or only in `within`.
  NameReading Read(std::string_view text, const QuantityEntry* within = nullptr) const;

  // The quantities where both names read, each side within the quantity the
  // other found (the other side narrows): in the order FROM's and then TO's
  // measures name them.
  PairReadings ReadPair(std::string_view from, std::string_view to,
                        const QuantityEntry* within = nullptr) const;

  const MeasureNameIndex& Index() const { return index_; }
  const Catalogue& Measures() const { return *catalogue_; }

 private:
  const Catalogue* catalogue_;
  MeasureNameIndex index_;
};

// --- Values ---

struct ValueReading {
  double value = 0.0;
  std::string text;  // as the window's field reads it: "1000", "0.5", "1.5"
};

// Whether "," followed by exactly three digits may group thousands ("1,000")
// besides being the decimal separator. measure-cli documents "," as its decimal
// separator and keeps it so.
enum class CommaRule { Decimal, DecimalOrThousands };

// Every reading of a value people write, best first: a number ("1.5", "1,5",
// "-40", "1e3"), a fraction or a mixed number ("1/2", "1 1/2", "½", "1½",
// "1 ½"), thousands grouped by blanks or no-break spaces ("1 000"), and with
// DecimalOrThousands "1,000" as a thousand and as 1.000: the thousand first
// unless `decimalFirst`. Empty when the text is no value.
std::vector<ValueReading> ReadValue(std::string_view text, CommaRule rule = CommaRule::Decimal,
                                    bool decimalFirst = false);

// --- Typed conversions ---

// One piece of a typed conversion: a number or a word.
struct Token {
  std::string text;
  bool number = false;
};

// The words of a typed conversion: blanks and no-break spaces part them; a
// leading "convert" or "перевести" and a trailing "?" are dropped; a value
// glued to its measure comes apart ("5km" → 5, km; "5'11\"" → 5, ', 11, ").
std::vector<Token> Tokenize(std::string_view text);

// The words that may stand between FROM and TO: в, во, in, to, ->, →, =, into, as.
bool IsConnector(std::string_view word);

// A value in parts of one quantity: "5'11\"", "5 ft 11 in", "1 h 30 min",
// "2 lb 3 oz", "1 м 20 см"; a single part is a plain "5 km".
struct Part {
  std::string value;  // the number as typed (the first part's may be several words)
  std::string name;
};

// The value of `parts` in their quantity, in the measure of the last part:
// every name read within one quantity and taken by the ambiguity rule, and the
// quantity one whose values add up (not a temperature or a level).
struct PartsReading {
  const QuantityEntry* quantity = nullptr;
  NameCandidate measure;  // the last part's measure, in which `value` is
  ValueReading value;
};

// The readings of two or more parts, one per quantity where every part reads;
// the value readings of the first part's number (see ReadValue) each give one.
std::vector<PartsReading> ReadParts(const NameReader& names, const std::vector<Part>& parts, CommaRule rule,
                                    bool decimalFirst, const QuantityEntry* within = nullptr);

// One way of reading a typed conversion: its parts and, when it has one, its
// target's words.
struct Shape {
  std::vector<Part> parts;
  std::string to;  // empty: no target typed
};

// The most tokens a typed conversion may have.
inline constexpr std::size_t kMaxShapeTokens = 32;

// The shapes of a typed conversion, most likely first: the cuts with a
// connector before those without, and the shape without a target last.
// Empty when the text does not start with a value or has more tokens than
// kMaxShapeTokens.
std::vector<Shape> Shapes(const std::vector<Token>& tokens);

// Whether a text has a Cyrillic letter (then "1,000" is 1.000 first).
bool HasCyrillic(std::string_view text);

// --- The number text ---

// A result as people and scripts read numbers, from the window's text of it:
// the same significant digits written as C's %g writes them, so no trailing
// point and the exponent only where %g takes one ("144." → "144", "1.e-003" →
// "0.001", "9.460730473e+012" → "9.460730473e+12", "1.e-007" → "1e-07"). A
// text that is no plain number ("∞") only loses a trailing point.
std::string ReadableNumber(std::string_view fieldText);

}  // namespace measure::reader
