// SPDX-License-Identifier: GPL-3.0-or-later
// Finding and starting the calculator, browser and mail client.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "launch/launch.h"
#include "temp_folder.h"

namespace measure::launch {
namespace {

// Checks how a program path is cut out of a command line or desktop entry, how web, mail and
// manual addresses reach a program, and how the calculator and the manual are located. In the
// tests that start something, FakeStarter stands in for the system: it records the calls and
// returns a preset answer. HandlerTest adds a temporary tree with one desktop file and one program
// and points the environment at it. An address can then be followed from the handler query through
// the desktop file's Exec line and PATH to the recorded start.
TEST(ExtractProgramPath, Cases) {
  struct Case {
    const char* command;
    const char* path;
  };
  // In the unquoted rows a blank ends the path only when no backslash comes after it. The blank
  // before -url is the first such one, while in the row ending in \x both blanks have a backslash
  // after them, so the whole command comes back.
  const Case cases[] = {
      // A quoted path with blanks, followed by options and a quoted "%1".
      {R"("C:\Program Files\Web Browser\browser.exe" -nohome "%1")",
       R"(C:\Program Files\Web Browser\browser.exe)"},
      // Unquoted: blanks followed somewhere by a backslash stay in the path.
      {R"(C:\Program Files\Browser\web.exe -url %1)", R"(C:\Program Files\Browser\web.exe)"},
      {R"(C:\Progra~1\web.exe %1 \x)", R"(C:\Progra~1\web.exe %1 \x)"},
      // Blanks before the path has begun are skipped when a backslash follows.
      {R"(  C:\web.exe)", R"(C:\web.exe)"},
      {"/usr/bin/firefox-esr %u", "/usr/bin/firefox-esr"},
      {"firefox", "firefox"},
      {R"("/opt/my browser/run" --new-window %U)", "/opt/my browser/run"},
      {R"("unterminated)", "unterminated"},
      {"", ""},
      {"  ", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(ExtractProgramPath(c.command), c.path) << c.command;
}

TEST(DesktopExecLine, TakesTheEntryGroupOnly) {
  // The wanted line sits between two groups with Exec lines of their own, so neither the first nor
  // the last in the text may win. Executable=no guards against matching the key by its beginning,
  // and the \r and the blanks around the equals sign must not reach the result.
  const char* text =
      "[Desktop Action new]\nExec=/usr/bin/other --new\n"
      "[Desktop Entry]\r\nName=Browser\r\nExecutable=no\r\nExec = /usr/bin/browser %u\r\n"
      "[Another]\nExec=/usr/bin/wrong\n";
  EXPECT_EQ(DesktopExecLine(text), "/usr/bin/browser %u");
  EXPECT_EQ(DesktopExecLine("[Desktop Entry]\nName=x\n"), "");
}

class FakeStarter : public ProcessStarter {
 public:
  // The call is recorded before the result is given, so a start that fails is counted too; the
  // fallback test relies on this.
  bool Start(const std::string& program, const std::vector<std::string>& arguments) override {
    started.emplace_back(program, arguments);
    return startSucceeds;
  }
  std::optional<std::string> Query(const std::string& program,
                                   const std::vector<std::string>& arguments) override {
    queries.emplace_back(program, arguments);
    return answer;
  }
  std::vector<std::pair<std::string, std::vector<std::string>>> started, queries;
  // Given to every query whatever its arguments, and empty until a test sets it, which stands for
  // no answer.
  std::optional<std::string> answer;
  bool startSucceeds = true;
};

class HandlerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running at the same time out of each other's folders.
    root = std::filesystem::temp_directory_path() / ("launch-test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "data" / "applications");
    std::filesystem::create_directories(root / "bin");
    program = (root / "bin" / "browser").string();
    std::ofstream(program) << "#!/bin/sh\n";
    // A file written through a stream gets no execute permission, so it is added here to make the
    // script a program that can be run.
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    std::ofstream(root / "data" / "applications" / "browser.desktop")
        << "[Desktop Entry]\nType=Application\nExec=browser %u\n";
    setenv("HOME", root.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (root / "config").c_str(), 1);
    setenv("XDG_DATA_HOME", (root / "data").c_str(), 1);
    // This folder is never created. It keeps the desktop files installed on the machine from being
    // found through the variable, whose usual default names the system folders.
    setenv("XDG_DATA_DIRS", (root / "none").c_str(), 1);
    // Copied into a string before PATH is replaced, because a later setenv may invalidate the
    // pointer getenv returned. An unset PATH is saved as empty.
    oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", (root / "bin").c_str(), 1);
  }
  void TearDown() override {
    setenv("PATH", oldPath.c_str(), 1);
    std::filesystem::remove_all(root);
  }
  std::filesystem::path root;
  std::string program, oldPath;
};

TEST_F(HandlerTest, DefaultHandlerIsStartedDirectlyWithTheAddress) {
  FakeStarter starter;
  // The newline is part of the answer, as a command prints it, and must be dropped before the name
  // can match a desktop file.
  starter.answer = "browser.desktop\n";
  OpenHomePage(starter, "https://example.org/");
  ASSERT_EQ(starter.queries.size(), 1u);
  EXPECT_EQ(starter.queries[0].first, "xdg-mime");
  EXPECT_EQ(starter.queries[0].second, (std::vector<std::string>{"query", "default", "text/html"}));
  ASSERT_EQ(starter.started.size(), 1u);
  // The entry says only "browser %u": the name is resolved through PATH to the full path, and the
  // address takes the place of %u as the sole argument.
  EXPECT_EQ(starter.started[0].first, program);
  EXPECT_EQ(starter.started[0].second, std::vector<std::string>{"https://example.org/"});

  starter.started.clear();
  OpenMailClient(starter, "a@b.example");
  // Mail is looked up by URL scheme, not by file type as the home page is. The list of queries was
  // not cleared, so the newest one is read from its end.
  EXPECT_EQ(starter.queries.back().second.back(), "x-scheme-handler/mailto");
  ASSERT_EQ(starter.started.size(), 1u);
  EXPECT_EQ(starter.started[0].second, std::vector<std::string>{"mailto:a@b.example"});

  starter.started.clear();
  OpenManualFile(starter, "/usr/share/measure/manual/manual512.htm");
  EXPECT_EQ(starter.started[0].second,
            std::vector<std::string>{"file://localhost/usr/share/measure/manual/manual512.htm"});
}

TEST_F(HandlerTest, WithoutHandlerTheDesktopOpenerIsUsed) {
  struct Case {
    std::optional<std::string> answer;
  };
  // No answer, an unknown desktop file, and a name that tries to leave the folders.
  const Case cases[] = {{std::nullopt}, {std::string("missing.desktop")}, {std::string("../bin/browser")}};
  for (const Case& c : cases) {
    FakeStarter starter;
    starter.answer = c.answer;
    OpenHomePage(starter, "https://example.org/");
    // Exactly one start means that no handler was tried before the opener.
    ASSERT_EQ(starter.started.size(), 1u);
    EXPECT_EQ(starter.started[0].first, "xdg-open");
  }
  // A handler that fails to start falls back as well; failures stay silent.
  FakeStarter failing;
  failing.answer = "browser.desktop";
  failing.startSucceeds = false;
  OpenHomePage(failing, "https://example.org/");
  // The first start is the handler, the second the opener. The fake refuses both, and nothing
  // further is tried.
  ASSERT_EQ(failing.started.size(), 2u);
  EXPECT_EQ(failing.started[1].first, "xdg-open");
}

TEST_F(HandlerTest, ResolveOnPath) {
  // The first folder does not exist and is passed over, so the search goes on to the next entry.
  EXPECT_EQ(ResolveOnPath("browser", (root / "none").string() + ":" + (root / "bin").string()), program);
  EXPECT_EQ(ResolveOnPath("nothing", (root / "bin").string()), "");
  // A name that is already a full path needs no search and comes back even with an empty PATH.
  EXPECT_EQ(ResolveOnPath(program, ""), program);
  EXPECT_EQ(ResolveOnPath("", (root / "bin").string()), "");
}

TEST(Calculator, StartsThePathWithoutArgumentsAndNothingWhenEmpty) {
  FakeStarter starter;
  // An empty path is turned down before the starter is called, hence the empty record below.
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

  EXPECT_EQ(ChooseManualPath("/my/manual512.htm", {absent, present}), "/my/manual512.htm");
  EXPECT_EQ(ChooseManualPath("/my/Manual512.htm", {absent, present}), present);  // exact case only
  // With nothing stored and no candidate present, the result is still the candidate's path, not an
  // empty string, so a caller cannot take it as proof that the file exists.
  EXPECT_EQ(ChooseManualPath("", {absent}), absent);
  EXPECT_TRUE(IsReadableFile(present));
  EXPECT_FALSE(IsReadableFile(absent));
  EXPECT_FALSE(IsReadableFile(dir.string()));
  std::filesystem::remove_all(dir);
}

TEST(StandardCalculatorTest, IsTheFirstKnownNameOnPath) {
  namespace fs = std::filesystem;
  using testing_support::WriteBytes;
  const testing_support::TempFolder root;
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
  // In the first case folder a comes earlier on PATH and holds xcalc, yet kcalc from b wins: the
  // order of the known names counts before the order of the folders.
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
  // The limit is inclusive: a path of exactly that length is still accepted.
  EXPECT_EQ(LocateStandardCalculator(b.string(), length), (b / "kcalc").string());
  EXPECT_EQ(LocateStandardCalculator(b.string(), length - 1), "");
  const testing_support::ScopedEnv path("PATH", "relative:" + b.string() + ":/nonexistent");
  // Without a list of folders the search reads PATH itself, again passing over the relative entry
  // and the missing folder.
  EXPECT_EQ(LocateStandardCalculator(499), (b / "kcalc").string());
}

// Both searches of PATH walk the same entries.
TEST(StandardCalculatorTest, PathEntriesLeaveOutEmptyOnes) {
  // The relative entry b and the closing slash of /c/ are kept: only empty entries are dropped
  // here, and the calculator search leaves out relative ones itself.
  EXPECT_EQ(PathEntries("/a::b:/c/:"), (std::vector<std::string_view>{"/a", "b", "/c/"}));
  EXPECT_TRUE(PathEntries("").empty());
  EXPECT_TRUE(PathEntries(":::").empty());
}

// The program looks for its manual first where cmake --install puts it, then
// in the source tree beside the build; the one found is the one opened.
TEST(ManualCandidatesTest, InstalledFolderFirstThenTheSourceTree) {
  const std::vector<std::string> candidates = ManualCandidates();
  // An assertion that stops the test, because the lines below index both elements.
  ASSERT_EQ(candidates.size(), 2u);
  EXPECT_EQ(candidates[0], EA_INSTALLED_MANUAL);
  // Compared as paths, not strings, so a doubled separator makes no difference.
  EXPECT_EQ(std::filesystem::path(candidates[1]),
            std::filesystem::path(EA_SOURCE_DIR) / "docs/manual/manual512.htm");
  EXPECT_TRUE(IsReadableFile(candidates[1]));
  // The outcome depends on the machine: where the manual is installed that copy wins, otherwise
  // the one in the source tree, which was just found readable.
  const std::string expected = IsReadableFile(candidates[0]) ? candidates[0] : candidates[1];
  EXPECT_EQ(ChooseManualPath("", candidates), expected);
}

}  // namespace
}  // namespace measure::launch
