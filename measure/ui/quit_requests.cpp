// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/quit_requests.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QEvent>
#include <QSocketNotifier>
#include <array>
#include <cerrno>
#include <csignal>

namespace measure::ui {

namespace {

constexpr std::array<int, 3> kSignals = {SIGTERM, SIGHUP, SIGINT};

// A signal handler may do almost nothing: it writes the signal's number into
// a socket whose other end the event loop watches.
int g_pipe[2] = {-1, -1};
struct sigaction g_previous[kSignals.size()];
bool g_installed[kSignals.size()] = {};

void OnSignalArrived(int signal) {
  const int saved = errno;
  const char number = static_cast<char>(signal);
  [[maybe_unused]] const ssize_t written = ::write(g_pipe[0], &number, 1);
  errno = saved;
}

}  // namespace

QuitRequests::QuitRequests() {
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, g_pipe) != 0) {
    g_pipe[0] = g_pipe[1] = -1;
  } else {
    notifier_ = std::make_unique<QSocketNotifier>(g_pipe[1], QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this, [this] { OnSignal(); });
    struct sigaction action = {};
    action.sa_handler = OnSignalArrived;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < kSignals.size(); ++i) {
      // A signal ignored from the start stays ignored: nohup and background
      // jobs of a shell ask for that.
      ::sigaction(kSignals[i], nullptr, &g_previous[i]);
      g_installed[i] = g_previous[i].sa_handler != SIG_IGN;
      if (g_installed[i]) ::sigaction(kSignals[i], &action, nullptr);
    }
  }
  // The X session manager's "die" reaches the application as a Quit event;
  // Qt would only leave the event loops, without the window's closing steps.
  if (QCoreApplication::instance() != nullptr) QCoreApplication::instance()->installEventFilter(this);
}

QuitRequests::~QuitRequests() {
  if (g_pipe[0] >= 0) {
    for (std::size_t i = 0; i < kSignals.size(); ++i) {
      if (g_installed[i]) ::sigaction(kSignals[i], &g_previous[i], nullptr);
    }
    notifier_.reset();
    ::close(g_pipe[0]);
    ::close(g_pipe[1]);
    g_pipe[0] = g_pipe[1] = -1;
  }
}

void QuitRequests::OnSignal() {
  char numbers[16];
  bool any = false;
  while (::read(g_pipe[1], numbers, sizeof numbers) > 0) any = true;
  if (any && onQuit) onQuit();
}

bool QuitRequests::eventFilter(QObject* watched, QEvent* event) {
  if (watched == QCoreApplication::instance() && event->type() == QEvent::Quit && onQuit) {
    onQuit();
    return true;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace measure::ui
