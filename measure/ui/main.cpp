// SPDX-License-Identifier: GPL-3.0-or-later
// measure: the unit converter.
#include <QApplication>
#include <QIcon>

#include "ui/measure_app.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("measure"));
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/128.svg")));
  // Wayland compositors match the window to its menu entry by this name.
  QGuiApplication::setDesktopFileName(QStringLiteral("example.tarvel.measure"));
  QApplication::setQuitOnLastWindowClosed(false);
  measure::CMeasureApp::InstallTranslation();
  QStringList arguments = QApplication::arguments();
  arguments.removeFirst();
  measure::CMeasureApp program;
  return program.Run(arguments);
}
