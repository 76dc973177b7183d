// SPDX-License-Identifier: GPL-3.0-or-later
// The window with fakes of its desktop services, and helpers shared by the
// window tests.
#pragma once

#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform_fakes.h"
#include "ui/measure_dlg.h"

namespace measure::test {

// Desktop services made of fakes, for an application run in a test.
inline CMeasureDlg::Services FakeServices(bool trayAvailable = false) {
  CMeasureDlg::Services s;
  s.tray = std::make_unique<FakeTray>(trayAvailable);
  s.clipboard = std::make_unique<FakeClipboard>();
  s.starter = std::make_unique<FakeStarter>();
  return s;
}

// A window with fakes; the raw pointers stay owned by the window.
struct Window {
  // manualCandidates: where the manual of a language is looked for; unset,
  // where the program looks (run from the build, the source tree's).
  Window(Catalogue& catalogue, Settings& settings, bool trayAvailable = false,
         std::function<std::vector<std::string>(launch::ManualLanguage)> manualCandidates = {}) {
    CMeasureDlg::Services s = FakeServices(trayAvailable);
    s.manualCandidates = std::move(manualCandidates);
    tray = static_cast<FakeTray*>(s.tray.get());
    clipboard = static_cast<FakeClipboard*>(s.clipboard.get());
    starter = static_cast<FakeStarter*>(s.starter.get());
    auto q = std::make_shared<FakePrompts>();
    prompts = q.get();
    q->onRun = [this](QDialog& d) {
      if (onDialog) onDialog(d);
      return static_cast<int>(QDialog::Rejected);
    };
    s.prompts = std::move(q);
    s.beep = [this] { ++beeps; };
    dlg = std::make_unique<CMeasureDlg>(catalogue, settings, std::move(s));
  }
  CMeasureDlg* operator->() { return dlg.get(); }
  CMeasureDlg& operator*() { return *dlg; }

  std::unique_ptr<CMeasureDlg> dlg;
  FakeTray* tray = nullptr;
  FakeClipboard* clipboard = nullptr;
  FakeStarter* starter = nullptr;
  FakePrompts* prompts = nullptr;  // it keeps the titles of the dialogs run
  std::function<void(QDialog&)> onDialog;
  int beeps = 0;
};

// Chooses an item as the user would: selection, then the list's notice.
inline bool Choose(QComboBox* list, std::string_view text) {
  const int i = list->findText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())),
                               Qt::MatchExactly | Qt::MatchCaseSensitive);
  if (i < 0) return false;
  list->setCurrentIndex(i);
  emit list->activated(i);
  return true;
}

inline std::string Text(const QLineEdit* field) { return field->text().toStdString(); }

// Runs the event loop until `done` or `ms` milliseconds have passed.
inline void WaitFor(const std::function<bool()>& done, int ms = 3000) {
  QElapsedTimer timer;
  timer.start();
  while (!done() && timer.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

}  // namespace measure::test
