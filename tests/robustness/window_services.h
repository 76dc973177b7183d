// SPDX-License-Identifier: GPL-3.0-or-later
// The window's desktop services for the robustness tests, from the shared
// fakes: no tray, no programs started, dialogs and messages answered by the
// test.
#pragma once

#include <QComboBox>
#include <QLineEdit>
#include <functional>
#include <memory>
#include <string>

#include "platform_fakes.h"
#include "ui/measure_dlg.h"

namespace measure::robustness {

using test::QueuedClipboard;

inline CMeasureDlg::Services FakeServices(
    std::unique_ptr<ui::Clipboard> clipboard, std::function<int(QDialog&)> runDialog,
    std::function<void(const std::string& caption, const std::string& text)> onMessage = {}) {
  CMeasureDlg::Services s;
  s.tray = std::make_unique<test::FakeTray>();
  s.clipboard = std::move(clipboard);
  s.starter = std::make_unique<test::FakeStarter>();
  auto prompts = std::make_shared<test::FakePrompts>();
  prompts->onRun = std::move(runDialog);
  prompts->onMessage = std::move(onMessage);
  s.prompts = std::move(prompts);
  s.beep = [] {};
  return s;
}

inline std::string Text(const QLineEdit* field) { return field->text().toStdString(); }

}  // namespace measure::robustness
