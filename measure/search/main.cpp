// SPDX-License-Identifier: GPL-3.0-or-later
// measure-search: started by the session bus on the desktop search's first
// query; ends after a minute without one.
#include <QCoreApplication>
#include <QDBusConnection>
#include <QFileInfo>
#include <cstdio>

#include "language.h"
#include "search/search_service.h"

namespace {

// The converter beside this program (the build tree), else the installed one.
QString ConverterProgram() {
  const QString sibling = QCoreApplication::applicationDirPath() + QStringLiteral("/measure");
  if (QFileInfo(sibling).isExecutable()) return sibling;
  return QStringLiteral(MEASURE_INSTALLED_PROGRAM);
}

// A diagnostic in the session's language.
const char* Say(const char* russian, const char* english) {
  return language::FromEnvironment() == language::Language::English ? english : russian;
}

int IdleMilliseconds() {
  bool ok = false;
  const int ms = qEnvironmentVariableIntValue("MEASURE_SEARCH_IDLE_MS", &ok);
  return ok && ms > 0 ? ms : 60 * 1000;
}

}  // namespace

int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("measure-search"));
  measure::search::RegisterTypes();

  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) {
    std::fprintf(stderr, "measure-search: %s\n", Say("нет сеансовой шины", "no session bus"));
    return 1;
  }
  measure::search::SearchService service(ConverterProgram(), IdleMilliseconds());
  new measure::search::GnomeSearchAdaptor(&service);
  new measure::search::KRunnerAdaptor(&service);
  if (!bus.registerObject(QString::fromLatin1(measure::search::kObjectPath), &service)) {
    std::fprintf(stderr, "measure-search: %s\n",
                 Say("не удается зарегистрировать объект", "cannot register the object"));
    return 1;
  }
  if (!bus.registerService(QString::fromLatin1(measure::search::kBusName))) {
    // Another copy already answers; the bus started us twice or by hand.
    std::fprintf(stderr,
                 Say("measure-search: %s уже обслуживается\n", "measure-search: %s is already served\n"),
                 measure::search::kBusName);
    return 0;
  }
  QObject::connect(&service, &measure::search::SearchService::idle, &app, [&bus] {
    // Give the name back first, so that the next query starts a fresh copy
    // rather than reaching one that is leaving.
    bus.unregisterService(QString::fromLatin1(measure::search::kBusName));
    QCoreApplication::quit();
  });
  return app.exec();
}
