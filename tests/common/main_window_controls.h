// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's controls as tests reach them: by their objectName, as
// the user's tools (a screen reader, a test driver) find them.
#pragma once

#include <QComboBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QSlider>
#include <QString>
#include <QWidget>
#include <stdexcept>
#include <string>

namespace measure::test {

template <typename Control>
Control* Find(const QWidget& window, const char* name) {
  Control* c = window.findChild<Control*>(QString::fromLatin1(name));
  if (c == nullptr) throw std::logic_error(std::string("the window has no control ") + name);
  return c;
}

// Row 0 is the upper, 1 the lower.
inline QComboBox* QuantityList(const QWidget& w) { return Find<QComboBox>(w, "IDC_QUANTITY"); }
inline QComboBox* MeasureList(const QWidget& w, int row) {
  return Find<QComboBox>(w, row == 0 ? "IDC_MEASURE1" : "IDC_MEASURE2");
}
inline QComboBox* PrefixList(const QWidget& w, int row) {
  return Find<QComboBox>(w, row == 0 ? "IDC_PREFIX1" : "IDC_PREFIX2");
}
inline QLineEdit* ValueField(const QWidget& w, int row) {
  return Find<QLineEdit>(w, row == 0 ? "IDC_VALUE1" : "IDC_VALUE2");
}
inline QLineEdit* LevelField(const QWidget& w, int row) {
  return Find<QLineEdit>(w, row == 0 ? "IDC_NULLLEVEL1" : "IDC_NULLLEVEL2");
}
inline QSlider* PrecisionSlider(const QWidget& w) { return Find<QSlider>(w, "IDC_PRECISION"); }
inline QMenuBar* MenuBar(const QWidget& w) { return Find<QMenuBar>(w, "menuBar"); }

}  // namespace measure::test
