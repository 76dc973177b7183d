// SPDX-License-Identifier: GPL-3.0-or-later
// The typing limit of an edit field, counted in characters. Unlike
// QLineEdit::maxLength it never cuts a text the program writes itself (with
// the field's signals blocked, as the window writes its own texts), and a
// field already holding more than the limit can still be shortened. A paste
// that would pass the limit keeps as many of its first characters as fit, as
// a Windows edit field does.
#pragma once

#include <QLineEdit>
#include <QValidator>
#include <algorithm>

namespace measure::ui {

class TextLimit : public QValidator {
 public:
  TextLimit(QLineEdit* field, int limit)
      : QValidator(field), field_(field), limit_(limit), previous_(field->text()) {
    field->setValidator(this);
  }

  static TextLimit* Of(const QLineEdit* field) {
    return dynamic_cast<TextLimit*>(const_cast<QValidator*>(field->validator()));
  }

  int limit() const { return limit_; }
  void setLimit(int limit) { limit_ = limit; }

  // Every change of the field's text passes here; what is accepted is the
  // text the next change starts from.
  State validate(QString& input, int& position) const override {
    const State state = Limit(input, position);
    if (state == Acceptable) previous_ = input;
    return state;
  }

 private:
  State Limit(QString& input, int& position) const {
    if (field_->signalsBlocked() || input.size() <= limit_ || input.size() < previous_.size())
      return Acceptable;
    // What was inserted lies between the parts the old and the new text share
    // at their start (up to the cursor) and at their end.
    const qsizetype cursor = std::clamp<qsizetype>(position, 0, input.size());
    qsizetype head = 0;
    while (head < cursor && head < previous_.size() && input[head] == previous_[head]) ++head;
    qsizetype tail = 0;
    while (tail < input.size() - head && tail < previous_.size() - head &&
           input[input.size() - 1 - tail] == previous_[previous_.size() - 1 - tail]) {
      ++tail;
    }
    const qsizetype room = limit_ - head - tail;
    if (room <= 0) return Invalid;
    const qsizetype inserted = input.size() - head - tail;
    if (inserted <= room) return Acceptable;
    input = input.left(head) + input.mid(head, room) + input.right(tail);
    position = static_cast<int>(head + room);
    return Acceptable;
  }

  QLineEdit* field_;
  int limit_;
  mutable QString previous_;
};

}  // namespace measure::ui
