// SPDX-License-Identifier: GPL-3.0-or-later
// A C++ program that does nothing, linked dynamically as measure-cli is: the
// floor a one-shot measure-cli's start-up is measured against.
#include <iostream>
#include <string>

int main(int argc, char** argv) {
  // Touch the standard library, as any C++ program does, so that it is loaded.
  const std::string name = argc > 0 ? argv[0] : "";
  if (name.empty()) std::cout << '\n';
  return 0;
}
