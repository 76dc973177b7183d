// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QIcon>
#include <QScreen>
#include <cstdio>
#include <string_view>

#include "language.h"
#include "program_language.h"
#include "tank_form.h"

namespace {

// Answered without a display: a terminal or a script may ask.
constexpr char kUsage[] =
    "Использование: tankcalc [параметры-qt]\n"
    "       tankcalc --help | --version\n"
    "\n"
    "Объем и уровень жидкости в горизонтальной цилиндрической цистерне.\n"
    "\n"
    "  --help      эта справка\n"
    "  --version   версия программы\n"
    "\n"
    "Руководство: man tankcalc.\n";
constexpr char kEnglishUsage[] =
    "Usage: tankcalc [qt-options]\n"
    "       tankcalc --help | --version\n"
    "\n"
    "The volume and the level of a liquid in a horizontal cylindrical tank.\n"
    "\n"
    "  --help      this help\n"
    "  --version   the program's version\n"
    "\n"
    "Manual: man tankcalc.\n";

}  // namespace

int main(int argc, char* argv[]) {
  if (argc >= 2 && (std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "--version")) {
    // Asked before Qt starts: the language read as Qt reads it.
    const char* usage = language::FromEnvironment() == language::Language::English ? kEnglishUsage : kUsage;
    const char* text = std::string_view(argv[1]) == "--help" ? usage : "tankcalc " EA_VERSION "\n";
    return std::fputs(text, stdout) >= 0 && std::fflush(stdout) == 0 ? 0 : 1;
  }
  QApplication app(argc, argv);
  // The X11 window class: the program's name, as the menu entry's
  // StartupWMClass names it. No display name: Qt would append it to every
  // title that does not end with it, "О программе" and the error box's
  // caption (the title with its trailing blank, which would show it twice).
  QApplication::setApplicationName(QStringLiteral("tankcalc"));
  QApplication::setApplicationVersion(QStringLiteral(EA_VERSION));
  QApplication::setWindowIcon(QIcon(":/tankcalc/tankcalc.svg"));
  // Wayland compositors match the window to its menu entry by this name.
  QGuiApplication::setDesktopFileName(QStringLiteral("example.tarvel.tankcalc"));

  // The session's language; in Russian, Qt's own texts (the OK of the error
  // box) too.
  const russian::ProgramLanguage programLanguage({QStringLiteral("tankcalc")});

  tank::TForm1 form;
  form.adjustSize();
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    form.move(screen->availableGeometry().center() - form.rect().center());
  form.show();
  return QApplication::exec();
}
