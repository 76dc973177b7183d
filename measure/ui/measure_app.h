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
#include <optional>
#include <string>

#include "catalogue/catalogue.h"
#include "query/request.h"
#include "settings/settings.h"
#include "settings/settings_store.h"
#include "ui/measure_dlg.h"

namespace measure {

// One running copy per user and display: a local socket in the user's
// private runtime folder, and beside it a lock file against a socket left
// behind by a copy that crashed.
class SingleCopy {
 public:
  // The socket's path: <folder>/<base>-<display>, where base is
  // $MEASURE_INSTANCE_NAME when set (tests), else "dorvat-<uid>", and display
  // names $WAYLAND_DISPLAY or else $DISPLAY. Empty when there is no private
  // folder: then every start runs a copy of its own.
  static QString ServerName();
  // $XDG_RUNTIME_DIR when it is a folder of this user that only this user may
  // enter (mode 0700), else a folder of that kind made in the temporary
  // folder; empty when neither can be had.
  static QString PrivateFolder();
  // Sends a running copy one message (query::EncodeMessage); true when one answered.
  static bool SignalRunningCopy(const QString& name,
                                const std::string& message = query::EncodeMessage(query::CopyMessage{}));
  // Takes the lock beside the socket, held until this object ends: this copy
  // is the one that listens. False when another living copy holds it.
  bool Claim(const QString& name);
  // Hands the message to the running copy, waiting up to waitMilliseconds
  // for one that holds the lock but is not listening yet (it started at the
  // same moment). True when it was handed over; false when this copy took
  // the lock and is the first, or nobody answered in time.
  bool HandOver(const QString& name, const std::string& message, int waitMilliseconds);
  // Starts listening (claiming the lock first); onMessage runs once, from
  // the event loop, for each well-formed message of a later copy, anything
  // malformed is ignored and said on standard error. False when another
  // copy holds the lock.
  bool Listen(const QString& name, std::function<void(const query::CopyMessage&)> onMessage);
  // Stops listening and lets the lock go; messages not yet run are dropped.
  void Stop();

 private:
  std::unique_ptr<QLockFile> lock_;
  std::unique_ptr<QLocalServer> server_;
};

class CMeasureApp {
 public:
  // How long a copy started at the same moment as another waits for that one
  // to take its request.
  static constexpr int kHandOverWait = 5000;

  struct Hooks {
    // The program's messages and dialogs, the window's included; empty for
    // the Qt ones.
    std::shared_ptr<ui::Prompts> prompts;
    // Runs the main window to its end; tests close it without blocking.
    std::function<void(CMeasureDlg&)> runWindow;
    // Builds the window's services; empty for the Qt ones. The window gets
    // the prompts above unless these bring their own.
    std::function<CMeasureDlg::Services()> services;
  };

  explicit CMeasureApp(Hooks hooks = {});

  // Runs the program with the arguments that follow its name; the exit code.
  int Run(const QStringList& arguments);

  // What "measure --help" and "measure --version" print; main prints them
  // before anything needs a display.
  static const char* UsageText();
  static const char* EnglishUsageText();
  static std::string VersionText();
  // The usage for "-h" or "--help", the version for "--version", anywhere
  // but in the values of --convert and --search; else nothing.
  static const char* AnswerWithoutWindow(int argc, char** argv);
  // The arguments that look like options and are none: each is named on
  // standard error, and the window opens all the same.
  static QStringList UnknownOptions(const QStringList& arguments);

  // "--convert VALUE FROM TO [--quantity Q] [--from-prefix P] [--to-prefix P]"
  // and "--search TEXT": the message for the window, or nothing when the
  // arguments ask for neither. A mistake is said in `error`.
  static std::optional<query::CopyMessage> ReadRequestArguments(const QStringList& arguments,
                                                                const Catalogue& catalogue,
                                                                std::string& error);

  // The token this start was given to bring a window forward:
  // $XDG_ACTIVATION_TOKEN, else $DESKTOP_STARTUP_ID; empty when neither holds
  // one that can be handed on.
  static std::string StartActivationToken();
  // Handed to a running copy with this start's message, so that the
  // compositor lets it raise its window.
  void SetActivationToken(std::string token) { activationToken_ = std::move(token); }

  // A session's request to end (a signal, the session manager): ends the
  // program as the close box does; before the window runs, none opens.
  void RequestQuit();

 private:
  Hooks hooks_;
  Catalogue catalogue_;
  Settings settings_;
  StartingValues startingValues_;  // what the start found: the exit writes what changed since
  SingleCopy single_;
  CMeasureDlg* window_ = nullptr;
  bool quitRequested_ = false;
  std::string activationToken_;
};

}  // namespace measure
