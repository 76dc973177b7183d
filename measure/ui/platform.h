// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop services the main window uses, each behind a small interface:
// the notification-area icon and the clipboard. qt_platform.cpp holds the Qt
// implementations; tests hand in fakes.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "launch/launch.h"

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
  // Called on every change of the clipboard's content, once watching began.
  std::function<void()> onChanged;
};

std::unique_ptr<TrayIcon> MakeQtTrayIcon();
std::unique_ptr<Clipboard> MakeQtClipboard();
std::unique_ptr<launch::ProcessStarter> MakeQtProcessStarter();

}  // namespace measure::ui
