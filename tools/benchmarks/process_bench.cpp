// SPDX-License-Identifier: GPL-3.0-or-later
// bench_process RUNS -- NAME1 CMD1... [-- NAME2 CMD2...]...
// Runs the commands alternately RUNS times each, without a shell, and prints
// the median wall time and the peak resident memory of each.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

// argv borrows main's strings; millis gets one sample per run and is cut down to the median at the
// end.
struct Command {
  std::string name;
  std::vector<char*> argv;
  std::vector<double> millis;
  long maxRssKb = 0;
};

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: bench_process RUNS -- NAME CMD... [-- NAME CMD...]...\n");
    return 2;
  }
  const int runs = std::atoi(argv[1]);
  std::vector<Command> commands;
  for (int i = 2; i < argc; ++i) {
    // "-- a ls -l" gives the name "a" and the command "ls -l".
    if (std::string(argv[i]) == "--") {
      commands.push_back({});
      continue;
    }
    if (commands.empty()) return 2;
    Command& c = commands.back();
    if (c.name.empty())
      c.name = argv[i];
    else
      c.argv.push_back(argv[i]);
  }
  // execvp needs a null pointer after the last argument.
  for (Command& c : commands) c.argv.push_back(nullptr);
  for (int r = 0; r < runs; ++r) {
    // Alternating within each round spreads slow changes in machine load over all commands.
    for (Command& c : commands) {
      const auto start = std::chrono::steady_clock::now();
      const pid_t pid = fork();
      if (pid == 0) {
        const int devnull = open("/dev/null", O_WRONLY);
        dup2(devnull, 1);
        dup2(devnull, 2);
        execvp(c.argv[0], c.argv.data());
        // _exit leaves the stdio buffers copied from the parent unflushed.
        _exit(127);
      }
      int status = 0;
      rusage usage{};
      // wait4 reports the usage of this child alone, so the peaks of different commands stay
      // apart.
      wait4(pid, &status, 0, &usage);
      const auto end = std::chrono::steady_clock::now();
      // Death by a signal also ends the whole run; exit codes other than 127 still count as
      // samples.
      if (!WIFEXITED(status) || WEXITSTATUS(status) == 127) {
        std::fprintf(stderr, "%s: could not run %s\n", c.name.c_str(), c.argv[0]);
        return 1;
      }
      c.millis.push_back(std::chrono::duration<double, std::milli>(end - start).count());
      c.maxRssKb = std::max(c.maxRssKb, usage.ru_maxrss);
    }
  }
  for (Command& c : commands) {
    std::sort(c.millis.begin(), c.millis.end());
    // For an even count this is the upper middle: index 2 of 4.
    const double median = c.millis[c.millis.size() / 2];
    std::printf("%-40s median %7.3f ms  peak RSS %6.2f MB\n", c.name.c_str(), median, c.maxRssKb / 1024.0);
    c.millis.assign(1, median);
  }
  // 30 ms against 20 ms prints 1.500, so above 1 the first command is slower.
  if (commands.size() == 2) {
    std::printf("%-40s ratio  %7.3f\n", (commands[0].name + " / " + commands[1].name).c_str(),
                commands[0].millis[0] / commands[1].millis[0]);
  }
  return 0;
}
