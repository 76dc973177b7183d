// SPDX-License-Identifier: GPL-3.0-or-later
// Clipboard conversion: a number another program copies is pasted into the
// source field, converted, and the result copied back in its place.
#include "ui/clipboard_conversion.h"

#include <QLineEdit>
#include <QRegularExpression>

#include "language.h"

namespace measure {

ClipboardConversion::ClipboardConversion(const Settings& settings, Converter& converter,
                                         ui::Clipboard& clipboard, Window window)
    : settings_(settings), converter_(converter), clipboard_(clipboard), window_(std::move(window)) {}

void ClipboardConversion::OnChanged() {
  if (!settings_.convertClipboard) return;
  // The change our own copy caused, reported at once (from inside SetText
  // below) or later (X11 may report it twice): nothing to convert.
  if (clipboard_.IsOwnCopy()) return;
  // Clipboard managers and clipboard-sharing tools take our copy and publish
  // it again as their own, without our mark: converting that would convert
  // the result again, and again, without end.
  if (lastCopied_ && clipboard_.Text() == *lastCopied_) return;
  lastCopied_.reset();

  const int sourceRow = converter_.SourceRow();
  QLineEdit* source = window_.value(sourceRow);

  // Paste as the user would: one line, of which the field's typing limit
  // keeps the first characters that fit. A number longer than the field is
  // never cut, which would convert another number: written in a shorter form
  // of the same value, or not taken at all.
  QString pasted = QString::fromStdString(clipboard_.Text());
  const qsizetype lineEnd = pasted.indexOf(QRegularExpression(QStringLiteral("[\r\n]")));
  if (lineEnd >= 0) pasted.truncate(lineEnd);
  const std::optional<std::string> fitted =
      FitCopiedNumber(pasted.toStdString(), converter_.row(sourceRow).inputLimit);
  if (!fitted) return;

  const std::string kept = QString::fromStdString(converter_.row(sourceRow).text).left(19).toStdString();
  // Each change of the source converts, as the user's own would.
  const auto write = [this, sourceRow](const std::string& text) {
    if (converter_.row(sourceRow).text == text) return;
    window_.write(sourceRow, text);
    window_.recalculate();
  };
  write(std::string());
  // Pasted as typed: the field's typing limit applies, and its change converts.
  source->insert(QString::fromStdString(*fitted));

  if (!LooksLikeNumber(converter_.row(sourceRow).text)) {
    write(kept);
    return;
  }

  // An infinity or an emptied field is no number to paste anywhere: the
  // clipboard keeps what was copied, the window shows the result and why.
  const std::string& result = converter_.row(converter_.TargetRow()).text;
  if (!CopiesBack(result)) return;
  QLineEdit* carrier = window_.carrier;
  carrier->setText(QString::fromStdString(converter_.ClipboardText(
      result, settings_.autoPrefix, language::Shown() != language::Language::Russian)));
  carrier->setSelection(0, 100);
  lastCopied_ = carrier->selectedText().toStdString();
  clipboard_.SetText(*lastCopied_);
}

}  // namespace measure
