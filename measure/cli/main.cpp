// SPDX-License-Identifier: GPL-3.0-or-later
#include <iostream>

#include "cli/cli.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  // A batch streams many lines: its streams go without the C library's.
  // A single conversion writes one line and would only pay for the buffers.
  if (measure::cli::IsBatch(args)) {
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
  }
  return measure::cli::Run(args, std::cin, std::cout, std::cerr, language::FromEnvironment());
}
