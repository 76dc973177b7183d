// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/dialog_hooks.h"

#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>

namespace measure {

namespace {
// Routes modal dialogs, message boxes and save-file questions either to an installed hook or to
// Qt's own blocking dialogs. The single static set is created on first use and shared by all
// callers, and each call tests its own member, so hooks can be installed separately.
DialogHooks& Hooks() {
  static DialogHooks hooks;
  return hooks;
}
}  // namespace

int RunModal(QDialog& dialog) {
  if (Hooks().runModal) return Hooks().runModal(dialog);
  return dialog.exec();
}

void ShowMessage(QWidget* owner, const QString& caption, const QString& text) {
  if (Hooks().message) {
    Hooks().message(owner, caption, text);
    return;
  }
  QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::Ok, owner);
  box.exec();
}

QString AskSaveFileName(QWidget* owner, const QString& caption, const QString& startPath,
                        const QString& filter) {
  if (Hooks().saveFileName) return Hooks().saveFileName(owner, caption, startPath, filter);
  return QFileDialog::getSaveFileName(owner, caption, startPath, filter);
}

DialogHooks SetDialogHooks(DialogHooks hooks) {
  // The old set is moved out before the new one replaces it, so the caller can install it again
  // later.
  DialogHooks previous = std::move(Hooks());
  Hooks() = std::move(hooks);
  return previous;
}

}  // namespace measure
