// SPDX-License-Identifier: GPL-3.0-or-later
// What the main window's form cannot say about its controls: the prefix
// lists' items, the lists' widths in characters and the items they drop
// down, the clipboard button's checked look, the room of the precision
// figure, and the typing limits of the value and reference-level fields.
#pragma once

class QFontMetrics;

namespace Ui {
class CMeasureDlg;
}

namespace measure::ui {

// Run once on the form as setupUi left it; `metrics` are the window's.
void ShapeControls(Ui::CMeasureDlg& form, const QFontMetrics& metrics);

}  // namespace measure::ui
