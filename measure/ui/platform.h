// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop services the converter uses, each behind a small interface:
// the notification-area icon, the clipboard and the prompts (modal dialogs,
// message boxes, file choosers). qt_platform.cpp holds the Qt
// implementations; tests hand in fakes (tests/common/platform_fakes.h).
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "launch/launch.h"

class QDialog;
class QWidget;

namespace measure::ui {

enum class TrayButton { Left, Right, Other };

class TrayIcon {
 public:
  virtual ~TrayIcon() = default;
  // Whether the desktop has a notification area at all.
  virtual bool Available() const = 0;
  // Shows the icon (adding it when absent) with the image for clipboard
  // conversion on (162) or off (164).
  virtual void Show(bool clipboardOn) = 0;
  virtual void Remove() = 0;
  virtual bool Shown() const = 0;
  // Called when a mouse button is pressed on the icon.
  std::function<void(TrayButton)> onClick;
};

class Clipboard {
 public:
  virtual ~Clipboard() = default;
  virtual std::string Text() const = 0;
  // Puts a text on the clipboard, marked as this program's own copy.
  virtual void SetText(const std::string& text) = 0;
  // Whether the clipboard holds the copy this program put there last.
  virtual bool IsOwnCopy() const = 0;
  // Whether changes are seen while another window has the focus or the
  // window is hidden: so on X11, and on Wayland through data control; a
  // Wayland client without it hears of a change only while it is focused.
  virtual bool WatchesInBackground() const { return true; }
  // Called on every change of the clipboard's content, once watching began.
  std::function<void()> onChanged;
};

// Everything that waits for the user: the program's own dialogs, message
// boxes and the file choosers. Tests answer them without blocking.
class Prompts {
 public:
  virtual ~Prompts() = default;
  // Runs a modal dialog to its end; its result code.
  virtual int Run(QDialog& dialog) = 0;
  // A message box with a caption, a text and one OK button.
  virtual void Message(QWidget* owner, const std::string& caption, const std::string& text) = 0;

  struct FileQuestion {
    std::string caption;
    std::string folder;  // where the chooser starts; "" for the current folder
    std::string filter;  // e.g. "Все файлы (*)"
    std::string name;    // the file name proposed, for saving
  };
  // Asks for an existing file to open; "" when the user cancels.
  virtual std::string OpenFileName(QWidget* owner, const FileQuestion& question) = 0;
  // Asks where to save (an existing file is not asked about again); "" when
  // the user cancels.
  virtual std::string SaveFileName(QWidget* owner, const FileQuestion& question) = 0;
};

// Lets the next activateWindow() bring a window forward with a token another
// start was given: a Wayland compositor raises a window only with one. Does
// nothing for an empty token or on X11, where the window manager needs none.
void UseActivationToken(const std::string& token);

std::unique_ptr<TrayIcon> MakeQtTrayIcon();
// On Wayland the data-control clipboard where the compositor offers it, else Qt's.
std::unique_ptr<Clipboard> MakeQtClipboard();
std::unique_ptr<launch::ProcessStarter> MakeQtProcessStarter();
std::unique_ptr<Prompts> MakeQtPrompts();

}  // namespace measure::ui
