// SPDX-License-Identifier: GPL-3.0-or-later
// measure-cli's command line: arguments separated by NUL bytes.
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<std::string> args(1);
  for (size_t i = 0; i < size; ++i) {
    if (data[i] == 0) {
      if (args.size() == 8) break;
      args.emplace_back();
    } else {
      args.back() += static_cast<char>(data[i]);
    }
  }
  // --list and --help print fixed texts; skip them to keep the runs fast.
  // --batch would read files named by the input (fuzz_cli_batch fuzzes its lines).
  for (const std::string& a : args) {
    if (a == "--list" || a == "--systems" || a == "--help" || a == "-h" || a.rfind("--batch", 0) == 0)
      return 0;
  }
  std::ostringstream out;
  std::ostringstream err;
  const int status = measure::cli::Run(args, out, err);
  if (status != measure::cli::kOk && status != measure::cli::kUsageError &&
      status != measure::cli::kWarning) {
    std::abort();
  }
  // An error always explains itself on standard error; standard output holds
  // nothing then, or with --json only error objects, one per line.
  if (status == measure::cli::kUsageError) {
    if (err.str().empty()) std::abort();
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);) {
      if (line.rfind("{\"error\":", 0) != 0 || line.back() != '}') std::abort();
    }
  }
  if (status == measure::cli::kOk && out.str().empty()) std::abort();
  return 0;
}
