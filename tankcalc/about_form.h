// SPDX-License-Identifier: GPL-3.0-or-later
// About box of the tank calculator: not modal, always on top, centred on the
// main form each time it is shown, hidden again by its "OK".
#pragma once

#include <QDialog>

namespace tank {

class TForm2 : public QDialog {
  Q_OBJECT

 public:
  explicit TForm2(QWidget* mainForm);

  // Shows the box over the centre of the main form.
  void ShowCentred();
};

}  // namespace tank
