// SPDX-License-Identifier: GPL-3.0-or-later
// Shows one catalogue dialog with the built-in data and takes a screenshot of
// the screen with ImageMagick, for looking at the dialogs under Xvfb:
//   xvfb-run -a -s "-screen 0 1280x800x24" ui_dialogs_shots search docs/screenshots/dialog-search.png
// Dialogs: database database-message search search-quantity loading
// system-info [steps] config-name config-delete. "dark" after the file gives a dark palette.
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QScreen>
#include <QScrollBar>
#include <QStyleFactory>
#include <QTableView>
#include <QTimer>
#include <QTreeWidget>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "dark_palette.h"
#include "platform_fakes.h"
#include "program_language.h"
#include "settings/configurations.h"
#include "ui/dialogs/config_dlgs.h"
#include "ui/dialogs/database_dlg.h"
#include "ui/dialogs/search_dlg.h"
#include "ui/dialogs/system_info_dlg.h"
#include "ui_loading.h"
using namespace measure;
int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // The session's language, as the programs choose it (LANG=en_US.UTF-8 for English).
  const russian::ProgramLanguage programLanguage({QStringLiteral("measure")});
  if (argc > 3 && QString::fromLocal8Bit(argv[3]) == QStringLiteral("dark")) {
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(measure::test::DarkPalette());
  }
  const QString which = argc > 1 ? argv[1] : "";
  const QString out = argc > 2 ? argv[2] : "";
  Catalogue c = Catalogue::BuiltIn();
  c.AppendPrefixList();
  c.BeginPendingEdit();
  Settings s;
  // What a user of the session's language would type.
  const bool english = programLanguage.Chosen() == language::Language::English;
  std::string last = english ? "Water at 20 °C" : "Вода при 20 °C";
  test::FakePrompts prompts;
  std::unique_ptr<QWidget> w;
  if (argc < 3) {
    std::fprintf(stderr, "usage: ui_dialogs_shots DIALOG FILE.png [dark]\n");
    return 2;
  }
  if (which == "database") {
    c.switches.systems[3].enabled = false;
    c.switches.quantities[5].useable = false;
    c.BeginPendingEdit();
    w = std::make_unique<CDatabaseDlg>(c, false, prompts);
  } else if (which == "database-message") {
    QuantityEntry* q = c.FindQuantity("Вес");
    c.Of(*q).useable = false;
    c.switches.systems[0].enabled = false;
    c.BeginPendingSystems();
    const MeasureEntry* m = Catalogue::FindMeasure(*q, "фунт");
    w = std::make_unique<CDatabaseMessageDlg>(c, *q, m ? std::string(m->systems) : std::string("UA"));
  } else if (which == "search") {
    auto d = std::make_unique<CSearchDlg>(c, s, SearchMode{}, prompts);
    d->findChild<QLineEdit*>("IDC_SEARCH_FILTER")->setText(english ? "kg" : "кг");
    auto* list = d->findChild<QListWidget*>("IDC_SEARCH_SYSTEMS");
    if (list->count() > 0) list->setCurrentRow(list->count() - 1);
    w = std::move(d);
  } else if (which == "search-quantity") {
    w = std::make_unique<CSearchDlg>(c, s, SearchMode{true, "Длина", "фут"}, prompts);
  } else if (which == "loading") {
    auto* d = new QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* ui = new Ui::LoadingDlg;
    ui->setupUi(d);
    ui->IDC_LOADING_STEP->setText("Длина");
    ui->IDC_LOADING_PROGRESS->setRange(0, 800);
    ui->IDC_LOADING_PROGRESS->setValue(310);
    w.reset(d);
  } else if (which == "system-info") {
    auto d = std::make_unique<CSystemInfoDlg>(c, c.SystemIndex('S'));
    if (argc > 3)
      for (int i = 0; i < atoi(argv[3]); ++i)
        d->findChild<QScrollBar*>("IDC_INFO_SCROLL")->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    w = std::move(d);
  } else if (which == "config-name") {
    w = std::make_unique<CConfigNameDlg>(last);
  } else if (which == "config-delete") {
    const std::string f = (QDir::tempPath() + "/ui_dialogs_shots.csf").toStdString();
    std::remove(f.c_str());
    CreateEmptyConfigurations(f);
    const std::vector<const char*> names =
        english ? std::vector<const char*>{"Water at 20 °C", "Tyre pressure", "Pipe length"}
                : std::vector<const char*>{"Вода при 20 °C", "Давление в шинах", "Длина трубы"};
    for (const char* n : names) {
      ConfigurationRecord r;
      r.configName = n;
      AppendRecord(f, r);
    }
    auto d = std::make_unique<CConfigDeleteDlg>(f, prompts);
    d->findChild<QTreeWidget*>("IDC_CONFIG_LIST")->topLevelItem(1)->setSelected(true);
    w = std::move(d);
  }
  if (!w) {
    std::fprintf(stderr, "unknown dialog %s\n", argv[1]);
    return 2;
  }
  w->move(20, 20);
  w->show();
  QTimer::singleShot(900, [&] {
    // Screen pixels are logical pixels times the scale factor.
    const qreal scale = QGuiApplication::primaryScreen()->devicePixelRatio();
    QProcess::execute("import", {"-window", "root", "-crop",
                                 QString("%1x%2+0+0")
                                     .arg(qRound((w->frameGeometry().right() + 40) * scale))
                                     .arg(qRound((w->frameGeometry().bottom() + 40) * scale)),
                                 out});
    QCoreApplication::exit(0);
  });
  return app.exec();
}
