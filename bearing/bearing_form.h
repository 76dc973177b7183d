// SPDX-License-Identifier: GPL-3.0-or-later
// The azimuth and coordinates calculator's one small window. Its two modes
// share the four fields; labels and the button move between them.
#pragma once

#include <QWidget>
#include <functional>

class QComboBox;
class QFrame;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStyle;

namespace bearing {

inline constexpr char kFormCaption[] = QT_TRANSLATE_NOOP("bearing::TForm1", "Координаты");

class TForm1 : public QWidget {
  Q_OBJECT

 public:
  // Shows an error box; tests put a recorder in its place.
  using ErrorReporter = std::function<void(QWidget* parent, const QString& caption, const QString& text)>;

  explicit TForm1(QWidget* parent = nullptr);

  void setErrorReporter(ErrorReporter reporter) { reportError_ = std::move(reporter); }

  // 1: azimuth to coordinates, 0: coordinates to azimuth.
  int mode() const { return mode_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ApplyMode(int mode);
  void OnCalculate();

  QGridLayout* grid_ = nullptr;
  QFrame* panel_ = nullptr;
  QRadioButton* toCoordinates_ = nullptr;
  QRadioButton* toAzimuth_ = nullptr;
  QLineEdit* edit1_ = nullptr;
  QLineEdit* edit2_ = nullptr;
  QLineEdit* edit3_ = nullptr;
  QLineEdit* edit4_ = nullptr;
  QComboBox* northSouth_ = nullptr;
  QComboBox* eastWest_ = nullptr;
  QLabel* azimuthLabel_ = nullptr;
  QLabel* distanceLabel_ = nullptr;
  QLabel* coordinatesLabel_ = nullptr;
  QLabel* secondCoordinateLabel_ = nullptr;
  QPushButton* calculate_ = nullptr;
  QStyle* arrowStyle_ = nullptr;  // shared by the two letter boxes
  int mode_ = 1;
  ErrorReporter reportError_;
};

}  // namespace bearing
