// SPDX-License-Identifier: GPL-3.0-or-later
// The main window on the offscreen platform: from nothing to its first paint,
// one keystroke to the converted text, and the resident memory of the
// program idling with its window open.
#include <benchmark/benchmark.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

#include "main_window_controls.h"
#include "qt_bench_main.h"
#include "resident_memory.h"
#include "ui/measure_dlg.h"

namespace {

using namespace measure;
using namespace measure::test;
using Clock = std::chrono::steady_clock;

class PaintWatch : public QObject {
 public:
  bool painted = false;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) painted = true;
    return QObject::eventFilter(watched, event);
  }
};

// Shows the window until its first paint; false after five seconds without.
bool ShowUntilPainted(CMeasureDlg& window) {
  PaintWatch watch;
  window.installEventFilter(&watch);
  window.show();
  const auto deadline = Clock::now() + std::chrono::seconds(5);
  while (!watch.painted && Clock::now() < deadline) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  window.removeEventFilter(&watch);
  return watch.painted;
}

// A cold start: this program started again as a new process, which makes its
// QApplication, catalogue and window and reports the first paint on a pipe.
// Timed from the fork to the report.
void BM_ColdStartToFirstPaint(benchmark::State& state) {
  char self[4096] = {};
  const ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
  if (n <= 0) return state.SkipWithError("cannot find this program");
  for (auto _ : state) {
    int fds[2];
    if (::pipe(fds) != 0) return state.SkipWithError("no pipe");
    const auto start = Clock::now();
    const pid_t pid = ::fork();
    if (pid == 0) {
      ::close(fds[0]);
      const std::string fd = std::to_string(fds[1]);
      ::execl(self, self, "--cold-start", fd.c_str(), static_cast<char*>(nullptr));
      ::_exit(127);
    }
    ::close(fds[1]);
    char painted = 0;
    const bool reported = ::read(fds[0], &painted, 1) == 1 && painted == 'p';
    const auto end = Clock::now();
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (!reported) return state.SkipWithError("the new process never painted its window");
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
  }
}
BENCHMARK(BM_ColdStartToFirstPaint)->UseManualTime()->Unit(benchmark::kMillisecond);

// The other side of the cold start, run as "--cold-start FD".
int ColdStart(int argc, char** argv, int fd) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  Catalogue catalogue = Catalogue::BuiltIn();
  Settings settings;
  CMeasureDlg window(catalogue, settings);
  if (!ShowUntilPainted(window)) return 1;
  const char painted = 'p';
  return ::write(fd, &painted, 1) == 1 ? 0 : 1;
}

// Within a running program: the catalogue built, the window made and shown,
// until it has painted.
void BM_WindowStartToFirstPaint(benchmark::State& state) {
  Settings settings;
  for (auto _ : state) {
    const auto start = Clock::now();
    auto catalogue = std::make_unique<Catalogue>(Catalogue::BuiltIn());
    auto window = std::make_unique<CMeasureDlg>(*catalogue, settings);
    const bool painted = ShowUntilPainted(*window);
    const auto end = Clock::now();
    if (!painted) return state.SkipWithError("the window never painted");
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    window.reset();
    QCoreApplication::processEvents();
  }
}
BENCHMARK(BM_WindowStartToFirstPaint)->UseManualTime()->Unit(benchmark::kMillisecond);

// A key pressed in the upper field until the lower shows the conversion:
// alternately a digit typed and taken back, each converted.
void BM_KeystrokeToConvertedText(benchmark::State& state) {
  Catalogue catalogue = Catalogue::BuiltIn();
  Settings settings;
  CMeasureDlg window(catalogue, settings);
  window.show();
  QCoreApplication::processEvents();
  if (!window.SelectQuantityByName("Длина")) return state.SkipWithError("no quantity Длина");
  window.OnSelchangeQuantity();
  if (!window.SelectMeasureByName(0, "метр") || !window.SelectMeasureByName(1, "фут")) {
    return state.SkipWithError("no measures метр and фут");
  }
  window.OnSelchangeUpperMeasure();
  window.OnSelchangeLowerMeasure();
  QLineEdit* upper = ValueField(window, 0);
  QLineEdit* lower = ValueField(window, 1);
  upper->setFocus();
  QTest::keyClick(upper, Qt::Key_1);
  QString before = lower->text();
  bool typeDigit = true;
  // The lower field is read within the timing: pausing the timer for it
  // would cost more than reading it.
  for (auto _ : state) {
    QTest::keyClick(upper, typeDigit ? Qt::Key_2 : Qt::Key_Backspace);
    typeDigit = !typeDigit;
    QString after = lower->text();
    const bool converted = after != before && !after.isEmpty();
    before = std::move(after);
    if (!converted) return state.SkipWithError("the lower field did not follow the keystroke");
  }
}
BENCHMARK(BM_KeystrokeToConvertedText)->Unit(benchmark::kMicrosecond);

// The measure program itself, started offscreen with private folders, its
// resident memory read once its window has been idle for a while.
void BM_IdleProgramResidentMemory(benchmark::State& state) {
  char self[4096] = {};
  const ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
  const std::filesystem::path program =
      std::filesystem::path(std::string(self, n > 0 ? n : 0)).parent_path() / "measure";
  if (!std::filesystem::exists(program))
    return state.SkipWithError("no measure program beside the benchmark");
  long rssKb = 0;
  for (auto _ : state) {
    const pid_t pid = ::fork();
    if (pid == 0) {
      ::setenv("MEASURE_INSTANCE_NAME", ("measure-bench-" + std::to_string(::getpid())).c_str(), 1);
      ::execl(program.c_str(), program.c_str(), "/noreg", static_cast<char*>(nullptr));
      ::_exit(127);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    rssKb = ResidentKb(pid);
    ::kill(pid, SIGTERM);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (rssKb <= 0) return state.SkipWithError("the program did not stay up");
    state.SetIterationTime(1.5);
  }
  state.counters["rss_MB"] = static_cast<double>(rssKb) / 1024.0;
}
BENCHMARK(BM_IdleProgramResidentMemory)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::string_view(argv[1]) == "--cold-start") {
    int one = 1;
    return ColdStart(one, argv, std::atoi(argv[2]));
  }
  return RunQtBenchmarks(argc, argv);
}
