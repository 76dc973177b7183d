// SPDX-License-Identifier: GPL-3.0-or-later
// What the main window's controls do with keys and tooltip requests, seen
// before the control gets them: Enter and Esc never end the window, Enter on
// a button runs it, a value field that gets a key becomes the source under
// the automatic direction, a key that edits a value field is the field's
// before any shortcut's, and each control's tooltip follows its switch.
#pragma once

#include <QObject>
#include <functional>
#include <string>

#include "settings/settings.h"

class QKeyEvent;
class QWidget;

namespace Ui {
class CMeasureDlg;
}

namespace measure {

// Hides a shown tooltip now: Qt would fade it out after a while.
void HideToolTipNow();

class WindowInput : public QObject {
 public:
  // What the keys and the tooltips act on in the window.
  struct Actions {
    // The hint over a row's value field (0 upper, 1 lower), "" for none.
    std::function<std::string(int row)> formHint;
    // The row whose field gets a key becomes the source, under the automatic direction.
    std::function<void(int row)> makeSource;
    // Enter on the direction button and on a row's "»" button.
    std::function<void()> reverse;
    std::function<void(int row)> more;
    // Esc, when the option asks for it.
    std::function<void()> minimize;
    // Whether the clipboard's changes are seen while the window is not
    // focused; when not, the clipboard button's tooltip says so.
    std::function<bool()> clipboardInBackground;
  };

  WindowInput(QWidget& window, const Ui::CMeasureDlg& form, const Settings& settings, Actions actions);

  // Watches the window and every control it holds now.
  void Watch();
  // The tooltip text of a control ("" for none).
  std::string ToolTipText(const QWidget* control) const;
  // What the clipboard button's tooltip adds where only a focused window
  // hears of the clipboard's changes.
  static constexpr const char* kForegroundClipboardNote = QT_TRANSLATE_NOOP(
      "measure",
      "Только пока окно активно: композитор Wayland не сообщает окнам в фоне об изменениях буфера обмена");

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool HandleKey(QObject* watched, int key);
  // Whether a key only edits the text of the value field it is sent to.
  bool EditsValueField(QObject* watched, const QKeyEvent& event) const;

  QWidget& window_;
  const Ui::CMeasureDlg& form_;
  const Settings& settings_;
  Actions actions_;
};

}  // namespace measure
