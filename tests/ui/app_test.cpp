// SPDX-License-Identifier: GPL-3.0-or-later
// The application: command line, settings file at exit, messages, single copy.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>

#include "fakes.h"
#include "main_window_controls.h"
#include "settings/atomic_file.h"
#include "settings/settings_store.h"
#include "ui/measure_app.h"

namespace measure::test {
namespace {

// Runs the whole application inside the test process and checks what it leaves behind: the
// settings file, the messages shown, the windows opened and the exit status. A test starts the
// program through the fixture, which swaps prompts and services for fakes and hands the open
// window to a callback. State passes from one run to the next only through the file on disk, so
// many tests run once to create it, alter it and run again. Recorded messages and the window count
// add up over the runs of a test, so they are reset where only the last run matters.
class AppTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(config.isValid());
    // The settings go to a temporary folder, so a test run neither reads nor changes those of the
    // user who runs it.
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    // Parallel test processes must not meet each other.
    qputenv("MEASURE_INSTANCE_NAME", QByteArray("measure-app-test-") +
                                         QByteArray::number(QCoreApplication::applicationPid()) + "-" +
                                         QByteArray::number(++serial));
  }

  std::string File() const {
    return (config.path() + QStringLiteral("/Tarvel/Dorvat 5.1.json")).toStdString();
  }

  // Reads the file anew at each call, so the result is what is on disk now. A file that can't be
  // opened gives a JSON null, which is how tests check that none exists; malformed text makes
  // parse throw.
  nlohmann::json Stored() const {
    std::ifstream in(File());
    if (!in) return nullptr;
    return nlohmann::json::parse(in);
  }

  // Runs the program; the window, if it opens, gets `typed` into its upper
  // field and is closed at once.
  int Run(const QStringList& arguments, const std::string& typed = "") {
    // With `typed` empty the field keeps what the program put there, so closing the window saves
    // the loaded value again.
    return RunWith(arguments, [typed](CMeasureDlg& w) {
      if (!typed.empty()) ValueField(w, 0)->setText(QString::fromStdString(typed));
      w.close();
    });
  }

  // Runs the program; `inWindow` does what it will with the open window, and
  // `onMessage` runs inside every message the program shows.
  int RunWith(const QStringList& arguments, std::function<void(CMeasureDlg&)> inWindow,
              std::function<void()> onMessage = {}) {
    CMeasureApp::Hooks hooks;
    auto prompts = std::make_shared<FakePrompts>();
    // The message is recorded before `onMessage` runs, so the record is complete even if the
    // callback asks the program to end.
    prompts->onMessage = [this, onMessage](const std::string& caption, const std::string& text) {
      messages.push_back(caption + "|" + text);
      if (onMessage) onMessage();
    };
    hooks.prompts = prompts;
    hooks.runWindow = [this, inWindow](CMeasureDlg& w) {
      ++windows;
      // Taken before `inWindow` can type anything, so it holds what the program itself loaded or
      // defaulted to. If no window opens, the value of the previous run stays.
      shownText = Text(ValueField(w, 0));
      inWindow(w);
    };
    hooks.services = [] { return FakeServices(); };
    // A new application object for each run, destroyed on return: a second run in the same test
    // behaves like a new start, with its listeners and handlers set up afresh.
    CMeasureApp app(std::move(hooks));
    return app.Run(arguments);
  }

  QTemporaryDir config;
  // One entry per message, as "caption|text", in the order shown.
  std::vector<std::string> messages;
  int windows = 0;
  std::string shownText;
  // The process id keeps parallel processes apart; this counter keeps apart the tests that run one
  // after another in the same process.
  static inline int serial = 0;
};

TEST_F(AppTest, PlainRunWritesEverySettingAtExitAndReadsItBack) {
  EXPECT_EQ(Run({}, "7"), 0);
  EXPECT_EQ(windows, 1);
  EXPECT_TRUE(messages.empty());
  const nlohmann::json stored = Stored();
  // Stops here if no file was written, because the lookups by key below need an object.
  ASSERT_TRUE(stored.is_object());
  EXPECT_EQ(stored["version"], kProgramVersion);
  EXPECT_EQ(stored["String 1"], "7");
  EXPECT_EQ(stored["Null Level 1"], "1.");
  EXPECT_EQ(stored["prefix1"], 8);
  EXPECT_EQ(stored["save"], 1);
  EXPECT_TRUE(stored.contains("1001") && stored.contains("2001"));

  // Nothing is typed this time, so the "7" seen in the window can only have come from the file.
  EXPECT_EQ(Run({}), 0);
  EXPECT_EQ(shownText, "7");  // shown again, unconverted
}

TEST_F(AppTest, NoregAnywhereNeitherLoadsNorSaves) {
  ASSERT_EQ(Run({}, "7"), 0);
  for (const QStringList& arguments : {QStringList{"/noreg", "x"}, QStringList{"x", "/noreg"}}) {
    SCOPED_TRACE(arguments.join(' ').toStdString());
    // A marker that no run produces: finding "" afterwards proves that a window did open and that
    // its field was empty.
    shownText = "?";
    EXPECT_EQ(Run(arguments, "8"), 0);
    EXPECT_EQ(shownText, "");  // not loaded
    EXPECT_EQ(Stored()["String 1"], "7") << "the user's settings stay";
  }
}

TEST_F(AppTest, NoregAloneNeitherLoadsNorSaves) {
  // No settings file exists yet, so this also shows that the switch keeps one from being created.
  // The second half repeats the run over an existing file, where "7" must survive the typed "9".
  EXPECT_EQ(Run({"/noreg"}, "9"), 0);
  EXPECT_EQ(windows, 1);
  EXPECT_TRUE(Stored().is_null());
  ASSERT_EQ(Run({}, "7"), 0);
  EXPECT_EQ(Run({"/noreg"}, "9"), 0);
  EXPECT_EQ(Stored()["String 1"], "7");
}

TEST_F(AppTest, RcDeletesTheSettingsAndOpensNoWindow) {
  // Deletion is still attempted when /noreg is given too; with nothing on disk the program reports
  // that no file was found.
  EXPECT_EQ(Run({"/rc", "/noreg"}), 0);
  EXPECT_EQ(windows, 0);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], "Дорват|Файл настроек не найден!");

  // A plain run creates the file that the next start is to delete.
  ASSERT_EQ(Run({}), 0);
  messages.clear();
  EXPECT_EQ(Run({"x", "/rc"}), 0);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], "Дорват|Все настройки программы удалены: файл настроек удален.");
  EXPECT_TRUE(Stored().is_null());
}

TEST_F(AppTest, SwitchesCountOnlyAsWholeArguments) {
  // A file name that holds "/rc" or "/noreg" is no switch: the settings stay,
  // are read and are written as in a plain run.
  const QStringList paths[] = {{"/home/u/rcfiles/notes.txt"}, {"x/rc"}, {"/rcx"}, {"/noregx"}, {"a/noreg"}};
  for (const QStringList& arguments : paths) {
    // The round before left "8" in the file, so each round first puts "7" back. Otherwise the
    // check of the loaded text would fail from the second path on.
    ASSERT_EQ(Run({}, "7"), 0);
    messages.clear();
    windows = 0;
    EXPECT_EQ(Run(arguments, "8"), 0) << arguments.join(' ').toStdString();
    EXPECT_EQ(windows, 1) << arguments.join(' ').toStdString();
    EXPECT_TRUE(messages.empty()) << arguments.join(' ').toStdString();
    EXPECT_EQ(shownText, "7") << arguments.join(' ').toStdString();  // loaded
    EXPECT_EQ(Stored()["String 1"], "8") << arguments.join(' ').toStdString();
  }
}

TEST_F(AppTest, LaterVersionEndsTheProgramUntouched) {
  ASSERT_EQ(Run({}, "7"), 0);
  nlohmann::json stored = Stored();
  stored["version"] = "6.0";
  // The temporary stream is closed at the end of this statement, so the altered text is on disk
  // before the program starts.
  std::ofstream(File()) << stored.dump();
  windows = 0;
  EXPECT_EQ(Run({}, "8"), 0);
  EXPECT_EQ(windows, 0);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], "Дорват|Обнаружена более поздняя версия программы\nЕё и пользуйте...");
  // The "8" passed to the run was never typed, as no window opened, and the exit did not rewrite
  // the file.
  EXPECT_EQ(Stored()["String 1"], "7");
}

TEST_F(AppTest, MissingVersionMarkIsReportedAndDefaultsRun) {
  ASSERT_EQ(Run({}, "7"), 0);
  nlohmann::json stored = Stored();
  stored.erase("version");
  std::ofstream(File()) << stored.dump();
  EXPECT_EQ(Run({}), 0);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("В файле настроек нет отметки о номере версии"), std::string::npos);
  // The file still held "7" under "String 1", yet the field is empty: without the version mark
  // none of the stored text is shown.
  EXPECT_EQ(shownText, "");
  EXPECT_EQ(Stored()["version"], kProgramVersion);  // a complete set again
}

TEST_F(AppTest, DamagedFileIsReportedWithTheNameItIsKeptUnder) {
  ASSERT_EQ(Run({}, "7"), 0);
  for (int start = 1; start <= 2; ++start) {
    // The text breaks off inside a string, with neither closing quote nor brace, so it does not
    // parse. The digit makes the damaged files of the two starts differ.
    std::ofstream(File()) << "{\"version\": \"" << kProgramVersion << "\", \"String 1\": \"" << start;
    messages.clear();
    EXPECT_EQ(Run({}), 0);
    // The plain run above opened one window, so the count is 2 after the first damaged start and 3
    // after the second.
    EXPECT_EQ(windows, 1 + start);
    EXPECT_EQ(shownText, "");
    ASSERT_EQ(messages.size(), 1u);
    const std::vector<std::filesystem::path> kept = SettingsStore::ForUser().SetAsideFiles();
    // One more copy per start: the second damaged file must not replace the first one set aside.
    ASSERT_EQ(kept.size(), static_cast<std::size_t>(start));
    // The message names the copy this start made.
    int named = 0;
    for (const std::filesystem::path& p : kept) named += messages[0].find(p.string()) != std::string::npos;
    EXPECT_EQ(named, 1) << messages[0];
    // Searching backwards from position 0 can match only at the very beginning, so this tests a
    // prefix.
    EXPECT_EQ(messages[0].rfind("Дорват|Файл настроек был повреждён", 0), 0u) << messages[0];
    EXPECT_EQ(Stored()["version"], kProgramVersion);
  }
}

TEST_F(AppTest, ReadOnlyFileIsSaidOnceAtExitAndKept) {
  ASSERT_EQ(Run({}, "7"), 0);
  // The raw bytes are kept, not the parsed JSON, so that even a rewrite with equal values but
  // another layout would show.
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
  // The mode must still be 0444: replacing the file by a new one with ordinary permissions would
  // be noticed here even if the bytes were equal.
  EXPECT_EQ(fs::status(File()).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
}

TEST_F(AppTest, StartRemovesWhatKilledWritesLeftBehind) {
  const QString conf = config.path() + QStringLiteral("/confs/Measure.csf");
  ASSERT_TRUE(QDir().mkpath(config.path() + QStringLiteral("/confs")));
  ASSERT_EQ(Run({}), 0);
  nlohmann::json stored = Stored();
  // The program learns of the configuration file's folder from this stored path, so the leftover
  // beside that file is within its reach at the next start.
  stored["savpath"] = conf.toStdString();
  std::ofstream(File()) << stored.dump();
  const QStringList stale = {config.path() + QStringLiteral("/Tarvel/Dorvat 5.1.json.tmp-k1ll3d00"),
                             conf + QStringLiteral(".tmp-k1ll3d00")};
  // These carry the same suffix but follow names that are not the program's current files, so the
  // clean-up must pass them by.
  const QStringList kept = {config.path() + QStringLiteral("/Tarvel/notes.tmp-k1ll3d00"),
                            config.path() + QStringLiteral("/confs/Other.csf.tmp-k1ll3d00")};
  for (const QString& name : stale + kept) {
    QFile f(name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("half");
    f.close();
    // Closing first flushes the bytes. The file is then reopened only to set its time, so no later
    // write can move the modification time back to now.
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
  // Refusal must leave the first listener working, since the run below still has to reach it.
  EXPECT_FALSE(rival.Listen(SingleCopy::ServerName(), [](const query::CopyMessage&) {}));

  EXPECT_EQ(Run({}, "7"), 0);
  EXPECT_EQ(windows, 0);
  EXPECT_TRUE(Stored().is_object());  // created at start; the second copy writes nothing more
  EXPECT_FALSE(Stored().contains("String 1") && Stored()["String 1"] == "7");
  // The request may arrive after the second copy has already returned, so the count is checked
  // only once it has changed.
  WaitFor([&] { return asked != 0; });
  EXPECT_EQ(asked, 1);
}

TEST_F(AppTest, StaleSocketDoesNotStopTheNextStart) {
  // A copy that crashed leaves its socket file behind, with nobody listening.
  const QString socketFile = SingleCopy::ServerName();
  {
    QFile stale(socketFile);
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
  }
  // The application of this run is gone when the call returns, which frees the name for the
  // listener below.
  EXPECT_EQ(Run({}), 0);
  EXPECT_EQ(windows, 1);

  // And a copy that starts after it can be reached.
  SingleCopy next;
  int asked = 0;
  ASSERT_TRUE(next.Listen(SingleCopy::ServerName(), [&](const query::CopyMessage&) { ++asked; }));
  EXPECT_TRUE(SingleCopy::SignalRunningCopy(SingleCopy::ServerName()));
}

// Sets environment variables for one scope and puts the old values back.
class ScopedEnvironment {
 public:
  // Runs also when a failed ASSERT leaves the test early, so changed variables don't leak into
  // later tests. A variable that was not set before is removed, not left empty.
  ~ScopedEnvironment() {
    for (const auto& [name, value] : saved_) {
      if (value)
        qputenv(name.c_str(), *value);
      else
        qunsetenv(name.c_str());
    }
  }
  // Only the first call for a name saves the old value: with DISPLAY at ":0", setting ":1" and
  // then ":2" still restores ":0". A null array removes the variable, while an empty one sets it
  // to empty text.
  void Set(const char* name, const QByteArray& value) {
    if (saved_.count(name) == 0)
      saved_[name] = qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt;
    if (value.isNull())
      qunsetenv(name);
    else
      qputenv(name, value);
  }

 private:
  // Old values by name; nullopt means that the variable was not set.
  std::map<std::string, std::optional<QByteArray>> saved_;
};

TEST_F(AppTest, SingleCopyIsOnePerDisplayInAPrivateFolder) {
  QTemporaryDir runtime;
  ASSERT_TRUE(runtime.isValid());
  ASSERT_TRUE(QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
  // Declared after `runtime`, so the variables are restored before the folder they point to is
  // deleted.
  ScopedEnvironment env;
  env.Set("XDG_RUNTIME_DIR", runtime.path().toUtf8());
  // Sets both display variables at each call, so neither the real session of the machine nor an
  // earlier call can affect the name.
  auto nameOn = [&](const char* wayland, const char* x) {
    env.Set("WAYLAND_DISPLAY", wayland == nullptr ? QByteArray() : QByteArray(wayland));
    env.Set("DISPLAY", x == nullptr ? QByteArray() : QByteArray(x));
    return SingleCopy::ServerName();
  };
  const QString first = nameOn(nullptr, ":1");
  EXPECT_TRUE(first.startsWith(runtime.path() + QLatin1Char('/'))) << first.toStdString();
  EXPECT_EQ(nameOn(nullptr, ":1.0"), first);  // the screen number does not count
  EXPECT_NE(nameOn(nullptr, ":2"), first);
  EXPECT_NE(nameOn(nullptr, "otherhost:1"), first);
  EXPECT_NE(nameOn("wayland-0", ":1"), first);  // Wayland's display decides there
  EXPECT_EQ(nameOn("wayland-0", ":1"), nameOn("wayland-0", ":3"));
  EXPECT_NE(nameOn("wayland-0", nullptr), nameOn("wayland-1", nullptr));
  // The display text becomes part of a path, so its slashes and dots must not lead out of the
  // folder.
  EXPECT_FALSE(nameOn(nullptr, "../../x").contains(QStringLiteral("/../")));

  // A runtime folder that others may enter is not used; the fallback is
  // private too.
  ASSERT_TRUE(QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                        QFile::ReadOther | QFile::ExeOther));
  const QString fallback = nameOn(nullptr, ":1");
  EXPECT_FALSE(fallback.startsWith(runtime.path())) << fallback.toStdString();
  ASSERT_FALSE(fallback.isEmpty());
  const QFileInfo folder(QFileInfo(fallback).path());
  EXPECT_EQ(folder.permissions() & (QFile::ReadOther | QFile::WriteOther | QFile::ExeOther |
                                    QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup),
            QFile::Permissions());

  // Copies that see different runtime folders never meet.
  QTemporaryDir otherRuntime;
  // Private again, so that the name on ":1" is once more the one in `first`, which the last checks
  // rely on.
  ASSERT_TRUE(QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
  ASSERT_TRUE(
      QFile::setPermissions(otherRuntime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
  SingleCopy one, two;
  ASSERT_TRUE(one.Listen(nameOn(nullptr, ":1"), [](const query::CopyMessage&) {}));
  env.Set("XDG_RUNTIME_DIR", otherRuntime.path().toUtf8());
  // Both listeners hold the same display's name at the same time; that works only because the
  // runtime folders differ.
  ASSERT_TRUE(two.Listen(nameOn(nullptr, ":1"), [](const query::CopyMessage&) {}));
  env.Set("XDG_RUNTIME_DIR", runtime.path().toUtf8());
  EXPECT_TRUE(QFileInfo::exists(first));
  EXPECT_TRUE(SingleCopy::SignalRunningCopy(first));
}

// How a session asks the program to end; each must end it as the close box
// does: the window's texts stored and written, exit status 0.
struct SessionEnd {
  const char* name;
  std::function<void()> send;
};

// With a null new action sigaction only reads the current one. A process started under nohup
// inherits an ignored SIGHUP, and the round that raises it is then skipped.
bool SignalIgnored(int signal) {
  struct sigaction action = {};
  ::sigaction(signal, nullptr, &action);
  return action.sa_handler == SIG_IGN;
}

TEST_F(AppTest, SignalsAndTheSessionsQuitEndAsTheCloseBox) {
  const SessionEnd ends[] = {
      {"SIGTERM", [] { ::raise(SIGTERM); }},
      {"SIGHUP", [] { ::raise(SIGHUP); }},
      {"the session manager's quit",
       [] {
         QEvent quit(QEvent::Quit);
         QCoreApplication::sendEvent(QCoreApplication::instance(), &quit);
       }},
  };
  int typed = 10;
  for (const SessionEnd& end : ends) {
    if ((std::string(end.name) == "SIGHUP" && SignalIgnored(SIGHUP))) continue;
    for (const bool withDialog : {false, true}) {
      // A new number each round, 11 and 12 for SIGTERM and so on, so text saved by an earlier
      // round can't pass for this one's.
      const std::string text = std::to_string(++typed);
      bool finished = false;
      bool dialogEnded = false;
      const int status = RunWith({}, [&](CMeasureDlg& w) {
        ValueField(w, 0)->setText(QString::fromStdString(text));
        QObject::connect(&w, &QDialog::finished, [&] { finished = true; });
        w.show();
        // Only queued here; it fires once events are processed. With a dialog that happens inside
        // the nested loop of `exec`, so the request comes while the box is open.
        QTimer::singleShot(0, end.send);
        if (withDialog) {
          // A box of the window's own is open when the request comes.
          QDialog box(&w);
          box.exec();
          // Reached only if the request made `exec` return, as nothing else in the test closes the
          // box.
          dialogEnded = true;
        }
        WaitFor([&] { return finished; });
      });
      EXPECT_EQ(status, 0) << end.name;
      EXPECT_TRUE(finished) << end.name << withDialog;
      EXPECT_EQ(dialogEnded, withDialog) << end.name;
      EXPECT_EQ(Stored()["String 1"], text) << end.name << withDialog;
    }
  }
  // The handlers are gone with the program: the process keeps its own.
  struct sigaction action = {};
  ::sigaction(SIGTERM, nullptr, &action);
  // Checked after the last run: a handler left installed would outlive the application object it
  // served.
  EXPECT_EQ(action.sa_handler, SIG_DFL);
}

TEST_F(AppTest, AReadOnlyFileAtASessionsEndIsSaidWithoutABox) {
  // Logout waits for no box: the read-only file is said on standard error.
  ASSERT_EQ(Run({}, "7"), 0);
  ASSERT_TRUE(QFile::setPermissions(QString::fromStdString(File()), QFile::ReadOwner));
  messages.clear();
  const int status = RunWith({}, [](CMeasureDlg& w) {
    bool finished = false;
    QObject::connect(&w, &QDialog::finished, [&] { finished = true; });
    ::raise(SIGTERM);
    // The window does not close within `raise` itself, so events must be processed until it
    // reports that it has finished.
    WaitFor([&] { return finished; });
  });
  EXPECT_EQ(status, 0);
  // The streamed text is evaluated only when the check fails, and then the list has a first
  // element.
  EXPECT_TRUE(messages.empty()) << messages.front();
  EXPECT_EQ(Stored()["String 1"], "7");
}

TEST_F(AppTest, AFailedWriteAtExitIsSaidAndTheExitStatusSaysSo) {
  ASSERT_EQ(Run({}, "7"), 0);
  const std::string before = [&] {
    std::ifstream in(File());
    return std::string(std::istreambuf_iterator<char>(in), {});
  }();
  struct Case {
    const char* how;
    std::function<void(CMeasureDlg&)> end;
    // Tells where the failure must be reported: true for a message box, false for standard error.
    // The other channel must stay silent.
    bool box;
  };
  const Case cases[] = {
      {"the close box", [](CMeasureDlg& w) { w.close(); }, true},
      {"a session's end",
       [](CMeasureDlg& w) {
         bool finished = false;
         QObject::connect(&w, &QDialog::finished, [&] { finished = true; });
         ::raise(SIGTERM);
         WaitFor([&] { return finished; });
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    messages.clear();
    // The disk fills up as the new file is written.
    SetWriteFaultHook(
        [](WriteStep step, std::uint64_t written) { return step == WriteStep::Write && written > 10; });
    ::testing::internal::CaptureStderr();
    const int status = RunWith({}, [&c](CMeasureDlg& w) {
      ValueField(w, 0)->setText(QStringLiteral("8"));
      c.end(w);
    });
    const std::string errors = ::testing::internal::GetCapturedStderr();
    // The hook is global, so it is removed before any check; otherwise a failed ASSERT would leave
    // later tests with a full disk.
    SetWriteFaultHook({});
    EXPECT_EQ(status, 1);
    const std::string text = WriteFailedSettingsMessage(File(), ENOSPC);
    if (c.box) {
      ASSERT_EQ(messages.size(), 1u);
      EXPECT_EQ(messages[0], "Дорват|" + text);
      EXPECT_EQ(errors, "");
    } else {
      EXPECT_TRUE(messages.empty());
      EXPECT_EQ(errors, "measure: " + text + "\n");
    }
    std::ifstream in(File());
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), before) << "the old file stays";
    // The folder must hold the settings file and nothing else, so the half-written new file has
    // been removed after the failure.
    EXPECT_EQ(
        QDir(config.path() + QStringLiteral("/Tarvel")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
        QStringList{QStringLiteral("Dorvat 5.1.json")})
        << "no temporary file is left";
  }
}

TEST_F(AppTest, AnEndAskedDuringAStartMessageOpensNoWindowAndWrites) {
  ASSERT_EQ(Run({}, "7"), 0);
  nlohmann::json stored = Stored();
  // Without the version mark the program shows a message at start, before any window, and that
  // gives the test its moment to ask for the end.
  stored.erase("version");
  std::ofstream(File()) << stored.dump();
  windows = 0;
  const int status = RunWith(
      {}, [](CMeasureDlg& w) { w.close(); },
      [] {
        ::raise(SIGTERM);
        // Lets the request be handled while the message is still open, so the program knows of it
        // before it would open the window.
        QCoreApplication::processEvents();
      });
  EXPECT_EQ(status, 0);
  EXPECT_EQ(windows, 0);
  // The mark had been erased, so finding it again proves that the settings were written although
  // no window was opened.
  EXPECT_EQ(Stored()["version"], kProgramVersion);
}

}  // namespace
}  // namespace measure::test
