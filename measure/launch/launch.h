// SPDX-License-Identifier: GPL-3.0-or-later
// Starting the calculator, the browser and the mail client. Plain C++: every
// process start and every query of the desktop goes through ProcessStarter,
// so tests can watch what would be started.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace measure::launch {

// Starts programs. Never through a shell: the program and each argument are
// handed over as they are.
class ProcessStarter {
 public:
  virtual ~ProcessStarter() = default;
  // Starts the program without waiting for it; false when it could not start.
  virtual bool Start(const std::string& program, const std::vector<std::string>& arguments) = 0;
  // Runs a short query program to its end and returns what it wrote to its
  // standard output; nothing when it could not run or failed.
  virtual std::optional<std::string> Query(const std::string& program,
                                           const std::vector<std::string>& arguments) = 0;
};

// The program path inside an "open" command: a quoted path without its
// quotes; unquoted, everything up to the first blank that no backslash follows.
std::string ExtractProgramPath(std::string_view command);

// The value of the first "Exec=" key of the [Desktop Entry] group of a
// desktop file's text; empty when there is none.
std::string DesktopExecLine(std::string_view desktopFileText);

// The entries of a PATH value in order, empty ones left out. Every search
// of PATH walks these.
std::vector<std::string_view> PathEntries(std::string_view pathVariable);

// The full path of a program name: a name holding "/" is kept as it is, a
// bare name is looked up in the PATH folders given (an executable file);
// empty when not found.
std::string ResolveOnPath(const std::string& program, std::string_view pathVariable);

// The desktop calculators, in the order they are preferred.
inline constexpr std::string_view kStandardCalculators[] = {
    "gnome-calculator", "kcalc", "qalculate-qt", "qalculate-gtk", "galculator", "mate-calc", "xcalc",
};

// The first standard calculator found in the PATH folders given: only
// absolute folders count (the result must be a full path, and a relative
// entry would name the working directory); an existing readable file whose
// path is at most maxCharacters long. Its normalised path, or empty.
std::string LocateStandardCalculator(std::string_view pathVariable, std::size_t maxCharacters);
// The same on $PATH.
std::string LocateStandardCalculator(std::size_t maxCharacters);

// Finds the default handler of a MIME type ("text/html",
// "x-scheme-handler/mailto") through xdg-mime and its desktop file, and
// returns the program its Exec line names (full path), or empty.
std::string FindDesktopHandler(ProcessStarter& starter, const std::string& mimeType);

// Where the desktop files live: $XDG_DATA_HOME/applications, then each
// folder of $XDG_DATA_DIRS (default /usr/local/share:/usr/share).
std::vector<std::string> DesktopFileFolders();

// Hands a document or address to the default handler of its MIME type, or
// to xdg-open when there is none. Failures are silent.
void OpenWithHandler(ProcessStarter& starter, const std::string& mimeType, const std::string& target);

// The home page in the browser.
void OpenHomePage(ProcessStarter& starter, const std::string& homePage);
// A mail to the author in the mail client ("mailto:" followed by the address).
void OpenMailClient(ProcessStarter& starter, const std::string& mailAddress);
// The manual file in the browser, as a file:// address.
void OpenManualFile(ProcessStarter& starter, const std::string& manualPath);
// The calculator at its path, without arguments; false when nothing started.
bool StartCalculator(ProcessStarter& starter, const std::string& calcPath);

inline constexpr std::string_view kManualFileName = "manual512.htm";

// Where the manual is looked for: the installed data folder, then the source
// tree, for a program run from its build folder.
std::vector<std::string> ManualCandidates();

// The manual's path to use: a stored path that names "manual512.htm" is kept;
// otherwise the first existing candidate, or the first candidate when none
// exists.
std::string ChooseManualPath(const std::string& storedPath, const std::vector<std::string>& candidates);

// True when the file can be opened for reading.
bool IsReadableFile(const std::string& path);

}  // namespace measure::launch
