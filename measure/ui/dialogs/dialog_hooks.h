// SPDX-License-Identifier: GPL-3.0-or-later
// Modal dialogs, message boxes and the file dialog of the converter's commands
// go through these calls, so that tests can answer them without blocking.
#pragma once

#include <QString>
#include <functional>

class QDialog;
class QWidget;

namespace measure {

// exec() of a dialog, or the installed hook's answer.
int RunModal(QDialog& dialog);

// A message box with one OK button.
void ShowMessage(QWidget* owner, const QString& caption, const QString& text);

// A save-file dialog; an empty result means the user cancelled.
QString AskSaveFileName(QWidget* owner, const QString& caption, const QString& startPath,
                        const QString& filter);

struct DialogHooks {
  std::function<int(QDialog&)> runModal;
  std::function<void(QWidget*, const QString&, const QString&)> message;
  std::function<QString(QWidget*, const QString&, const QString&, const QString&)> saveFileName;
};

// Installs hooks (an empty member keeps the real behaviour) and returns the previous ones.
DialogHooks SetDialogHooks(DialogHooks hooks);

}  // namespace measure
