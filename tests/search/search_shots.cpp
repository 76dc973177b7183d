// SPDX-License-Identifier: GPL-3.0-or-later
// A D-Bus client of the search provider that draws the result list as a
// desktop's search draws it, from nothing but what comes over the bus: for
// each query the ids of GetInitialResultSet, then the name, description and
// icon of GetResultMetas, in the order given. With a file name it saves the
// picture, for the README and the manual:
//   dbus-run-session --config-file=build/debug/tests/search/bus/session.conf --
//     xvfb-run -a build/debug/bin/search_shots shot.png "1 верста в м" "12 ft"
// (one command line).
// The icon is looked up by its theme name in $XDG_DATA_DIRS and in the
// build's icon folder, as a desktop looks in the installed theme.
#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QFile>
#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QTimer>
#include <QVBoxLayout>
#include <cstdio>

#include "search/search_service.h"

namespace {

using namespace measure::search;

QIcon ThemeIcon(const QString& name) {
  QIcon icon = QIcon::fromTheme(name);
  if (!icon.isNull()) return icon;
  QStringList roots = qEnvironmentVariable("XDG_DATA_DIRS").split(QLatin1Char(':'), Qt::SkipEmptyParts);
  for (QString& r : roots) r += QStringLiteral("/icons");
  roots << QStringLiteral(EA_BUILD_ICONS);
  for (const QString& root : roots) {
    for (const char* size : {"scalable", "256x256", "128x128", "64x64", "48x48"}) {
      for (const char* ext : {".svg", ".png"}) {
        const QString file = QStringLiteral("%1/hicolor/%2/apps/%3%4")
                                 .arg(root, QLatin1String(size), name, QLatin1String(ext));
        if (QFile::exists(file)) return QIcon(file);
      }
    }
  }
  return {};
}

QDBusMessage Call(const QString& method, const QList<QVariant>& arguments) {
  QDBusMessage call =
      QDBusMessage::createMethodCall(QString::fromLatin1(kBusName), QString::fromLatin1(kObjectPath),
                                     QStringLiteral("org.gnome.Shell.SearchProvider2"), method);
  call.setArguments(arguments);
  return QDBusConnection::sessionBus().call(call, QDBus::Block, 10000);
}

// One query: the entry as typed, then a row per result.
QWidget* QuerySection(const QString& query, QWidget* parent) {
  auto* section = new QFrame(parent);
  section->setFrameShape(QFrame::StyledPanel);
  auto* layout = new QVBoxLayout(section);
  auto* entry = new QLineEdit(query, section);
  entry->setReadOnly(true);
  layout->addWidget(entry);

  const QDBusMessage ids = Call(QStringLiteral("GetInitialResultSet"), {query.split(QLatin1Char(' '))});
  const QStringList list = ids.arguments().value(0).toStringList();
  ResultMetas metas;
  if (!list.isEmpty()) {
    const QDBusMessage reply = Call(QStringLiteral("GetResultMetas"), {list});
    metas = qdbus_cast<ResultMetas>(reply.arguments().value(0));
  }
  if (ids.type() != QDBusMessage::ReplyMessage) {
    layout->addWidget(new QLabel(QStringLiteral("D-Bus: ") + ids.errorMessage(), section));
  } else if (metas.isEmpty()) {
    auto* none = new QLabel(QStringLiteral("Нет результатов"), section);
    none->setEnabled(false);
    layout->addWidget(none);
  }
  for (const QVariantMap& meta : metas) {
    auto* row = new QHBoxLayout;
    auto* icon = new QLabel(section);
    icon->setPixmap(ThemeIcon(meta.value(QStringLiteral("gicon")).toString()).pixmap(32, 32));
    icon->setFixedSize(36, 36);
    row->addWidget(icon);
    auto* texts = new QVBoxLayout;
    auto* name = new QLabel(meta.value(QStringLiteral("name")).toString(), section);
    QFont bold = name->font();
    bold.setBold(true);
    name->setFont(bold);
    auto* description = new QLabel(meta.value(QStringLiteral("description")).toString(), section);
    QPalette grey = description->palette();
    const QColor text = grey.color(QPalette::WindowText), back = grey.color(QPalette::Window);
    grey.setColor(QPalette::WindowText,
                  QColor((text.red() * 3 + back.red() * 2) / 5, (text.green() * 3 + back.green() * 2) / 5,
                         (text.blue() * 3 + back.blue() * 2) / 5));
    description->setPalette(grey);
    texts->addWidget(name);
    texts->addWidget(description);
    row->addLayout(texts, 1);
    layout->addLayout(row);
  }
  return section;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  RegisterTypes();
  if (argc < 3) {
    std::fprintf(stderr, "usage: search_shots FILE.png QUERY...\n");
    return 2;
  }
  if (!QDBusConnection::sessionBus().isConnected()) {
    std::fprintf(stderr, "search_shots: no session bus\n");
    return 1;
  }
  QWidget window;
  window.setWindowTitle(QStringLiteral("Поиск"));
  auto* layout = new QVBoxLayout(&window);
  for (int i = 2; i < argc; ++i) layout->addWidget(QuerySection(QString::fromLocal8Bit(argv[i]), &window));
  window.setMinimumWidth(420);
  window.show();
  const QString out = QString::fromLocal8Bit(argv[1]);
  QTimer::singleShot(300, &window, [&] {
    const bool saved = window.grab().save(out);
    if (!saved) std::fprintf(stderr, "search_shots: cannot write %s\n", argv[1]);
    QApplication::exit(saved ? 0 : 1);
  });
  return QApplication::exec();
}
