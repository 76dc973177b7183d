// SPDX-License-Identifier: GPL-3.0-or-later
// A libFuzzer target that fails on purpose, one way per build: PLANT_CRASH,
// PLANT_LEAK or PLANT_HANG; with none it never fails. Built only by
// fuzz_fails.sh, which checks that the fuzz runner reports each failure.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
#if defined(PLANT_CRASH)
  std::abort();
#elif defined(PLANT_LEAK)
  void* volatile lost = std::malloc(64 + size);
  lost = nullptr;
#elif defined(PLANT_HANG)
  for (volatile std::size_t i = 0;; i = i + 1) {
  }
#endif
  (void)data;
  (void)size;
  return 0;
}
