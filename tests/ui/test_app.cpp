// SPDX-License-Identifier: GPL-3.0-or-later
// The application: command line, settings file at exit, messages, single copy.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "fakes.h"
#include "settings/settings_store.h"
#include "ui/measure_app.h"

namespace measure::testing {
namespace {

// These tests run the program in-process with fakes and look at what it leaves behind: the exit
// code, the messages shown, the windows opened, the text in the upper field and the settings file
// as JSON. Runs within one test share a configuration directory, so what one run saves at exit is
// what the next one loads. Many tests therefore begin with a run that types "7", then change the
// file or the arguments and run again. The last two put a SingleCopy or a leftover socket file in
// the program's way.
class AppTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(config.isValid());
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    // Parallel test processes must not meet each other.
    qputenv("MEASURE_INSTANCE_NAME", QByteArray("measure-app-test-") +
                                         QByteArray::number(QCoreApplication::applicationPid()) + "-" +
                                         QByteArray::number(++serial));
  }

  // The path follows from XDG_CONFIG_HOME as set in SetUp, so the user's own settings are not
  // touched.
  std::string File() const {
    return (config.path() + QStringLiteral("/Tarvel/Dorvat 5.1.json")).toStdString();
  }

  // A file that cannot be opened gives JSON null, which is how tests see that no settings exist.
  // Damaged content makes parse throw instead, so this also checks that the file is well formed.
  nlohmann::json Stored() const {
    std::ifstream in(File());
    if (!in) return nullptr;
    return nlohmann::json::parse(in);
  }

  // Runs the program; the window, if it opens, gets `typed` into its upper
  // field and is closed at once.
  int Run(const QStringList& arguments, const std::string& typed = "") {
    CMeasureApp::Hooks hooks;
    auto prompts = std::make_shared<FakePrompts>();
    // Caption and text are joined by a bar so that one comparison covers both. Messages pile up
    // over the runs of a test until it clears them.
    prompts->onMessage = [this](const std::string& caption, const std::string& text) {
      messages.push_back(caption + "|" + text);
    };
    hooks.prompts = prompts;
    hooks.runWindow = [this, typed](CMeasureDlg& w) {
      ++windows;
      // Read before typing, so this is what the program loaded and not what the hook is about to
      // enter.
      shownText = Text(w.upperValue());
      if (!typed.empty()) w.upperValue()->setText(QString::fromStdString(typed));
      w.close();
    };
    hooks.services = [] {
      CMeasureDlg::Services s;
      s.tray = std::make_unique<FakeTray>();
      s.clipboard = std::make_unique<FakeClipboard>();
      s.starter = std::make_unique<FakeStarter>();
      return s;
    };
    CMeasureApp app(std::move(hooks));
    return app.Run(arguments);
  }

  QTemporaryDir config;
  std::vector<std::string> messages;
  int windows = 0;
  std::string shownText;
  static inline int serial = 0;
};

TEST_F(AppTest, PlainRunWritesEverySettingAtExitAndReadsItBack) {
  EXPECT_EQ(Run({}, "7"), 0);
  EXPECT_EQ(windows, 1);
  EXPECT_TRUE(messages.empty());
  const nlohmann::json stored = Stored();
  // Needed before the lookups below: on a const JSON value, operator[] requires an object that has
  // the key.
  ASSERT_TRUE(stored.is_object());
  EXPECT_EQ(stored["version"], "5.1.2");
  EXPECT_EQ(stored["String 1"], "7");
  // This and the next two values were not touched by the run; they show that defaults are written
  // along with the typed text.
  EXPECT_EQ(stored["Null Level 1"], "1.");
  EXPECT_EQ(stored["prefix1"], 8);
  EXPECT_EQ(stored["save"], 1);
  EXPECT_TRUE(stored.contains("1001") && stored.contains("2001"));

  EXPECT_EQ(Run({}), 0);
  EXPECT_EQ(shownText, "7");  // shown again, unconverted
}

TEST_F(AppTest, NoregWithMoreTextSkipsLoadingButSaves) {
  ASSERT_EQ(Run({}, "7"), 0);
  // The extra "x" makes the difference from "/noreg" alone, where nothing is saved either.
  EXPECT_EQ(Run({"/noreg", "x"}, "8"), 0);
  EXPECT_EQ(shownText, "");  // not loaded
  EXPECT_EQ(Stored()["String 1"], "8");
}

TEST_F(AppTest, NoregAloneNeitherLoadsNorSaves) {
  EXPECT_EQ(Run({"/noreg"}, "9"), 0);
  EXPECT_EQ(windows, 1);
  // With no file beforehand, none is created. The second half starts from a saved "7" and finds it
  // unchanged although "9" was typed.
  EXPECT_TRUE(Stored().is_null());
  ASSERT_EQ(Run({}, "7"), 0);
  EXPECT_EQ(Run({"/noreg"}, "9"), 0);
  EXPECT_EQ(Stored()["String 1"], "7");
}

TEST_F(AppTest, RcDeletesTheSettingsAndOpensNoWindow) {
  // "/rc" wins over "/noreg" here, and having nothing to delete still exits with 0.
  EXPECT_EQ(Run({"/rc", "/noreg"}), 0);
  EXPECT_EQ(windows, 0);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], "Дорват|Ключ настроек не найден в реестре!");

  ASSERT_EQ(Run({}), 0);
  messages.clear();
  // The switch is recognised inside a longer argument too. The plain run before it created the
  // file that is now deleted.
  EXPECT_EQ(Run({"x/rc"}), 0);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], "Дорват|Все настройки программы удалены из реестра.");
  EXPECT_TRUE(Stored().is_null());
}

TEST_F(AppTest, LaterVersionEndsTheProgramUntouched) {
  ASSERT_EQ(Run({}, "7"), 0);
  nlohmann::json stored = Stored();
  stored["version"] = "6.0";
  // The temporary stream is closed at the end of the statement, so the file is complete before the
  // program starts.
  std::ofstream(File()) << stored.dump();
  windows = 0;
  // The refusal counts as a normal end with code 0. No window opens, so "8" is never typed and the
  // stored "7" must survive.
  EXPECT_EQ(Run({}, "8"), 0);
  EXPECT_EQ(windows, 0);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], "Дорват|Обнаружена более поздняя версия программы\nЕё и пользуйте...");
  EXPECT_EQ(Stored()["String 1"], "7");
}

TEST_F(AppTest, MissingVersionMarkIsReportedAndDefaultsRun) {
  ASSERT_EQ(Run({}, "7"), 0);
  nlohmann::json stored = Stored();
  stored.erase("version");
  std::ofstream(File()) << stored.dump();
  EXPECT_EQ(Run({}), 0);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("В реестре нет отметки о номере версии"), std::string::npos);
  // The stored "7" is still in the file, but without the version mark it is not loaded.
  EXPECT_EQ(shownText, "");
  EXPECT_EQ(Stored()["version"], "5.1.2");  // a complete set again
}

TEST_F(AppTest, DamagedFileIsReportedWithTheNameItIsKeptUnder) {
  ASSERT_EQ(Run({}, "7"), 0);
  for (int start = 1; start <= 2; ++start) {
    // The text breaks off inside a string, so it cannot be parsed. The number makes the two
    // damaged files differ.
    std::ofstream(File()) << "{\"version\": \"5.1.2\", \"String 1\": \"" << start;
    messages.clear();
    EXPECT_EQ(Run({}), 0);
    // One window from the first run, plus one for each damaged start so far.
    EXPECT_EQ(windows, 1 + start);
    EXPECT_EQ(shownText, "");
    ASSERT_EQ(messages.size(), 1u);
    const std::vector<std::filesystem::path> kept = SettingsStore::ForUser().SetAsideFiles();
    // Set-aside copies accumulate: one after the first damaged start, two after the second.
    ASSERT_EQ(kept.size(), static_cast<std::size_t>(start));
    // The message names the copy this start made.
    int named = 0;
    // Each comparison adds 0 or 1. A total of 1 means the message names one copy and does not list
    // the older one as well.
    for (const std::filesystem::path& p : kept) named += messages[0].find(p.string()) != std::string::npos;
    EXPECT_EQ(named, 1) << messages[0];
    EXPECT_EQ(messages[0].rfind("Дорват|Файл настроек был повреждён", 0), 0u) << messages[0];
    EXPECT_EQ(Stored()["version"], "5.1.2");
  }
}

TEST_F(AppTest, ReadOnlyFileIsSaidOnceAtExitAndKept) {
  ASSERT_EQ(Run({}, "7"), 0);
  // The exact bytes are kept, not the parsed JSON, so a rewrite with the same values but another
  // layout would be noticed.
  const std::string before = [&] {
    std::ifstream in(File());
    return std::string(std::istreambuf_iterator<char>(in), {});
  }();
  ASSERT_TRUE(QFile::setPermissions(QString::fromStdString(File()),
                                    QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
  EXPECT_EQ(Run({}, "8"), 0);
  EXPECT_EQ(windows, 2);
  EXPECT_EQ(shownText, "7");  // read as usual
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], "Дорват|" + ReadOnlySettingsMessage(File()));
  std::ifstream in(File());
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), before);
  namespace fs = std::filesystem;
  // Comparing the mode as well catches a file that was replaced by one with the same content.
  EXPECT_EQ(fs::status(File()).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
}

TEST_F(AppTest, StartRemovesWhatKilledWritesLeftBehind) {
  const QString conf = config.path() + QStringLiteral("/confs/Measure.csf");
  ASSERT_TRUE(QDir().mkpath(config.path() + QStringLiteral("/confs")));
  ASSERT_EQ(Run({}), 0);
  nlohmann::json stored = Stored();
  // The saved path tells the next start about a second place to clean, beside the settings file
  // itself.
  stored["savpath"] = conf.toStdString();
  std::ofstream(File()) << stored.dump();
  const QStringList stale = {config.path() + QStringLiteral("/Tarvel/Dorvat 5.1.json.tmp-k1ll3d00"),
                             conf + QStringLiteral(".tmp-k1ll3d00")};
  // Same directories and same ending, but the names belong to other files, so the cleaning must
  // match the full target name and not just the ".tmp-" part.
  const QStringList kept = {config.path() + QStringLiteral("/Tarvel/notes.tmp-k1ll3d00"),
                            config.path() + QStringLiteral("/confs/Other.csf.tmp-k1ll3d00")};
  for (const QString& name : stale + kept) {
    QFile f(name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("half");
    f.close();
    // Opened again because setFileTime needs an open file, and the time must be set after the
    // write, which would otherwise bring it back to the present.
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(
        f.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
  }
  EXPECT_EQ(Run({}), 0);
  for (const QString& name : stale) EXPECT_FALSE(QFile::exists(name)) << name.toStdString();
  for (const QString& name : kept) EXPECT_TRUE(QFile::exists(name)) << name.toStdString();
}

TEST_F(AppTest, SecondCopyAsksTheFirstToComeBackAndEnds) {
  SingleCopy first;
  int asked = 0;
  ASSERT_TRUE(first.Listen(SingleCopy::ServerName(), [&](const query::CopyMessage&) { ++asked; }));
  // A second listener under the same name is refused: the lock is held.
  SingleCopy rival;
  EXPECT_FALSE(rival.Listen(SingleCopy::ServerName(), [](const query::CopyMessage&) {}));

  // The second copy ends with code 0, having passed its request on.
  EXPECT_EQ(Run({}, "7"), 0);
  EXPECT_EQ(windows, 0);
  EXPECT_TRUE(Stored().is_object());  // created at start; the second copy writes nothing more
  EXPECT_FALSE(Stored().contains("String 1") && Stored()["String 1"] == "7");
  QElapsedTimer timer;
  // The request reaches the handler through this thread's event loop, so events are processed
  // until it arrives or three seconds pass.
  timer.start();
  while (asked == 0 && timer.elapsed() < 3000) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  EXPECT_EQ(asked, 1);
}

TEST_F(AppTest, StaleSocketDoesNotStopTheNextStart) {
  // A copy that crashed leaves its socket file behind, with nobody listening.
  const QString socketFile = QDir::tempPath() + QStringLiteral("/") + SingleCopy::ServerName();
  {
    QFile stale(socketFile);
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
  }
  EXPECT_EQ(Run({}), 0);
  EXPECT_EQ(windows, 1);

  // And a copy that starts after it can be reached.
  SingleCopy next;
  int asked = 0;
  // Succeeds because the program run above gave up the name when it ended.
  ASSERT_TRUE(next.Listen(SingleCopy::ServerName(), [&](const query::CopyMessage&) { ++asked; }));
  EXPECT_TRUE(SingleCopy::SignalRunningCopy(SingleCopy::ServerName()));
}

}  // namespace
}  // namespace measure::testing
