// SPDX-License-Identifier: GPL-3.0-or-later
// The ways a desktop session asks the program to end besides its close box:
// SIGTERM (logout on most sessions, Wayland ones included), SIGHUP (the
// terminal or the session went away), SIGINT (Ctrl+C) and the X session
// manager's quit. Each reaches onQuit on the user-interface thread, so that
// the program can end as closing the window does.
#pragma once

#include <QObject>
#include <functional>
#include <memory>

class QSocketNotifier;

namespace measure::ui {

class QuitRequests : public QObject {
 public:
  // Installs the signal handlers (not for a signal that is ignored, as under
  // nohup); the ones found are put back on destruction. One object at a time.
  QuitRequests();
  ~QuitRequests() override;
  QuitRequests(const QuitRequests&) = delete;
  QuitRequests& operator=(const QuitRequests&) = delete;

  std::function<void()> onQuit;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void OnSignal();
  std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace measure::ui
