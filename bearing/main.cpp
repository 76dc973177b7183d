// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QIcon>
#include <QScreen>
#include <cstdio>
#include <string_view>

#include "bearing_form.h"
#include "language.h"
#include "program_language.h"

namespace {

// Answered without a display: a terminal or a script may ask.
constexpr char kUsage[] =
    "Использование: bearing [параметры-qt]\n"
    "       bearing --help | --version\n"
    "\n"
    "Азимут и отход в приращения координат и обратно.\n"
    "\n"
    "  --help      эта справка\n"
    "  --version   версия программы\n"
    "\n"
    "Руководство: man bearing.\n";
constexpr char kEnglishUsage[] =
    "Usage: bearing [qt-options]\n"
    "       bearing --help | --version\n"
    "\n"
    "Azimuth and distance into coordinate offsets, and back.\n"
    "\n"
    "  --help      this help\n"
    "  --version   the program's version\n"
    "\n"
    "Manual: man bearing.\n";

}  // namespace

int main(int argc, char* argv[]) {
  if (argc >= 2 && (std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "--version")) {
    // Asked before Qt starts: the language read as Qt reads it.
    const char* usage = language::FromEnvironment() == language::Language::English ? kEnglishUsage : kUsage;
    const char* text = std::string_view(argv[1]) == "--help" ? usage : "bearing " EA_VERSION "\n";
    return std::fputs(text, stdout) >= 0 && std::fflush(stdout) == 0 ? 0 : 1;
  }
  QApplication app(argc, argv);
  // The X11 window class: the program's name, as the menu entry's
  // StartupWMClass names it; the name people read is the caption, which
  // every window of it bears (Qt appends it to any other title).
  QApplication::setApplicationName(QStringLiteral("bearing"));
  QApplication::setApplicationDisplayName(QString::fromUtf8(bearing::kFormCaption));
  QApplication::setApplicationVersion(QStringLiteral(EA_VERSION));
  QApplication::setWindowIcon(QIcon(":/bearing/bearing.svg"));
  // Wayland compositors match the window to its menu entry by this name.
  QGuiApplication::setDesktopFileName(QStringLiteral("example.tarvel.bearing"));

  // The session's language; in Russian, Qt's own texts (the OK of the error
  // box) too.
  const russian::ProgramLanguage programLanguage({QStringLiteral("bearing")});

  bearing::TForm1 form;
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    form.move(screen->availableGeometry().center() - form.rect().center());
  form.show();
  return QApplication::exec();
}
