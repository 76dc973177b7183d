// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/system_info_dlg.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>

#include "ui/dialogs/shown_names.h"
#include "ui_system_info.h"

namespace measure {

// Shows one measure system's description in a fixed-size window and scrolls it in whole steps.
// Wheel, keys and scroll bar all end in OnScrollAction, which works out the new step and hands it
// to SetStep. That keeps step_ within 0 to kMaxStep, moves the bar to match and lets PlaceText
// shift the label. The step is the only scrolling state, and the bar counts ten units to each
// step. The system index must be valid, since at() throws otherwise.
CSystemInfoDlg::CSystemInfoDlg(const Catalogue& catalogue, int systemIndex, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::SystemInfoDlg>()) {
  ui_->setupUi(this);
  setFixedSize(size());
  const SystemEntry& system = catalogue.systems.at(static_cast<std::size_t>(systemIndex));
  ui_->IDC_INFO_TEXT->setTextFormat(Qt::PlainText);
  ui_->IDC_INFO_TEXT->setText(ShownSystemDescription(system));
  QScrollBar* bar = ui_->IDC_INFO_SCROLL;
  bar->setRange(0, kMaxStep * 10);
  bar->setSingleStep(10);
  bar->setPageStep(100);
  // The wheel turns the text wherever the mouse is over the window.
  bar->installEventFilter(this);
  ui_->IDC_INFO_TEXT->installEventFilter(this);
  ui_->textArea->installEventFilter(this);
  connect(bar, &QScrollBar::actionTriggered, this, &CSystemInfoDlg::OnScrollAction);
  setWindowTitle(QCoreApplication::translate("SystemInfoDlg", "Сведения о системе мер - ") +
                 ShownSystemName(system));
  SetStep(0);
}

CSystemInfoDlg::~CSystemInfoDlg() = default;

void CSystemInfoDlg::OnScrollAction(int action) {
  QScrollBar* bar = ui_->IDC_INFO_SCROLL;
  // Counts from step_ and not from the bar, which has already moved its slider position by the
  // time it emits actionTriggered.
  int p = step_;
  switch (action) {
    case QAbstractSlider::SliderSingleStepAdd:
      if (p < kMaxStep) ++p;
      break;
    case QAbstractSlider::SliderSingleStepSub:
      if (p > 0) --p;
      break;
    case QAbstractSlider::SliderPageStepAdd:
      if (p < kMaxStep) p = std::min(p + 10, kMaxStep);
      break;
    case QAbstractSlider::SliderPageStepSub:
      if (p > 0) p = std::max(p - 10, 0);
      break;
    case QAbstractSlider::SliderMove:
      // Dragging to 57 gives step 5, and SetStep then snaps the slider to 50.
      p = bar->sliderPosition() / 10;
      break;
    // Other actions leave the step as it is, and SetStep puts the bar back on it.
    default:
      break;
  }
  SetStep(p);
}

void CSystemInfoDlg::Wheel(int angleDelta) {
  // One step per notification, whatever the amount of rotation.
  if (angleDelta < 0) {
    OnScrollAction(QAbstractSlider::SliderSingleStepAdd);
  } else if (angleDelta > 0) {
    OnScrollAction(QAbstractSlider::SliderSingleStepSub);
  }
}

bool CSystemInfoDlg::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Wheel &&
      (watched == ui_->IDC_INFO_SCROLL || watched == ui_->IDC_INFO_TEXT || watched == ui_->textArea)) {
    Wheel(static_cast<QWheelEvent*>(event)->angleDelta().y());
    // Stops the event here. Otherwise the scroll bar would also handle the wheel and move a second
    // time.
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void CSystemInfoDlg::wheelEvent(QWheelEvent* event) {
  Wheel(event->angleDelta().y());
  event->accept();
}

void CSystemInfoDlg::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Down:
      OnScrollAction(QAbstractSlider::SliderSingleStepAdd);
      break;
    case Qt::Key_Up:
      OnScrollAction(QAbstractSlider::SliderSingleStepSub);
      break;
    case Qt::Key_PageDown:
      OnScrollAction(QAbstractSlider::SliderPageStepAdd);
      break;
    case Qt::Key_PageUp:
      OnScrollAction(QAbstractSlider::SliderPageStepSub);
      break;
    default:
      QDialog::keyPressEvent(event);
      // Returns before accept(), so that the base class decides about the other keys, Escape among
      // them.
      return;
  }
  event->accept();
}

void CSystemInfoDlg::SetStep(int step) {
  step_ = std::clamp(step, 0, kMaxStep);
  // This can come back as a SliderMove action. step_ is already set and step_ * 10 / 10 gives the
  // same step, so it settles at once.
  ui_->IDC_INFO_SCROLL->setSliderPosition(step_ * 10);
  PlaceText();
}

void CSystemInfoDlg::PlaceText() {
  QLabel* label = ui_->IDC_INFO_TEXT;
  const int offset = step_ * kStepPixels;
  // Tall enough for the whole text and, scrolled down, to the area's lower edge.
  const int height = std::max(label->heightForWidth(label->width()), offset + ui_->textArea->height());
  // Scrolling moves the label up by the offset. Its lower edge lies at height - offset, which the
  // max above keeps at or below the area's lower edge.
  label->setGeometry(10, -offset, label->width(), height);
}

}  // namespace measure
