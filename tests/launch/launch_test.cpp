// SPDX-License-Identifier: GPL-3.0-or-later
// Finding and starting the calculator, browser and mail client.
#include "launch/launch.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "temp_folder.h"

namespace measure::launch {
namespace {

class FakeStarter : public ProcessStarter {
 public:
  bool Start(const std::string& program, const std::vector<std::string>& arguments) override {
    started.emplace_back(program, arguments);
    return startSucceeds;
  }
  bool OpenUrl(const std::string& url) override {
    opened.push_back(url);
    return true;
  }
  std::vector<std::pair<std::string, std::vector<std::string>>> started;
  std::vector<std::string> opened;
  bool startSucceeds = true;
};

// The manual goes to the desktop's opener as a file:/// address that any
// opener reads back to the same path: blanks, Cyrillic and URL signs encoded.
TEST(FileUrl, EncodesEverythingButPlainPathCharacters) {
  struct Case {
    std::string path;
    std::string url;
  };
  const Case cases[] = {
      {"/usr/share/measure/manual/manual512.htm", "file:///usr/share/measure/manual/manual512.htm"},
      {"/home/u/Мои документы/manual512.htm",
       "file:///home/u/%D0%9C%D0%BE%D0%B8%20%D0%B4%D0%BE%D0%BA%D1%83%D0%BC%D0%B5%D0%BD%D1%82%D1%8B/"
       "manual512.htm"},
      {"/a#b/c?d/100%/e&f=g+h;i'j\\k/x~y_z-1.htm",
       "file:///a%23b/c%3Fd/100%25/e%26f%3Dg%2Bh%3Bi%27j%5Ck/x~y_z-1.htm"},
      {"/docs/./manual/../manual512.htm", "file:///docs/manual512.htm"},
  };
  for (const Case& c : cases) EXPECT_EQ(FileUrl(c.path), c.url) << c.path;
  // A relative path is taken from the working directory: the opener needs a whole address.
  const std::string relative = FileUrl("manual512.htm");
  EXPECT_EQ(relative.rfind("file:///", 0), 0u) << relative;
  EXPECT_EQ(relative.substr(relative.size() - 14), "/manual512.htm");
  EXPECT_EQ(MailUrl("a@b.example"), "mailto:a@b.example");
}

TEST(Calculator, StartsThePathWithoutArgumentsAndNothingWhenEmpty) {
  FakeStarter starter;
  EXPECT_FALSE(StartCalculator(starter, ""));
  EXPECT_TRUE(starter.started.empty());
  EXPECT_TRUE(StartCalculator(starter, "/usr/bin/galculator"));
  ASSERT_EQ(starter.started.size(), 1u);
  EXPECT_TRUE(starter.started[0].second.empty());
}

TEST(ChooseManualPath, StoredCandidateOrDefault) {
  const auto dir = std::filesystem::temp_directory_path() / ("manual-test-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::string present = (dir / "manual512.htm").string();
  std::ofstream(present) << "<html></html>";
  const std::string absent = (dir / "none" / "manual512.htm").string();

  const std::string chosen = (dir / "chosen" / "manual512.htm").string();
  std::filesystem::create_directories(dir / "chosen");
  std::ofstream(chosen) << "<html></html>";

  EXPECT_EQ(ChooseManualPath(chosen, {absent, present}), chosen);  // the user's choice, while it is there
  EXPECT_EQ(ChooseManualPath("/my/manual512.htm", {absent, present}),
            present);  // gone: the one that is there
  EXPECT_EQ(ChooseManualPath("/my/manual512.htm", {absent}),
            "/my/manual512.htm");                                                // none there: ask the user
  EXPECT_EQ(ChooseManualPath("/my/Manual512.htm", {absent, present}), present);  // exact case only
  EXPECT_EQ(ChooseManualPath("", {absent}), absent);
  EXPECT_TRUE(IsReadableFile(present));
  EXPECT_FALSE(IsReadableFile(absent));
  EXPECT_FALSE(IsReadableFile(dir.string()));
  std::filesystem::remove_all(dir);
}

TEST(StandardCalculatorTest, IsTheFirstKnownNameOnPath) {
  namespace fs = std::filesystem;
  using measure::test::WriteBytes;
  const measure::test::TempFolder root;
  const fs::path a = root.path() / "a";
  const fs::path b = root.path() / "b";
  fs::create_directories(a / "gnome-calculator");  // a folder, not a program
  fs::create_directories(b);
  WriteBytes(a / "xcalc", "");
  WriteBytes(b / "kcalc", "");
  WriteBytes(b / "qalculate-gtk", "");
  struct Case {
    std::string path;
    std::string found;
  };
  const Case cases[] = {
      {a.string() + ":" + b.string(), (b / "kcalc").string()},  // kcalc ranks before xcalc
      {a.string(), (a / "xcalc").string()},
      {"", ""},
      {":.:bin:" + (root.path() / "missing").string(), ""},  // empty and relative entries are skipped
      {a.string() + "/:", (a / "xcalc").string()},
  };
  for (const Case& cc : cases) EXPECT_EQ(LocateStandardCalculator(cc.path, 499), cc.found) << cc.path;
  // The path's length counts characters: one over the limit is passed over.
  const std::size_t length = (b / "kcalc").string().size();
  EXPECT_EQ(LocateStandardCalculator(b.string(), length), (b / "kcalc").string());
  EXPECT_EQ(LocateStandardCalculator(b.string(), length - 1), "");
  const measure::test::ScopedEnv path("PATH", "relative:" + b.string() + ":/nonexistent");
  EXPECT_EQ(LocateStandardCalculator(499), (b / "kcalc").string());
}

// Both searches of PATH walk the same entries.
TEST(StandardCalculatorTest, PathEntriesLeaveOutEmptyOnes) {
  EXPECT_EQ(PathEntries("/a::b:/c/:"), (std::vector<std::string_view>{"/a", "b", "/c/"}));
  EXPECT_TRUE(PathEntries("").empty());
  EXPECT_TRUE(PathEntries(":::").empty());
}

// The program looks for its manual first where cmake --install puts it, then,
// run from a build folder, in the source tree that folder names; an installed
// program knows no other path.
TEST(ManualCandidatesTest, InstalledFolderFirstThenTheSourceTreeOnlyFromABuild) {
  const std::vector<std::string> candidates = ManualCandidates();
  ASSERT_EQ(candidates.size(), 2u);
  EXPECT_EQ(candidates[0], EA_INSTALLED_MANUAL);
  EXPECT_EQ(std::filesystem::path(candidates[1]),
            std::filesystem::path(EA_SOURCE_DIR) / "docs/manual/manual512.htm");
  EXPECT_TRUE(IsReadableFile(candidates[1]));
  const std::string expected = IsReadableFile(candidates[0]) ? candidates[0] : candidates[1];
  EXPECT_EQ(ChooseManualPath("", candidates), expected);

  const measure::test::TempFolder root;
  std::filesystem::create_directories(root.path() / "usr" / "bin");
  for (ManualLanguage language : {ManualLanguage::Russian, ManualLanguage::English}) {
    EXPECT_EQ(ManualCandidates(language, root.path() / "usr" / "bin"),
              std::vector<std::string>{language == ManualLanguage::Russian ? EA_INSTALLED_MANUAL
                                                                           : EA_INSTALLED_MANUAL_EN});
  }
  // A build folder's file beside bin/ names the source tree's manual.
  measure::test::WriteBytes(root.path() / "source-manual.path", "/src/docs/manual/manual512.htm\n");
  std::filesystem::create_directories(root.path() / "bin");
  EXPECT_EQ(ManualCandidates(ManualLanguage::Russian, root.path() / "bin"),
            (std::vector<std::string>{EA_INSTALLED_MANUAL, "/src/docs/manual/manual512.htm"}));
  EXPECT_EQ(ManualCandidates(ManualLanguage::English, root.path() / "bin"),
            (std::vector<std::string>{EA_INSTALLED_MANUAL_EN, "/src/docs/manual/en/manual512.htm"}));
}

// The English manual is looked for as the Russian one is, in the manual
// folder's en/. A stored path that is one of the program's own manuals
// follows the session's language; one the user pointed to is kept.
TEST(ManualCandidatesTest, EachLanguageHasItsManualAndAStoredOwnManualFollowsTheLanguage) {
  const std::vector<std::string> english = ManualCandidates(ManualLanguage::English);
  ASSERT_EQ(english.size(), 2u);
  EXPECT_EQ(english[0], EA_INSTALLED_MANUAL_EN);
  EXPECT_EQ(std::filesystem::path(english[1]),
            std::filesystem::path(EA_SOURCE_DIR) / "docs/manual/en/manual512.htm");
  EXPECT_TRUE(IsReadableFile(english[1]));
  const std::vector<std::string> russian = ManualCandidates(ManualLanguage::Russian);
  EXPECT_EQ(russian, ManualCandidates());
  const auto found = [](const std::vector<std::string>& c) { return IsReadableFile(c[0]) ? c[0] : c[1]; };
  const std::string source = std::string(EA_SOURCE_DIR) + "/docs/manual/./manual512.htm";
  struct Case {
    std::string stored;
    ManualLanguage language;
    std::string chosen;
  };
  const Case cases[] = {
      {"", ManualLanguage::English, found(english)},
      {"", ManualLanguage::Russian, found(russian)},
      {russian[0], ManualLanguage::English, found(english)},
      {source, ManualLanguage::English, found(english)},
      {english[1], ManualLanguage::Russian, found(russian)},
      // One the user pointed to that has gone gives way to one that is there.
      {"/my/manual512.htm", ManualLanguage::English, found(english)},
      {"/my/manual512.htm", ManualLanguage::Russian, found(russian)},
      {"/my/other.htm", ManualLanguage::English, found(english)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ChooseManualPath(c.stored, c.language), c.chosen) << c.stored;
  }
}

}  // namespace
}  // namespace measure::launch
