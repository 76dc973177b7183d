// SPDX-License-Identifier: GPL-3.0-or-later
// Shows one window of the set with the built-in data and takes a screenshot
// of it with ImageMagick, for looking at the windows under Xvfb:
//   xvfb-run -a -s "-screen 0 1600x1000x24" window_shots main shot.png [dark]
//   QT_SCALE_FACTOR=2 xvfb-run -a -s "-screen 0 2400x1600x24" window_shots bearing-azimuth shot.png
// Windows: main main-list main-menuConfiguration main-menuOptions main-menuHelp about calculator message
// search (the main window's search) tankcalc-volume tankcalc-level tankcalc-about tankcalc-error
// bearing-azimuth bearing-azimuth-wide bearing-coordinates bearing-error. "dark" gives the application a dark
// palette, as a dark desktop theme does.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyleFactory>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

#include "about_form.h"
#include "bearing_form.h"
#include "catalogue/catalogue.h"
#include "dark_palette.h"
#include "main_window_controls.h"
#include "platform_fakes.h"
#include "program_language.h"
#include "tank_form.h"
#include "ui/measure_dlg.h"
#include "ui/small_dialogs.h"

namespace {

using measure::test::MeasureList;
using measure::test::MenuBar;
using measure::test::ValueField;

// Screen pixels are the window's logical pixels times the scale factor.
void Shoot(const QRect& logical, const QString& out) {
  // The sizes Qt gives are logical, while the screenshot tool counts real pixels, so at a scale
  // factor of 2 a rectangle of 650 by 450 at the origin becomes the crop "1300x900+0+0".
  const qreal scale = QGuiApplication::primaryScreen()->devicePixelRatio();
  // A left or top edge off the screen is moved to 0, as a margin around a window near the corner
  // can make it negative.
  const QRect r(qRound(std::max(0, logical.x()) * scale), qRound(std::max(0, logical.y()) * scale),
                qRound(logical.width() * scale), qRound(logical.height() * scale));
  // execute() waits for the program to end, so the windows are still on the screen while the
  // picture is taken. The root window is cropped, not a single one, so menus and boxes lying over
  // the window are in it.
  QProcess::execute(
      QStringLiteral("import"),
      {QStringLiteral("-window"), QStringLiteral("root"), QStringLiteral("-crop"),
       QStringLiteral("%1x%2+%3+%4").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y()), out});
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // The session's language, as the programs choose it (LANG=en_US.UTF-8 for English).
  const russian::ProgramLanguage programLanguage(
      {QStringLiteral("measure"), QStringLiteral("tankcalc"), QStringLiteral("bearing")});
  if (argc < 3) {
    std::fprintf(stderr, "usage: window_shots WINDOW FILE.png [dark]\n");
    return 2;
  }
  const QString which = QString::fromLocal8Bit(argv[1]);
  const QString out = QString::fromLocal8Bit(argv[2]);
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  if (argc > 3 && QString::fromLocal8Bit(argv[3]) == QStringLiteral("dark"))
    QApplication::setPalette(measure::test::DarkPalette());

  measure::Catalogue catalogue = measure::Catalogue::BuiltIn();
  catalogue.AppendPrefixList();
  measure::Settings settings;
  settings.prefix1 = settings.prefix2 = measure::kNoPrefix;
  settings.signDigits = 10;
  measure::test::FakeStarter starter;
  measure::test::FakePrompts prompts;
  std::unique_ptr<QWidget> w;
  std::function<void()> after;  // run once the window is shown

  if (which.startsWith(QStringLiteral("main")) || which == "search") {
    measure::CMeasureDlg::Services services;
    if (which == "search") {
      auto shots = std::make_shared<measure::test::FakePrompts>();
      shots->onRun = [](QDialog& d) {
        d.show();
        QTimer::singleShot(900, [&d] {
          Shoot(d.frameGeometry().adjusted(-10, -10, 10, 10), QApplication::arguments().at(2));
          QCoreApplication::exit(0);
        });
        return d.exec();
      };
      services.prompts = std::move(shots);
    }
    auto dlg = std::make_unique<measure::CMeasureDlg>(catalogue, settings, std::move(services));
    dlg->SelectQuantityByName("Длина");
    dlg->OnSelchangeQuantity();
    dlg->SelectMeasureByName(0, "метр");
    dlg->SelectMeasureByName(1, "фут");
    dlg->OnSelchangeUpperMeasure();
    dlg->OnSelchangeLowerMeasure();
    dlg->findChild<QPushButton*>(QStringLiteral("IDC_CONVERT_CLIPBOARD"))->setChecked(true);
    QTest::keyClicks(ValueField(*dlg, 0), QStringLiteral("1.5"));
    measure::CMeasureDlg* raw = dlg.get();
    if (which == "search") after = [raw] { raw->OnSearch(); };
    // The measure list dropped down, and the menus with their shortcuts.
    if (which == "main-list") after = [raw] { MeasureList(*raw, 0)->showPopup(); };
    for (const char* menu : {"menuConfiguration", "menuOptions", "menuHelp"}) {
      if (which == QStringLiteral("main-") + QString::fromLatin1(menu)) {
        after = [raw, menu] {
          MenuBar(*raw)->setActiveAction(raw->findChild<QMenu*>(QString::fromLatin1(menu))->menuAction());
        };
      }
    }
    w = std::move(dlg);
  } else if (which == "about") {
    w = std::make_unique<measure::CAboutDlg>(measure::kProgramVersion, catalogue.TotalMeasures(), starter,
                                             prompts);
  } else if (which == "calculator") {
    settings.calcPath = "/usr/bin/gnome-calculator";
    w = std::make_unique<measure::CCalculatorDlg>(settings, prompts);
  } else if (which == "message") {
    auto box = std::make_unique<measure::CMessageDlg>();
    const measure::WarningInfo& info = measure::DescribeWarning(measure::WarningCode::AbsoluteZero);
    // Translated as the warning item translates it.
    const auto shown = [](std::string_view text) {
      return QCoreApplication::translate("measure::Warnings", std::string(text).c_str()).toStdString();
    };
    box->Set(shown(info.caption), info.icon, shown(info.text));
    w = std::move(box);
  } else if (which.startsWith(QStringLiteral("tankcalc"))) {
    auto form = std::make_unique<tank::TForm1>();
    auto* tabs = form->findChild<QTabWidget*>();
    auto edit = [&form](int n) { return form->findChild<QLineEdit*>(QStringLiteral("Edit%1").arg(n)); };
    auto button = [&form](int n) { return form->findChild<QPushButton*>(QStringLiteral("Button%1").arg(n)); };
    if (which == "tankcalc-level") {
      tabs->setCurrentIndex(1);
      edit(6)->setText(QStringLiteral("2.5"));
      edit(7)->setText(QStringLiteral("6"));
      edit(9)->setText(QStringLiteral("8.12"));
      button(8)->click();
    } else {
      edit(1)->setText(QStringLiteral("2.5"));
      edit(2)->setText(QStringLiteral("6"));
      edit(4)->setText(QString::fromLatin1(which == "tankcalc-error" ? "3" : "0.8"));
      if (which != "tankcalc-error") button(1)->click();
    }
    tank::TForm1* raw = form.get();
    if (which == "tankcalc-about")
      after = [raw] { raw->findChild<QPushButton*>(QStringLiteral("Button3"))->click(); };
    if (which == "tankcalc-error")
      after = [raw] { raw->findChild<QPushButton*>(QStringLiteral("Button1"))->click(); };
    w = std::move(form);
  } else if (which.startsWith(QStringLiteral("bearing"))) {
    auto form = std::make_unique<bearing::TForm1>();
    auto edit = [&form](int n) { return form->findChild<QLineEdit*>(QStringLiteral("Edit%1").arg(n)); };
    if (which.startsWith(QStringLiteral("bearing-azimuth"))) {
      // The manual's example, or a result of six digits before the point.
      edit(1)->setText(QStringLiteral("30"));
      edit(2)->setText(QString::fromLatin1(which == "bearing-azimuth-wide" ? "206292.76" : "100"));
    } else {
      form->findChild<QRadioButton*>(QStringLiteral("RadioButton2"))->click();
      edit(1)->setText(QString::fromLatin1(which == "bearing-error" ? "0" : "100000"));
      edit(2)->setText(QString::fromLatin1(which == "bearing-error" ? "0" : "45678.5"));
      form->findChild<QComboBox*>(QStringLiteral("ComboBox1"))->setCurrentText(QStringLiteral("N"));
      form->findChild<QComboBox*>(QStringLiteral("ComboBox2"))->setCurrentText(QStringLiteral("E"));
    }
    bearing::TForm1* raw = form.get();
    auto calculate = [raw] { raw->findChild<QPushButton*>(QStringLiteral("Button1"))->click(); };
    if (which == "bearing-error")
      after = calculate;
    else
      calculate();
    w = std::move(form);
  }
  if (!w) {
    std::fprintf(stderr, "unknown window %s\n", argv[1]);
    return 2;
  }
  w->move(20, 20);
  w->show();
  if (after) QTimer::singleShot(300, after);
  QTimer::singleShot(1200, [&] {
    // The whole screen's top left, so that boxes opened over the window are in it too.
    QRect area = w->frameGeometry();
    for (QWidget* top : QApplication::topLevelWidgets()) {
      if (top->isVisible()) area = area.united(top->frameGeometry());
    }
    Shoot(QRect(QPoint(0, 0), area.bottomRight() + QPoint(30, 30)), out);
    QCoreApplication::exit(0);
  });
  return QApplication::exec();
}
