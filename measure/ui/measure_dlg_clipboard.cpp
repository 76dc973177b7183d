// SPDX-License-Identifier: GPL-3.0-or-later
// Clipboard conversion: a number another program copies is pasted into the
// source field, converted, and the result copied back in its place.
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

#include "ui/measure_dlg.h"
#include "ui_measure.h"

namespace measure {

void CMeasureDlg::OnDrawClipboard() {
  if (!settings_.convertClipboard || inClipboardChange_) return;
  // The change our own copy caused, reported at once or later (X11 may
  // report it twice): nothing to convert.
  if (services_.clipboard->IsOwnCopy()) return;
  // Clipboard managers and clipboard-sharing tools take our copy and publish
  // it again as their own, without our mark: converting that would convert
  // the result again, and again, without end.
  if (lastCopied_ && services_.clipboard->Text() == *lastCopied_) return;
  lastCopied_.reset();
  inClipboardChange_ = true;

  QLineEdit* source = rows_.at(static_cast<std::size_t>(converter_.SourceRow())).value;
  QLineEdit* target = rows_.at(static_cast<std::size_t>(converter_.TargetRow())).value;

  const QString kept = source->text().left(19);
  SetFieldText(source, "");

  // Paste as the user would: one line, of which the field's typing limit
  // keeps the first characters that fit.
  QString pasted = QString::fromStdString(services_.clipboard->Text());
  const qsizetype lineEnd = pasted.indexOf(QRegularExpression(QStringLiteral("[\r\n]")));
  if (lineEnd >= 0) pasted.truncate(lineEnd);
  source->insert(pasted);

  if (!LooksLikeNumber(source->text().toStdString())) {
    SetFieldText(source, kept.toStdString());
    inClipboardChange_ = false;
    return;
  }

  SyncRow(converter_.TargetRow());
  QLineEdit* carrier = ui_->IDC_CLIPBOARD_CARRIER;
  carrier->setText(
      QString::fromStdString(converter_.ClipboardText(target->text().toStdString(), settings_.autoPrefix)));
  carrier->setSelection(0, 100);
  lastCopied_ = carrier->selectedText().toStdString();
  services_.clipboard->SetText(*lastCopied_);
  inClipboardChange_ = false;
}

void CMeasureDlg::OnClipboardButton() {
  settings_.convertClipboard = ui_->IDC_CONVERT_CLIPBOARD->isChecked();
  if (settings_.toTray) services_.tray->Show(settings_.convertClipboard);
}

}  // namespace measure
