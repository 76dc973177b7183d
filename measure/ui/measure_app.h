// SPDX-License-Identifier: GPL-3.0-or-later
// The converter's application object: command line, settings, single copy,
// the main window, and the settings written back at exit.
#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <string>

#include "catalogue/catalogue.h"
#include "settings/settings.h"
#include "ui/measure_dlg.h"

namespace measure {

// One running copy per user: a local socket named with the user's id, a lock
// file against a socket left behind by a copy that crashed.
class SingleCopy {
 public:
  // The socket name: $MEASURE_INSTANCE_NAME when set (tests), else "dorvat-<uid>".
  static QString ServerName();
  // Asks a running copy to show and restore its window; true when one answered.
  static bool SignalRunningCopy(const QString& name);
  // Starts listening; onShow runs when a later copy asks. False when another
  // copy holds the lock.
  bool Listen(const QString& name, std::function<void()> onShow);

 private:
  std::unique_ptr<QLockFile> lock_;
  std::unique_ptr<QLocalServer> server_;
};

class CMeasureApp {
 public:
  struct Hooks {
    // A message box with a caption, a text and one OK button.
    std::function<void(const std::string& caption, const std::string& text)> message;
    // Runs the main window to its end; tests close it without blocking.
    std::function<void(CMeasureDlg&)> runWindow;
    // Builds the window's services; empty for the Qt ones.
    std::function<CMeasureDlg::Services()> services;
  };

  explicit CMeasureApp(Hooks hooks = {});

  // Runs the program with the arguments that follow its name; the exit code.
  int Run(const QStringList& arguments);

  Catalogue& catalogue() { return catalogue_; }
  Settings& settings() { return settings_; }

  // Loads Qt's own Russian texts (buttons of its boxes and file dialogs).
  static void InstallTranslation();

 private:
  Hooks hooks_;
  Catalogue catalogue_;
  Settings settings_;
  SingleCopy single_;
};

}  // namespace measure
