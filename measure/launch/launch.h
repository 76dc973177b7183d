// SPDX-License-Identifier: GPL-3.0-or-later
// Starting the calculator, and handing the manual, the home page and a mail
// to the desktop. Plain C++: every process start and every address handed
// over goes through ProcessStarter, so tests can watch what would be started.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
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
  // Hands an address (https:, mailto:, file:) to the desktop's standard
  // opener, which finds the program registered for it and builds its command
  // line by the desktop's rules; false when it could not be handed over.
  virtual bool OpenUrl(const std::string& url) = 0;
};

// The entries of a PATH value in order, empty ones left out. Every search
// of PATH walks these.
std::vector<std::string_view> PathEntries(std::string_view pathVariable);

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

// The address of a mail to the author: "mailto:" and the address.
std::string MailUrl(const std::string& mailAddress);
// The file:/// address of a local file (made absolute), every byte but
// letters, digits, "-._~" and "/" percent-encoded.
std::string FileUrl(const std::string& path);
// The calculator at its path, without arguments; false when nothing started.
bool StartCalculator(ProcessStarter& starter, const std::string& calcPath);

inline constexpr std::string_view kManualFileName = "manual512.htm";

// The manual's languages: the Russian original, and its English translation
// under the same name in the manual folder's en/.
enum class ManualLanguage { Russian, English };

// Where the manual in a language is looked for: the installed data folder,
// then, for a program in the bin/ folder of a build, the source tree named by
// the file the build left beside bin/. programFolder: the running program's.
std::vector<std::string> ManualCandidates(ManualLanguage language,
                                          const std::filesystem::path& programFolder);
// The same for this process (/proc/self/exe).
std::vector<std::string> ManualCandidates(ManualLanguage language = ManualLanguage::Russian);

// The manual's path to use: a stored path that names "manual512.htm" and
// exists is kept; otherwise the first existing candidate; when none exists,
// the stored path if it names the manual, else the first candidate (so that
// the user is asked where it is).
std::string ChooseManualPath(const std::string& storedPath, const std::vector<std::string>& candidates);

// The manual to open in a session of `language`. A stored path is kept as
// above unless it is one of the manuals the program ships: those follow the
// session's language, so a path stored in a Russian session opens the English
// manual in an English one. Without a manual in that language, the other
// one rather than none.
std::string ChooseManualPath(const std::string& storedPath, ManualLanguage language);
// The same with the candidates of each language from `candidates`.
std::string ChooseManualPath(const std::string& storedPath, ManualLanguage language,
                             const std::function<std::vector<std::string>(ManualLanguage)>& candidates);

// True when the file can be opened for reading.
bool IsReadableFile(const std::string& path);

}  // namespace measure::launch
