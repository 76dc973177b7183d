// SPDX-License-Identifier: GPL-3.0-or-later
// The typing limit of an edit field, counted in characters. Unlike
// QLineEdit::maxLength it never cuts a text the program writes itself, and a
// field already holding more than the limit can still be shortened.
#pragma once

#include <QLineEdit>
#include <QValidator>

namespace measure::ui {

class TextLimit : public QValidator {
 public:
  TextLimit(QLineEdit* field, int limit) : QValidator(field), limit_(limit) {
    field->setValidator(this);
    connect(field, &QLineEdit::textChanged, this, [this](const QString& text) { previous_ = text.size(); });
  }

  static TextLimit* Of(const QLineEdit* field) {
    return dynamic_cast<TextLimit*>(const_cast<QValidator*>(field->validator()));
  }

  int limit() const { return limit_; }
  void setLimit(int limit) { limit_ = limit; }
  void setBypass(bool on) { bypass_ = on; }

  State validate(QString& input, int&) const override {
    if (bypass_ || input.size() <= limit_ || input.size() < previous_) return Acceptable;
    return Invalid;
  }

 private:
  int limit_;
  qsizetype previous_ = 0;
  bool bypass_ = false;
};

}  // namespace measure::ui
