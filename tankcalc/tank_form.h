// SPDX-License-Identifier: GPL-3.0-or-later
// Main form of the tank calculator: two pages, volume from level and level
// from volume, each with its own diameter and length.
#pragma once

#include <QWidget>
#include <array>
#include <functional>

#include "tank_math.h"

class QLineEdit;
class QPushButton;
class QTabWidget;

namespace tank {

class TForm2;

// The application's title, trailing blank included; the error box wears it.
inline constexpr char kApplicationTitle[] =
    QT_TRANSLATE_NOOP("tank::TForm1", "Расчет объема (уровня) жидкости ");
inline constexpr char kFormCaption[] = QT_TRANSLATE_NOOP("tank::TForm1", "Расчет объема (уровня) жидкости");

class TForm1 : public QWidget {
  Q_OBJECT

 public:
  // Shows an error box; tests put a recorder in its place.
  using ErrorReporter = std::function<void(QWidget* parent, const QString& caption, const QString& text)>;

  explicit TForm1(QWidget* parent = nullptr);

  void setErrorReporter(ErrorReporter reporter) { reportError_ = std::move(reporter); }
  TForm2* aboutBox() const { return about_; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  // A page: its five fields Edit<firstEdit>.. top to bottom with their labels,
  // and its four buttons (calculate, clear, about, quit).
  struct PageLayout {
    const char* name;
    int firstEdit;
    std::array<const char*, 5> labels;
    std::array<const char*, 4> buttons;
    void (TForm1::*calculate)();
  };
  QWidget* BuildPage(const PageLayout& page);
  QLineEdit* NewInput(const char* name);
  QLineEdit* NewOutput(const char* name);
  QPushButton* NewButton(const char* name, const QString& text);
  double Read(int edit) const;
  void Write(int edit, double value);
  // Shows the error box for a failed result; true when there was one.
  bool Failed(const Result& result);

  void OnTankSizeChanged(int diameterEdit, int lengthEdit, int volumeEdit);
  void OnVolumeCalculate();
  void OnLevelCalculate();
  void OnClear(int firstEdit, int lastEdit);
  void OnAbout();

  std::array<QLineEdit*, 11> edit_{};  // Edit1 .. Edit10 by their numbers
  QTabWidget* pages_ = nullptr;
  TForm2* about_ = nullptr;
  ErrorReporter reportError_;
};

}  // namespace tank
