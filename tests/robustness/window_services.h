// SPDX-License-Identifier: GPL-3.0-or-later
// Stand-ins for the window's desktop services, for the robustness tests.
#pragma once

#include <QComboBox>
#include <QLineEdit>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/measure_dlg.h"

namespace measure::robustness {

class NoTray : public ui::TrayIcon {
 public:
  bool Available() const override { return false; }
  void Show(bool) override { shown = true; }
  void Remove() override { shown = false; }
  bool Shown() const override { return shown; }
  bool shown = false;
};

class NoStarter : public launch::ProcessStarter {
 public:
  bool Start(const std::string&, const std::vector<std::string>&) override { return true; }
  std::optional<std::string> Query(const std::string&, const std::vector<std::string>&) override {
    return {};
  }
};

// A clipboard whose change notices wait in a queue, as they do in a desktop
// session, until the test delivers them; the window's own writes are
// reported twice, as X11 may do.
class QueuedClipboard : public ui::Clipboard {
 public:
  struct Copy {
    std::string text;
    bool own = false;
    int id = 0;  // which copy from elsewhere this is, or for an own copy the one it converted
  };

  std::string Text() const override { return current.text; }
  bool IsOwnCopy() const override { return current.own; }
  void SetText(const std::string& text) override {
    // The window writes only while another program's copy is on the
    // clipboard: it never converts its own result again.
    if (current.own) ++writesOverOwnCopy;
    ++writesPerCopy[static_cast<std::size_t>(current.id)];
    current = Copy{text, true, current.id};
    ownWrites.push_back(text);
    pending += 2;
  }
  void CopyFromElsewhere(const std::string& text) {
    current = Copy{text, false, ++lastId};
    writesPerCopy.push_back(0);
    ++pending;
  }
  // Delivers one waiting notice; false when none waits.
  bool DeliverOne() {
    if (pending == 0) return false;
    --pending;
    ++delivered;
    if (onChanged) onChanged();
    return true;
  }

  Copy current;
  int lastId = 0;
  int pending = 0;
  int delivered = 0;
  int writesOverOwnCopy = 0;
  std::vector<int> writesPerCopy = {0};  // index 0: before any copy
  std::vector<std::string> ownWrites;
};

inline CMeasureDlg::Services FakeServices(std::unique_ptr<ui::Clipboard> clipboard,
                                          std::function<int(QDialog&)> execDialog) {
  CMeasureDlg::Services s;
  s.tray = std::make_unique<NoTray>();
  s.clipboard = std::move(clipboard);
  s.starter = std::make_unique<NoStarter>();
  s.execDialog = std::move(execDialog);
  s.beep = [] {};
  return s;
}

inline std::string Text(const QLineEdit* field) { return field->text().toStdString(); }

}  // namespace measure::robustness
