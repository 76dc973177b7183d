// SPDX-License-Identifier: GPL-3.0-or-later
// measure-cli: the converter's engine on the command line.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace measure::cli {

// Exit statuses.
inline constexpr int kOk = 0;
inline constexpr int kUsageError = 2;  // bad option, unknown or ambiguous unit, different quantities
inline constexpr int kWarning = 3;     // a range warning or input error was raised

// Runs the command line (without the program name); writes the result line to
// `out` and messages to `err`.
int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace measure::cli
