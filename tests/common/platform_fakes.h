// SPDX-License-Identifier: GPL-3.0-or-later
// Fakes of the desktop services of ui/platform.h, for every window and dialog
// test: the tray icon, the clipboard (answering at once, or queued as in a
// desktop session), process starts and the prompts.
#pragma once

#include <QDialog>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "ui/platform.h"

namespace measure::test {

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
  bool WatchesInBackground() const override { return background; }
  // Another program copies a text.
  void CopyFromElsewhere(const std::string& t) {
    text = t;
    own = false;
    if (onChanged) onChanged();
  }
  // A clipboard manager takes the text and publishes it again as its own.
  void PublishAgainWithoutMark() {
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
  bool background = true;  // false: a Wayland session without data control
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
  bool OpenUrl(const std::string& url) override {
    opened.push_back(url);
    return openSucceeds;
  }
  std::vector<Call> started;
  bool startSucceeds = true;
  std::vector<std::string> opened;  // the addresses handed to the desktop's opener
  bool openSucceeds = true;
};

// Answers every prompt at once: a dialog by onRun (rejected when unset), a
// message by recording it, a file question by the next of fileAnswers (the
// user cancels when none is left).
class FakePrompts : public ui::Prompts {
 public:
  struct Shown {
    std::string caption;
    std::string text;
  };
  struct FileAsked {
    bool save = false;
    FileQuestion question;
  };

  int Run(QDialog& dialog) override {
    dialogs.push_back(dialog.windowTitle().toStdString());
    return onRun ? onRun(dialog) : static_cast<int>(QDialog::Rejected);
  }
  void Message(QWidget*, const std::string& caption, const std::string& text) override {
    messages.push_back({caption, text});
    if (onMessage) onMessage(caption, text);
  }
  std::string OpenFileName(QWidget*, const FileQuestion& question) override { return File(false, question); }
  std::string SaveFileName(QWidget*, const FileQuestion& question) override { return File(true, question); }

  std::function<int(QDialog&)> onRun;
  std::function<void(const std::string& caption, const std::string& text)> onMessage;
  std::deque<std::string> fileAnswers;

  std::vector<std::string> dialogs;  // the titles of the dialogs run
  std::vector<Shown> messages;
  std::vector<FileAsked> filesAsked;

 private:
  std::string File(bool save, const FileQuestion& question) {
    filesAsked.push_back({save, question});
    if (fileAnswers.empty()) return {};
    std::string answer = std::move(fileAnswers.front());
    fileAnswers.pop_front();
    return answer;
  }
};

}  // namespace measure::test
