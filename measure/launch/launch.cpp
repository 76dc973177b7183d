// SPDX-License-Identifier: GPL-3.0-or-later
#include "launch/launch.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "launch/install_paths.h"
#include "text/utf8.h"

namespace measure::launch {

std::string ExtractProgramPath(std::string_view command) {
  std::string path;
  bool begun = false;
  bool quoted = false;
  for (size_t i = 0; i < command.size(); ++i) {
    const char c = command[i];
    if (c == '"') {
      if (begun) break;
      quoted = true;
      continue;
    }
    // Inside quotes a blank is part of the path: Linux paths have no
    // backslash after it to tell so.
    if (c == ' ' && quoted && begun) {
      path.push_back(c);
      continue;
    }
    if (c == ' ') {
      // A blank belongs to the path only when a backslash follows somewhere.
      if (command.find('\\', i + 1) == std::string_view::npos) break;
      if (begun) path.push_back(c);
      continue;
    }
    begun = true;
    path.push_back(c);
  }
  return path;
}

std::string DesktopExecLine(std::string_view text) {
  std::istringstream in{std::string(text)};
  std::string line;
  bool inEntry = false;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty() && line.front() == '[') {
      inEntry = line == "[Desktop Entry]";
      continue;
    }
    if (inEntry && line.rfind("Exec", 0) == 0) {
      size_t i = 4;
      while (i < line.size() && line[i] == ' ') ++i;
      if (i < line.size() && line[i] == '=') {
        ++i;
        while (i < line.size() && line[i] == ' ') ++i;
        return line.substr(i);
      }
    }
  }
  return {};
}

std::vector<std::string_view> PathEntries(std::string_view pathVariable) {
  std::vector<std::string_view> entries;
  std::size_t start = 0;
  while (start <= pathVariable.size()) {
    std::size_t end = pathVariable.find(':', start);
    if (end == std::string_view::npos) end = pathVariable.size();
    if (end > start) entries.push_back(pathVariable.substr(start, end - start));
    start = end + 1;
  }
  return entries;
}

std::string ResolveOnPath(const std::string& program, std::string_view pathVariable) {
  if (program.empty()) return {};
  namespace fs = std::filesystem;
  std::error_code ec;
  if (program.find('/') != std::string::npos)
    return fs::is_regular_file(program, ec) ? program : std::string();
  for (std::string_view folder : PathEntries(pathVariable)) {
    const fs::path candidate = fs::path(folder) / program;
    if (fs::is_regular_file(candidate, ec) && ::access(candidate.c_str(), X_OK) == 0)
      return candidate.string();
  }
  return {};
}

std::string LocateStandardCalculator(std::string_view pathVariable, std::size_t maxCharacters) {
  namespace fs = std::filesystem;
  const std::vector<std::string_view> folders = PathEntries(pathVariable);
  for (std::string_view name : kStandardCalculators) {
    for (std::string_view folder : folders) {
      if (folder.front() != '/') continue;
      const fs::path candidate = fs::path(folder) / name;
      std::error_code ec;
      if (fs::is_regular_file(candidate, ec) && CountCharacters(candidate.native()) <= maxCharacters &&
          std::ifstream(candidate, std::ios::binary).is_open()) {
        return candidate.lexically_normal().string();
      }
    }
  }
  return {};
}

std::string LocateStandardCalculator(std::size_t maxCharacters) {
  const char* path = std::getenv("PATH");
  return LocateStandardCalculator(path != nullptr ? path : "", maxCharacters);
}

namespace {

std::string Env(const char* name) {
  const char* v = std::getenv(name);
  return v == nullptr ? std::string() : std::string(v);
}

std::string Trimmed(std::string s) {
  while (!s.empty() && (s.back() == '\n' || s.back() == '\r' || s.back() == ' ')) s.pop_back();
  size_t i = 0;
  while (i < s.size() && s[i] == ' ') ++i;
  return s.substr(i);
}

}  // namespace

std::vector<std::string> DesktopFileFolders() {
  std::vector<std::string> out;
  std::string home = Env("XDG_DATA_HOME");
  if (home.empty() && !Env("HOME").empty()) home = Env("HOME") + "/.local/share";
  if (!home.empty()) out.push_back(home + "/applications");
  std::string dirs = Env("XDG_DATA_DIRS");
  if (dirs.empty()) dirs = "/usr/local/share:/usr/share";
  size_t start = 0;
  while (start <= dirs.size()) {
    size_t end = dirs.find(':', start);
    if (end == std::string::npos) end = dirs.size();
    if (end > start) out.push_back(dirs.substr(start, end - start) + "/applications");
    start = end + 1;
  }
  return out;
}

std::string FindDesktopHandler(ProcessStarter& starter, const std::string& mimeType) {
  const std::optional<std::string> answer = starter.Query("xdg-mime", {"query", "default", mimeType});
  if (!answer) return {};
  const std::string desktopFile = Trimmed(*answer);
  // A desktop file id names a file; nothing that could climb out of the folders.
  if (desktopFile.empty() || desktopFile.find('/') != std::string::npos ||
      desktopFile.find("..") != std::string::npos)
    return {};
  for (const std::string& folder : DesktopFileFolders()) {
    std::ifstream in(folder + "/" + desktopFile, std::ios::binary);
    if (!in) continue;
    std::ostringstream text;
    text << in.rdbuf();
    const std::string exec = DesktopExecLine(text.str());
    if (exec.empty()) return {};
    return ResolveOnPath(ExtractProgramPath(exec), Env("PATH"));
  }
  return {};
}

void OpenWithHandler(ProcessStarter& starter, const std::string& mimeType, const std::string& target) {
  const std::string program = FindDesktopHandler(starter, mimeType);
  if (!program.empty() && starter.Start(program, {target})) return;
  starter.Start("xdg-open", {target});
}

void OpenHomePage(ProcessStarter& starter, const std::string& homePage) {
  OpenWithHandler(starter, "text/html", homePage);
}

void OpenMailClient(ProcessStarter& starter, const std::string& mailAddress) {
  OpenWithHandler(starter, "x-scheme-handler/mailto", "mailto:" + mailAddress);
}

void OpenManualFile(ProcessStarter& starter, const std::string& manualPath) {
  OpenWithHandler(starter, "text/html", "file://localhost" + manualPath);
}

bool StartCalculator(ProcessStarter& starter, const std::string& calcPath) {
  if (calcPath.empty()) return false;
  return starter.Start(calcPath, {});
}

bool IsReadableFile(const std::string& path) {
  if (path.empty()) return false;
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) return false;
  std::ifstream in(path, std::ios::binary);
  return static_cast<bool>(in);
}

std::vector<std::string> ManualCandidates() { return {kInstalledManual, kSourceManual}; }

std::string ChooseManualPath(const std::string& storedPath, const std::vector<std::string>& candidates) {
  if (!storedPath.empty() && storedPath.find(kManualFileName) != std::string::npos) return storedPath;
  for (const std::string& c : candidates) {
    if (IsReadableFile(c)) return c;
  }
  return candidates.empty() ? std::string() : candidates.front();
}

}  // namespace measure::launch
