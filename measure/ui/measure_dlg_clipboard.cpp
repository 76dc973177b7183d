// SPDX-License-Identifier: GPL-3.0-or-later
// Clipboard conversion: a number another program copies is pasted into the
// source field, converted, and the result copied back in its place.
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

#include "ui/measure_dlg.h"
#include "ui/text_limit.h"
#include "ui_measure.h"

namespace measure {

bool CMeasureDlg::LooksLikeNumber(const std::string& text) {
  if (text.empty()) return false;
  const std::u32string chars = QString::fromStdString(text).toStdU32String();
  const std::u32string_view allowed = U"0123456789+-.eE";
  for (size_t i = 0; i < chars.size() && i < 4; ++i) {
    if (allowed.find(chars[i]) == std::u32string_view::npos) return false;
  }
  return true;
}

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

  const bool down = direction_ == ConvertDirection::Down;
  QLineEdit* source = down ? ui_->IDC_VALUE1 : ui_->IDC_VALUE2;
  QLineEdit* target = down ? ui_->IDC_VALUE2 : ui_->IDC_VALUE1;
  QComboBox* targetMeasures = down ? ui_->IDC_MEASURE2 : ui_->IDC_MEASURE1;
  QComboBox* targetPrefixes = down ? ui_->IDC_PREFIX2 : ui_->IDC_PREFIX1;

  const QString kept = source->text().left(19);
  SetFieldText(source, "");

  // Paste as the user would: one line, within the field's limit.
  QString pasted = QString::fromStdString(services_.clipboard->Text());
  const qsizetype lineEnd = pasted.indexOf(QRegularExpression(QStringLiteral("[\r\n]")));
  if (lineEnd >= 0) pasted.truncate(lineEnd);
  if (const ui::TextLimit* limit = ui::TextLimit::Of(source)) pasted = pasted.left(limit->limit());
  source->insert(pasted);

  if (!LooksLikeNumber(source->text().toStdString())) {
    SetFieldText(source, kept.toStdString());
    inClipboardChange_ = false;
    return;
  }

  std::string appended;
  const int measureItem = targetMeasures->currentIndex();
  const bool prefixable = measureItem >= 0 && measureItem < static_cast<int>(prefixable_.size()) &&
                          prefixable_[static_cast<size_t>(measureItem)];
  const int prefix = targetPrefixes->currentIndex();
  if (settings_.autoPrefix && prefixable && prefix >= 0 && prefix < kPrefixCount && prefix != kNoPrefix) {
    appended = " " + std::string(Prefixes()[static_cast<size_t>(prefix)].symbol);
  }
  QLineEdit* carrier = ui_->IDC_CLIPBOARD_CARRIER;
  carrier->setText(target->text() + QString::fromStdString(appended));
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
