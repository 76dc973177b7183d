// SPDX-License-Identifier: GPL-3.0-or-later
// measure: the unit converter.
#include <QApplication>
#include <QIcon>
#include <cstdio>

#include "program_language.h"
#include "ui/measure_app.h"

int main(int argc, char* argv[]) {
  // Answered without a display: a terminal or a script may ask.
  if (const char* text = measure::CMeasureApp::AnswerWithoutWindow(argc, argv)) {
    return std::fputs(text, stdout) >= 0 && std::fflush(stdout) == 0 ? 0 : 1;
  }
  // Taken before Qt starts: its X11 plugin consumes DESKTOP_STARTUP_ID.
  const std::string activationToken = measure::CMeasureApp::StartActivationToken();
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("measure"));
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/128.svg")));
  // Wayland compositors match the window to its menu entry by this name.
  QGuiApplication::setDesktopFileName(QStringLiteral("example.tarvel.measure"));
  QApplication::setQuitOnLastWindowClosed(false);
  // The session's language; in Russian, Qt's own texts (the buttons of its
  // boxes and file dialogs) too.
  const russian::ProgramLanguage programLanguage({QStringLiteral("measure")});
  QStringList arguments = QApplication::arguments();
  arguments.removeFirst();
  measure::CMeasureApp program;
  program.SetActivationToken(activationToken);
  return program.Run(arguments);
}
