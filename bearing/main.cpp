// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QIcon>
#include <QScreen>

#include "bearing_form.h"
#include "russian_qt_texts.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QString::fromUtf8(bearing::kFormCaption));
  QApplication::setWindowIcon(QIcon(":/bearing/bearing.svg"));
  // Wayland compositors match the window to its menu entry by this name.
  QGuiApplication::setDesktopFileName(QStringLiteral("example.tarvel.bearing"));

  // Qt's own texts (the OK of the error box) in Russian.
  const russian::RussianQtTexts russianTexts;

  bearing::TForm1 form;
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    form.move(screen->availableGeometry().center() - form.rect().center());
  form.show();
  return QApplication::exec();
}
