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
  CannotOpen,  // {1} file, {2} reason
  CannotRead,  // {1} file
  WriteError,  //
};

// The text with {1}, {2}, ... replaced by the arguments.
std::string Say(Language language, Text text, std::initializer_list<std::string_view> args = {});

// A name in quotes: «name» in Russian, "name" in English.
std::string Quote(Language language, std::string_view name);

// A warning as one line.
std::string WarningLine(Language language, WarningCode code);

std::string_view HelpText(Language language);

}  // namespace measure::cli
