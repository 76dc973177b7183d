// SPDX-License-Identifier: GPL-3.0-or-later
#include "launch/launch.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "launch/install_paths.h"
#include "text/utf8.h"

namespace measure::launch {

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

std::string MailUrl(const std::string& mailAddress) { return "mailto:" + mailAddress; }

std::string FileUrl(const std::string& path) {
  std::error_code ec;
  std::filesystem::path full = std::filesystem::absolute(path, ec);
  if (ec) full = path;
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string url = "file://";
  for (const char c : full.lexically_normal().string()) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') ||
        c == '-' || c == '.' || c == '_' || c == '~' || c == '/') {
      url += c;
    } else {
      url += '%';
      url += kHex[byte >> 4];
      url += kHex[byte & 0xF];
    }
  }
  return url;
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

std::vector<std::string> ManualCandidates(ManualLanguage language,
                                          const std::filesystem::path& programFolder) {
  const bool english = language == ManualLanguage::English;
  std::vector<std::string> candidates{english ? kInstalledEnglishManual : kInstalledManual};
  std::ifstream marker(programFolder.parent_path() / kBuildTreeManualFile);
  std::string sourceManual;
  if (marker && std::getline(marker, sourceManual) && !sourceManual.empty() && sourceManual.front() == '/') {
    const std::filesystem::path russian(sourceManual);
    candidates.push_back(english ? (russian.parent_path() / "en" / russian.filename()).string()
                                 : sourceManual);
  }
  return candidates;
}

std::vector<std::string> ManualCandidates(ManualLanguage language) {
  std::error_code ec;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return {language == ManualLanguage::English ? kInstalledEnglishManual : kInstalledManual};
  return ManualCandidates(language, program.parent_path());
}

std::string ChooseManualPath(const std::string& storedPath, const std::vector<std::string>& candidates) {
  const bool namesManual = !storedPath.empty() && storedPath.find(kManualFileName) != std::string::npos;
  // A stored manual that has gone (a removed build folder, an old install)
  // gives way to one that is there.
  if (namesManual && IsReadableFile(storedPath)) return storedPath;
  for (const std::string& c : candidates) {
    if (IsReadableFile(c)) return c;
  }
  if (namesManual) return storedPath;
  return candidates.empty() ? std::string() : candidates.front();
}

std::string ChooseManualPath(const std::string& storedPath, ManualLanguage language) {
  return ChooseManualPath(storedPath, language, [](ManualLanguage l) { return ManualCandidates(l); });
}

std::string ChooseManualPath(
    const std::string& storedPath, ManualLanguage language,
    const std::function<std::vector<std::string>(ManualLanguage)>& manualCandidates) {
  const ManualLanguage other =
      language == ManualLanguage::English ? ManualLanguage::Russian : ManualLanguage::English;
  // The other language's manuals come last, and the first candidate stays the
  // one to ask about when none exists.
  std::vector<std::string> candidates = manualCandidates(language);
  const std::vector<std::string> others = manualCandidates(other);
  candidates.insert(candidates.end(), others.begin(), others.end());
  const std::filesystem::path stored = std::filesystem::path(storedPath).lexically_normal();
  bool shipped = false;
  for (const std::string& c : candidates)
    shipped = shipped || stored == std::filesystem::path(c).lexically_normal();
  return ChooseManualPath(shipped ? std::string() : storedPath, candidates);
}

}  // namespace measure::launch
