// SPDX-License-Identifier: GPL-3.0-or-later
// "Сведения о системе мер": the description of one system of measures in a
// fixed window that moves its text in steps of 30 pixels.
#pragma once

#include <QDialog>
#include <memory>

#include "catalogue/catalogue.h"

namespace Ui {
class SystemInfoDlg;
}

namespace measure {

class CSystemInfoDlg : public QDialog {
  Q_OBJECT
 public:
  static constexpr int kMaxStep = 30;
  static constexpr int kStepPixels = 30;

  CSystemInfoDlg(const Catalogue& catalogue, int systemIndex, QWidget* parent = nullptr);
  ~CSystemInfoDlg() override;

  int Step() const { return step_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void OnScrollAction(int action);
  void Wheel(int angleDelta);
  void SetStep(int step);
  void PlaceText();

  int step_ = 0;
  std::unique_ptr<Ui::SystemInfoDlg> ui_;
};

}  // namespace measure
