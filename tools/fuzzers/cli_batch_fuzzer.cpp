// SPDX-License-Identifier: GPL-3.0-or-later
// measure-cli --batch reading the input as its standard input.
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  std::ostringstream out;
  std::ostringstream err;
  const int status = measure::cli::Run({"--batch"}, in, out, err, measure::cli::Language::English);
  if (status != measure::cli::kOk && status != measure::cli::kUsageError &&
      status != measure::cli::kWarning) {
    std::abort();
  }
  // Every line that is not skipped gives one output line; a failure or a
  // warning always explains itself on standard error.
  const std::string text = out.str();
  if (!text.empty() && text.back() != '\n') std::abort();
  if (status != measure::cli::kOk && err.str().empty()) std::abort();
  return 0;
}
