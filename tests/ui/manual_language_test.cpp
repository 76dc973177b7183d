// SPDX-License-Identifier: GPL-3.0-or-later
// The manual command opens the manual in the session's language. CTest runs
// this program once per environment (tests/ui/CMakeLists.txt): Qt reads the
// user's languages once per process, so each language needs a process of its
// own. EA_EXPECT_MANUAL names the manual the environment must give: "ru" or
// "en".
#include <gtest/gtest.h>

#include <QWidget>
#include <cstdlib>
#include <string>

#include "catalogue/catalogue.h"
#include "launch/launch.h"
#include "platform_fakes.h"
#include "qt_test_env.h"
#include "settings/settings.h"
#include "ui/program_commands.h"

namespace measure {
namespace {

// The manual of a language that the program opens: installed, or in the
// source tree when the build is not installed.
std::string ExpectedManual(launch::ManualLanguage language) {
  for (const std::string& c : launch::ManualCandidates(language)) {
    if (launch::IsReadableFile(c)) return c;
  }
  return {};
}

TEST(ManualLanguageTest, TheManualCommandOpensTheManualOfTheSessionsLanguage) {
  const char* expect = std::getenv("EA_EXPECT_MANUAL");
  ASSERT_NE(expect, nullptr) << "EA_EXPECT_MANUAL is not set";
  const std::string wanted = expect;
  ASSERT_TRUE(wanted == "ru" || wanted == "en") << wanted;
  const launch::ManualLanguage language =
      wanted == "ru" ? launch::ManualLanguage::Russian : launch::ManualLanguage::English;
  const std::string russian = ExpectedManual(launch::ManualLanguage::Russian);
  const std::string english = ExpectedManual(launch::ManualLanguage::English);
  ASSERT_FALSE(russian.empty());
  ASSERT_FALSE(english.empty());
  ASSERT_NE(russian, english);

  const Catalogue catalogue = Catalogue::BuiltIn();
  QWidget owner;
  test::FakeStarter starter;
  test::FakePrompts prompts;
  // Fresh settings, and settings that remember the manual of the other
  // language, as a session in that language leaves them.
  for (const std::string& stored : {std::string(), wanted == "ru" ? english : russian}) {
    Settings settings;
    settings.manualPath = stored;
    ProgramCommands commands(owner, catalogue, settings, starter, prompts);
    starter.opened.clear();
    commands.Manual();
    const std::string path = language == launch::ManualLanguage::Russian ? russian : english;
    EXPECT_EQ(starter.opened, std::vector<std::string>{launch::FileUrl(path)}) << "stored: " << stored;
    EXPECT_EQ(settings.manualPath, path);
    EXPECT_TRUE(prompts.filesAsked.empty());
  }
}

}  // namespace
}  // namespace measure
