// SPDX-License-Identifier: GPL-3.0-or-later
// Fakes of the window's desktop services and helpers shared by the window tests.
#pragma once

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <string>
#include <vector>

#include "ui/measure_dlg.h"

namespace measure::testing {

class FakeTray : public ui::TrayIcon {
 public:
  explicit FakeTray(bool available = false) : available_(available) {}
  bool Available() const override { return available_; }
  void Show(bool clipboardOn) override {
    shown = true;
    image = clipboardOn ? 162 : 164;
  }
  void Remove() override { shown = false; }
  bool Shown() const override { return shown; }
  void Click(ui::TrayButton b) { onClick(b); }

  bool shown = false;
  int image = 0;

 private:
  bool available_;
};

class FakeClipboard : public ui::Clipboard {
 public:
  std::string Text() const override { return text; }
  void SetText(const std::string& t) override {
    text = t;
    own = true;
    ++writes;
    // Like the platforms: a write is reported as a change, here at once.
    if (onChanged) onChanged();
  }
  bool IsOwnCopy() const override { return own; }
  // Another program copies a text.
  void CopyFromElsewhere(const std::string& t) {
    text = t;
    own = false;
    if (onChanged) onChanged();
  }
  // The window's own write reported again later, as X11 may.
  void ReportAgain() {
    if (onChanged) onChanged();
  }

  std::string text;
  bool own = false;
  int writes = 0;
};

class FakeStarter : public launch::ProcessStarter {
 public:
  struct Call {
    std::string program;
    std::vector<std::string> arguments;
  };
  bool Start(const std::string& program, const std::vector<std::string>& arguments) override {
    started.push_back({program, arguments});
    return startSucceeds;
  }
  std::optional<std::string> Query(const std::string&, const std::vector<std::string>&) override {
    return queryAnswer;
  }
  std::vector<Call> started;
  bool startSucceeds = true;
  std::optional<std::string> queryAnswer;
};

// A window with fakes; the raw pointers stay owned by the window.
struct Window {
  Window(Catalogue& catalogue, Settings& settings, bool trayAvailable = false) {
    CMeasureDlg::Services s;
    auto t = std::make_unique<FakeTray>(trayAvailable);
    auto c = std::make_unique<FakeClipboard>();
    auto p = std::make_unique<FakeStarter>();
    tray = t.get();
    clipboard = c.get();
    starter = p.get();
    s.tray = std::move(t);
    s.clipboard = std::move(c);
    s.starter = std::move(p);
    s.execDialog = [this](QDialog& d) {
      dialogs.push_back(d.windowTitle().toStdString());
      if (onDialog) onDialog(d);
      return static_cast<int>(QDialog::Rejected);
    };
    s.beep = [this] { ++beeps; };
    dlg = std::make_unique<CMeasureDlg>(catalogue, settings, std::move(s));
  }
  CMeasureDlg* operator->() { return dlg.get(); }
  CMeasureDlg& operator*() { return *dlg; }

  std::unique_ptr<CMeasureDlg> dlg;
  FakeTray* tray = nullptr;
  FakeClipboard* clipboard = nullptr;
  FakeStarter* starter = nullptr;
  std::vector<std::string> dialogs;
  std::function<void(QDialog&)> onDialog;
  int beeps = 0;
};

// Chooses an item as the user would: selection, then the list's notice.
inline bool Choose(QComboBox* list, const std::string& text) {
  const int i = list->findText(QString::fromStdString(text), Qt::MatchExactly | Qt::MatchCaseSensitive);
  if (i < 0) return false;
  list->setCurrentIndex(i);
  emit list->activated(i);
  return true;
}

inline std::string Text(const QLineEdit* field) { return field->text().toStdString(); }

}  // namespace measure::testing
