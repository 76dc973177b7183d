// SPDX-License-Identifier: GPL-3.0-or-later
// The resident memory of a running process, for the idle-memory figures.
#pragma once

#include <fstream>
#include <string>

// VmRSS of the process in kB; -1 when it is gone.
inline long ResidentKb(long long pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  }
  return -1;
}
