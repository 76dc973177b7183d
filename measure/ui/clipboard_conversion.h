// SPDX-License-Identifier: GPL-3.0-or-later
// Clipboard conversion of the main window: a number another program copies
// is pasted into the source field, converted, and the result copied back in
// its place.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "convert/converter.h"
#include "settings/settings.h"
#include "ui/platform.h"

class QLineEdit;

namespace measure {

class ClipboardConversion {
 public:
  struct Window {
    // The value field of a row (0 upper, 1 lower).
    std::function<QLineEdit*(int row)> value;
    // Writes a row's text into its field and the converter, converting nothing.
    std::function<void(int row, const std::string& text)> write;
    std::function<void()> recalculate;
    // The hidden field the copied text is put together in.
    QLineEdit* carrier = nullptr;
  };

  ClipboardConversion(const Settings& settings, Converter& converter, ui::Clipboard& clipboard,
                      Window window);

  // The clipboard changed.
  void OnChanged();

 private:
  const Settings& settings_;
  Converter& converter_;
  ui::Clipboard& clipboard_;
  Window window_;
  // The text the window last copied, until another text comes.
  std::optional<std::string> lastCopied_;
};

}  // namespace measure
