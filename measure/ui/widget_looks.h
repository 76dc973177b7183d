// SPDX-License-Identifier: GPL-3.0-or-later
// How some of the main window's controls look whatever the style and theme:
// lists that drop down a given number of items, a checked push button in the
// palette's highlight.
#pragma once

#include <QComboBox>
#include <QEvent>
#include <QPalette>
#include <QPushButton>

namespace measure::ui {

// Styles such as Fusion drop a list down to the height of the screen and
// ignore maxVisibleItems; a list-view popup keeps the number of items.
inline void KeepVisibleItems(QComboBox* list, int items) {
  list->setMaxVisibleItems(items);
  list->setStyleSheet(QStringLiteral("QComboBox { combobox-popup: 0; }"));
}

// A checked push button looks nearly as an unchecked one in several styles:
// checked, it takes the highlight colours of the palette, whatever the theme.
class CheckedLook : public QObject {
 public:
  explicit CheckedLook(QPushButton* button) : QObject(button), button_(button) {
    button->installEventFilter(this);
    connect(button, &QPushButton::toggled, this, [this] { Apply(); });
    Apply();
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    // A theme change reaches the button as a change of its inherited palette.
    if (event->type() == QEvent::PaletteChange && !applying_) Apply();
    return false;
  }

 private:
  void Apply() {
    // Only the two roles are set; the rest follows the window's palette.
    QPalette own;
    if (button_->isChecked()) {
      const QPalette& from = button_->parentWidget()->palette();
      own.setColor(QPalette::Button, from.color(QPalette::Highlight));
      own.setColor(QPalette::ButtonText, from.color(QPalette::HighlightedText));
    }
    applying_ = true;
    button_->setPalette(own);
    applying_ = false;
  }
  QPushButton* button_;
  bool applying_ = false;
};

}  // namespace measure::ui
