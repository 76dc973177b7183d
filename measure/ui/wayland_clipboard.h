// SPDX-License-Identifier: GPL-3.0-or-later
// The clipboard through the Wayland data-control protocol: a Wayland client
// sees the clipboard change only while it has the keyboard focus, and Qt has
// no other way; a compositor that offers zwlr_data_control_manager_v1
// (wlroots compositors, Plasma) reports every change to it, so the
// converter can convert in the background as it does on X11.
#pragma once

#include <memory>

#include "ui/platform.h"

namespace measure::ui {

// A clipboard on a Wayland connection of its own (Qt's is not shared), its
// events read when its socket is readable: nothing waits on the compositor
// after the start. Nothing when there is no Wayland display or it offers no
// data control.
std::unique_ptr<Clipboard> MakeDataControlClipboard();

}  // namespace measure::ui
