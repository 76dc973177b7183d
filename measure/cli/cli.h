// SPDX-License-Identifier: GPL-3.0-or-later
// measure-cli: the converter's engine on the command line.
#pragma once

#include <istream>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "language.h"

namespace measure::cli {

// Exit statuses.
inline constexpr int kOk = 0;
inline constexpr int kWriteError = 1;  // standard output could not be written
inline constexpr int kUsageError =
    2;  // bad option or value, unknown or ambiguous unit; in a batch: a line failed
inline constexpr int kWarning = 3;  // a range warning or input error was raised (and nothing failed)

// The language of messages and help, chosen as the windows choose theirs
// (language::FromEnvironment).
using Language = ::language::Language;

// Splits a batch line into words as a POSIX shell does, without any expansion:
// blanks separate words; '...' keeps everything; "..." keeps everything but
// \$ \` \" \\; a backslash outside quotes keeps the next character; a word
// that starts with # begins a comment. False for an unclosed quote or a
// backslash at the end of the line; `error` then says which.
enum class SplitError { None, UnclosedSingleQuote, UnclosedDoubleQuote, TrailingBackslash };
bool SplitWords(std::string_view line, std::vector<std::string>& words, SplitError& error);

// Runs the command line (without the program name). Results go to `out`,
// messages to `err`; `in` is the standard input that --batch reads.
int Run(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err,
        Language language);

// Whether the command line asks for a batch: --batch or --batch=FILE before
// any "--".
bool IsBatch(const std::vector<std::string>& args);

// The same with Russian messages and an empty standard input.
int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace measure::cli
