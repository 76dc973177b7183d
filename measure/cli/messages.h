// SPDX-License-Identifier: GPL-3.0-or-later
// measure-cli's texts in Russian and in English.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "cli/cli.h"
#include "convert/warnings.h"

namespace measure::cli {

enum class Text {
  MissingValue,         // {1} option
  TakesNoValue,         // {1} option
  Digits,               // {1} text
  UnknownPrefix,        // {1} text
  BadNullLevel,         // {1} text
  UnknownQuantity,      // {1} name, {2} the list
  UnknownOption,        // {1} option
  ThreeArguments,       //
  TwoArguments,         // for --all
  BatchArguments,       // --batch with VALUE FROM TO
  NotInBatch,           // {1} option
  AllWithToPrefix,      //
  ValueEmpty,           //
  ValueMalformed,       // {1} text
  ValueOutOfRange,      // {1} text
  ResultOutOfRange,     // {1} value, {2} target
  UnknownMeasure,       // {1} name
  InQuantity,           // {1} quantity
  Suggestions,          // {1} the list
  SeeList,              //
  DifferentQuantities,  // {1} from, {2} to, {3} from's quantity, {4} to's quantity
  SeveralQuantities,    // {1} from, {2} to, {3} the list
  Ambiguous,            // {1} name, {2} the list
  WithPrefix,           // {1} prefix label: a candidate of Ambiguous
  NoPrefixes,           // {1} measure
  PrefixTwice,          // {1} name
  UnclosedSingleQuote,
  UnclosedDoubleQuote,
  TrailingBackslash,
  CannotOpen,   // {1} file, {2} reason
  CannotRead,   // {1} file
  LineTooLong,  // {1} the limit in KiB
  WriteError,   //
  ReadAs,       // {1} name, {2} the measure taken, {3} the others
};

// The text with {1}, {2}, ... replaced by the arguments.
std::string Say(Language language, Text text, std::initializer_list<std::string_view> args = {});

// A text in quotes: «text» in Russian, "text" in English. What the user typed
// comes back harmless and readable: control characters, a backslash and bytes
// that are no UTF-8 are escaped (\n, \x1b, \\, \u0085), and a text longer than
// kQuotedCharacters characters is cut between characters and ends in "…".
std::string Quote(Language language, std::string_view text);
// The same, never cut: for a file's name, which is no use in part.
std::string QuoteWhole(Language language, std::string_view text);
// Longer than any name of the catalogue (quantities have up to 59 characters).
inline constexpr std::size_t kQuotedCharacters = 64;

// The escaped text alone (see Quote), cut to at most `limit` characters.
std::string Printable(std::string_view text, std::size_t limit);

// A warning as one line.
std::string WarningLine(Language language, WarningCode code);

std::string_view HelpText(Language language);

}  // namespace measure::cli
