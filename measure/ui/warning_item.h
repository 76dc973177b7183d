// SPDX-License-Identifier: GPL-3.0-or-later
// The warning item of the main window's menu bar: while the last conversion
// warns, it stands between "&Поиск" and "&Справка" with the warning's word;
// without a warning it is not on the bar. Its details are a message box.
#pragma once

#include <functional>

#include "convert/warnings.h"
#include "ui/platform.h"

class QAction;
class QMenuBar;
class QWidget;

namespace measure {

class WarningItem {
 public:
  // `beep` is the warning sound.
  WarningItem(QMenuBar& bar, QAction& item, std::function<void()> beep);

  WarningCode code() const { return code_; }
  // Takes the item off the bar.
  void Clear();
  // Beeps and puts the item for `code` on the bar.
  void Raise(WarningCode code);
  // Beeps and shows the details of the warning on the bar (there is one).
  void ShowDetails(QWidget& owner, ui::Prompts& prompts) const;

 private:
  QMenuBar& bar_;
  QAction& item_;
  std::function<void()> beep_;
  WarningCode code_ = WarningCode::None;
};

}  // namespace measure
