// SPDX-License-Identifier: GPL-3.0-or-later
// The small boxes of the converter: the message box of a warning's details,
// the about box and the calculator choice.
#pragma once

#include <QDialog>
#include <memory>
#include <string>

#include "launch/launch.h"
#include "settings/settings.h"
#include "ui/platform.h"

namespace Ui {
class CMessageDlg;
class CAboutDlg;
class CCalculatorDlg;
}  // namespace Ui

namespace measure {

// An icon, a caption and up to five lines of text, with "OK".
class CMessageDlg : public QDialog {
  Q_OBJECT
 public:
  explicit CMessageDlg(QWidget* parent = nullptr);
  ~CMessageDlg() override;
  // The icon is the number of one of the program's icon resources.
  void Set(const std::string& caption, int icon, const std::string& message);

 private:
  std::unique_ptr<Ui::CMessageDlg> ui_;
};

// The about box's credits: the author and the years.
inline constexpr char kAboutCredits[] =
    QT_TRANSLATE_NOOP("measure", "Программа и база данных мер: Тарвел, 2026");

// Hands an address to the desktop's opener; when that fails, says so in a
// message box over owner ("Не удаётся открыть " and the address). False then.
bool OpenAddress(launch::ProcessStarter& starter, ui::Prompts& prompts, QWidget* owner,
                 const std::string& url);

// Product, version, the number of measures, credits, and the author's mail
// and web links, which open the mail client and the browser.
class CAboutDlg : public QDialog {
  Q_OBJECT
 public:
  CAboutDlg(const std::string& version, int measureCount, launch::ProcessStarter& starter,
            ui::Prompts& prompts, QWidget* parent = nullptr);
  ~CAboutDlg() override;
  static std::string CountText(int measureCount);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::unique_ptr<Ui::CAboutDlg> ui_;
  launch::ProcessStarter& starter_;
  ui::Prompts& prompts_;
};

// The calculator's path: typed, browsed for, or the standard one.
class CCalculatorDlg : public QDialog {
  Q_OBJECT
 public:
  // "Обзор..." asks for the file through prompts.
  CCalculatorDlg(Settings& settings, ui::Prompts& prompts, QWidget* parent = nullptr);
  ~CCalculatorDlg() override;
  void OnStandard();
  void OnBrowse();

 protected:
  void accept() override;

 private:
  std::unique_ptr<Ui::CCalculatorDlg> ui_;
  Settings& settings_;
  ui::Prompts& prompts_;
  std::string working_;  // the field's text, copied on every change
};

// The icon resource with the given number.
QIcon ProgramIcon(int number);

}  // namespace measure
