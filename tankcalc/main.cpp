// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QIcon>
#include <QScreen>

#include "russian_qt_texts.h"
#include "tank_form.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QString::fromUtf8(tank::kApplicationTitle));
  QApplication::setWindowIcon(QIcon(":/tankcalc/tankcalc.svg"));
  // Wayland compositors match the window to its menu entry by this name.
  QGuiApplication::setDesktopFileName(QStringLiteral("example.tarvel.tankcalc"));

  // Qt's own texts (the OK of the error box) in Russian.
  const russian::RussianQtTexts russianTexts;

  tank::TForm1 form;
  form.adjustSize();
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    form.move(screen->availableGeometry().center() - form.rect().center());
  form.show();
  return QApplication::exec();
}
