// SPDX-License-Identifier: GPL-3.0-or-later
// Prints the window title its form gives it.
#include <QApplication>
#include <QWidget>
#include <cstdio>

#include "ui_probe.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  Ui::Probe form;
  form.setupUi(&window);
  std::puts(window.windowTitle().toUtf8().constData());
  return 0;
}
