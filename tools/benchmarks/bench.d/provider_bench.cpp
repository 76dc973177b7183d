// SPDX-License-Identifier: GPL-3.0-or-later
// measure-search as the desktop meets it: a query as a whole D-Bus round trip
// through a bus daemon of its own (the result ids, then their metas, as GNOME
// Shell asks; one Match, as KRunner asks), and the resident memory of the
// provider idling after its queries and after a call naming 200 000 ids.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <chrono>
#include <clocale>
#include <optional>
#include <string>
#include <thread>

#include "resident_memory.h"
#include "search/search_service.h"

namespace {

using namespace measure::search;

const QString kBus = QString::fromLatin1(kBusName);
const QString kPath = QString::fromLatin1(kObjectPath);
const QString kGnome = QStringLiteral("org.gnome.Shell.SearchProvider2");
const QString kKRunner = QStringLiteral("org.kde.krunner1");

// The queries the desktop would send, in turn, as people type them: full and
// short names, plurals and case forms, symbols, bare names, values glued to
// their measure, fractions, sums of parts, words around; conversions with and
// without a target, and texts that are none.
const QStringList kQueries = {
    QStringLiteral("1 верста в м"),
    QStringLiteral("5 пуд kg"),
    QStringLiteral("100 C in F"),
    QStringLiteral("1.3 ч мин"),
    QStringLiteral("12 ft"),
    QStringLiteral("hello"),
    QStringLiteral("5"),
    QStringLiteral("5 miles to km"),
    QStringLiteral("3 метра в футах"),
    QStringLiteral("72 дюйма в см"),
    QStringLiteral("1 pint in l"),
    QStringLiteral("1 kg in g"),
    QStringLiteral("20 °C in °F"),
    QStringLiteral("1 аршин"),
    QStringLiteral("5km in mi"),
    QStringLiteral("1/2 mile in m"),
    QStringLiteral("½ cup"),
    QStringLiteral("5'11\" in cm"),
    QStringLiteral("5 ft 11 in to cm"),
    QStringLiteral("1 h 30 min in min"),
    QStringLiteral("1,000 ft to m"),
    QStringLiteral("convert 5 km to mi?"),
    QStringLiteral("перевести 10 килограммов в фунты"),
    QStringLiteral("1 meterz in feet"),
};

// Looks beside the benchmark's own executable, not along PATH. applicationDirPath needs the
// QCoreApplication, which main makes before any benchmark runs.
QString Program(const char* name) {
  return QCoreApplication::applicationDirPath() + QLatin1Char('/') + QString::fromLatin1(name);
}

// A session bus daemon of our own and a measure-search on it, started by
// hand so that the benchmark knows its process.
class PrivateBus {
 public:
  bool Start(std::string& error) {
    if (!home_.isValid()) return Fail(error, "no temporary folder");
    QFile config(home_.path() + QStringLiteral("/session.conf"));
    if (!config.open(QIODevice::WriteOnly)) return Fail(error, "cannot write the bus configuration");
    config.write(
        "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
        " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
        "<busconfig><type>session</type><listen>unix:tmpdir=/tmp</listen>\n"
        "<policy context=\"default\"><allow send_destination=\"*\" eavesdrop=\"true\"/>"
        "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>\n");
    config.close();
    daemon_.start(QStringLiteral("dbus-daemon"),
                  {QStringLiteral("--nofork"), QStringLiteral("--print-address"),
                   QStringLiteral("--config-file=") + config.fileName()});
    if (!daemon_.waitForStarted(5000)) return Fail(error, "cannot start dbus-daemon");
    QElapsedTimer timer;
    timer.start();
    while (!daemon_.canReadLine() && timer.elapsed() < 5000) daemon_.waitForReadyRead(100);
    address_ = QString::fromUtf8(daemon_.readLine()).trimmed();
    if (address_.isEmpty()) return Fail(error, "dbus-daemon gave no address");
    connection_.emplace(QDBusConnection::connectToBus(address_, QStringLiteral("bench")));
    if (!connection_->isConnected()) return Fail(error, "cannot connect to the private bus");

    for (const char* sub : {"config", "runtime"}) QDir(home_.path()).mkpath(QString::fromLatin1(sub));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), address_);
    env.insert(QStringLiteral("HOME"), home_.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home_.path() + QStringLiteral("/config"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home_.path() + QStringLiteral("/runtime"));
    env.insert(QStringLiteral("MEASURE_INSTANCE_NAME"), QStringLiteral("measure-bench-search"));
    service_.setProcessEnvironment(env);
    serviceStarted_.start();
    service_.start(Program("measure-search"), {});
    if (!service_.waitForStarted(5000))
      return Fail(error, "cannot start measure-search beside the benchmark");
    timer.restart();
    while (!connection_->interface()->isServiceRegistered(kBus).value() && timer.elapsed() < 5000) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (!connection_->interface()->isServiceRegistered(kBus).value())
      return Fail(error, "measure-search never took its bus name");
    return true;
  }

  ~PrivateBus() {
    // Dropping our handle does not close a named connection; disconnectFromBus does. Without it
    // the next PrivateBus would get the old "bench" connection back from connectToBus, tied to a
    // daemon that is gone.
    connection_.reset();
    QDBusConnection::disconnectFromBus(QStringLiteral("bench"));
    // The service stops first, while the bus it talks to is still running.
    for (QProcess* p : {&service_, &daemon_}) {
      if (p->state() == QProcess::NotRunning) continue;
      p->terminate();
      // A process that ignores the polite request for three seconds is killed; the last wait then
      // collects it.
      if (!p->waitForFinished(3000)) p->kill();
      p->waitForFinished(1000);
    }
  }

  // Blocks for at most five seconds. Errors and timeouts come back as a message of another type,
  // so callers compare with ReplyMessage. Start must have succeeded, because connection_ is empty
  // before that.
  QDBusMessage Call(const QString& interface, const QString& method, const QList<QVariant>& arguments) {
    QDBusMessage call = QDBusMessage::createMethodCall(kBus, kPath, interface, method);
    call.setArguments(arguments);
    return connection_->call(call, QDBus::Block, 5000);
  }

  qint64 servicePid() const { return service_.processId(); }
  // Time since measure-search was started.
  qint64 sinceServiceStartNs() const { return serviceStarted_.nsecsElapsed(); }

 private:
  static bool Fail(std::string& error, const char* why) {
    error = why;
    return false;
  }

  QTemporaryDir home_;
  QProcess daemon_;
  QProcess service_;
  QElapsedTimer serviceStarted_;
  QString address_;
  std::optional<QDBusConnection> connection_;
};

// GNOME Shell's round trip for one typed text: the result ids, then the
// metas it draws the list from.
void BM_GnomeShellQueryRoundTrip(benchmark::State& state) {
  PrivateBus bus;
  std::string error;
  if (!bus.Start(error)) return state.SkipWithError(error.c_str());
  qsizetype next = 0;
  std::size_t results = 0;
  for (auto _ : state) {
    // The index wraps round the table: with seven queries, the eighth iteration sends the first
    // again. "1 верста в м" is split into four terms.
    const QStringList terms = kQueries[next++ % kQueries.size()].split(QLatin1Char(' '));
    // The braces make the whole list one argument, an array of strings, not one argument per term.
    const QDBusMessage ids = bus.Call(kGnome, QStringLiteral("GetInitialResultSet"), {terms});
    if (ids.type() != QDBusMessage::ReplyMessage) return state.SkipWithError("GetInitialResultSet failed");
    const QStringList list = ids.arguments().value(0).toStringList();
    // A query without results costs one call instead of two, so the reported time is an average
    // over both kinds.
    if (!list.isEmpty()) {
      const QDBusMessage metas = bus.Call(kGnome, QStringLiteral("GetResultMetas"), {list});
      if (metas.type() != QDBusMessage::ReplyMessage) return state.SkipWithError("GetResultMetas failed");
    }
    results += static_cast<std::size_t>(list.size());
  }
  // Guards against timing nothing but empty answers. The library may call this function with a
  // single iteration, and then the first query alone has to give a result.
  if (results == 0) state.SkipWithError("no query had a result");
}
BENCHMARK(BM_GnomeShellQueryRoundTrip)->Unit(benchmark::kMillisecond);

// KRunner's round trip: one Match carries the texts with the ids.
void BM_KRunnerMatchRoundTrip(benchmark::State& state) {
  PrivateBus bus;
  std::string error;
  if (!bus.Start(error)) return state.SkipWithError(error.c_str());
  qsizetype next = 0;
  for (auto _ : state) {
    const QDBusMessage reply =
        bus.Call(kKRunner, QStringLiteral("Match"), {kQueries[next++ % kQueries.size()]});
    if (reply.type() != QDBusMessage::ReplyMessage) return state.SkipWithError("Match failed");
  }
}
BENCHMARK(BM_KRunnerMatchRoundTrip)->Unit(benchmark::kMillisecond);

// The first query after activation: from starting measure-search (as the
// bus does for the first query of a session) to the answer of GNOME Shell's
// round trip, the name index and the tables read for the first time.
void BM_FirstQueryAfterActivation(benchmark::State& state) {
  for (auto _ : state) {
    PrivateBus bus;
    std::string error;
    if (!bus.Start(error)) return state.SkipWithError(error.c_str());
    const QStringList terms = QStringLiteral("5 miles to km").split(QLatin1Char(' '));
    const QDBusMessage ids = bus.Call(kGnome, QStringLiteral("GetInitialResultSet"), {terms});
    if (ids.type() != QDBusMessage::ReplyMessage) return state.SkipWithError("GetInitialResultSet failed");
    const QDBusMessage metas = bus.Call(kGnome, QStringLiteral("GetResultMetas"), {ids.arguments().value(0)});
    if (metas.type() != QDBusMessage::ReplyMessage) return state.SkipWithError("GetResultMetas failed");
    state.SetIterationTime(static_cast<double>(bus.sinceServiceStartNs()) / 1e9);
  }
}
BENCHMARK(BM_FirstQueryAfterActivation)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

// The provider's resident memory once it has answered every query of the
// table through both interfaces and then sat idle for a second.
void BM_IdleProviderResidentMemory(benchmark::State& state) {
  long rssKb = 0;
  for (auto _ : state) {
    PrivateBus bus;
    std::string error;
    if (!bus.Start(error)) return state.SkipWithError(error.c_str());
    for (const QString& q : kQueries) {
      const QDBusMessage ids =
          bus.Call(kGnome, QStringLiteral("GetInitialResultSet"), {q.split(QLatin1Char(' '))});
      // Asked even when the id list is empty, and the replies go unchecked: these calls only put
      // the provider to work before its memory is read.
      bus.Call(kGnome, QStringLiteral("GetResultMetas"), {ids.arguments().value(0)});
      bus.Call(kKRunner, QStringLiteral("Match"), {q});
    }
    std::this_thread::sleep_for(std::chrono::seconds(1));
    rssKb = ResidentKb(bus.servicePid());
    // ResidentKb gives -1 when the process has gone.
    if (rssKb <= 0) return state.SkipWithError("measure-search did not stay up");
    // Manual timing needs a value for each iteration; this constant is no measurement, and the
    // figure that counts is rss_MB.
    state.SetIterationTime(1.0);
  }
  // From kB to MB: 51200 kB is shown as 50.
  state.counters["rss_MB"] = static_cast<double>(rssKb) / 1024.0;
}
BENCHMARK(BM_IdleProviderResidentMemory)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

// The provider's resident memory after one GetResultMetas call that names
// 200 000 ids (a desktop gone wrong, or a hostile client): it answers the
// first few hundred only, so the call costs little more than reading them.
void BM_ProviderResidentMemoryAfterManyIds(benchmark::State& state) {
  long rssKb = 0;
  double answered = 0.0;
  for (auto _ : state) {
    PrivateBus bus;
    std::string error;
    if (!bus.Start(error)) return state.SkipWithError(error.c_str());
    const QDBusMessage ids = bus.Call(kGnome, QStringLiteral("GetInitialResultSet"),
                                      {QStringLiteral("1 верста в м").split(QLatin1Char(' '))});
    const QStringList one = ids.arguments().value(0).toStringList();
    if (one.isEmpty()) return state.SkipWithError("the query had no result");
    QStringList many;
    many.reserve(200000);
    for (int i = 0; i < 200000; ++i) many << one.front();
    // Its memory is read whether or not the answer got through: one naming
    // every id is larger than the bus carries.
    const QDBusMessage metas = bus.Call(kGnome, QStringLiteral("GetResultMetas"), {many});
    answered = metas.type() == QDBusMessage::ReplyMessage
                   ? static_cast<double>(qdbus_cast<ResultMetas>(metas.arguments().value(0)).size())
                   : 0.0;
    rssKb = ResidentKb(bus.servicePid());
    if (rssKb <= 0) return state.SkipWithError("measure-search did not stay up");
    state.SetIterationTime(1.0);
  }
  state.counters["rss_MB"] = static_cast<double>(rssKb) / 1024.0;
  state.counters["metas"] = answered;
}
BENCHMARK(BM_ProviderResidentMemoryAfterManyIds)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  // Must follow the QCoreApplication, whose constructor applies the user's locale on Unix; a
  // decimal comma could otherwise enter C number formatting and parsing.
  std::setlocale(LC_NUMERIC, "C");
  RegisterTypes();
  benchmark::Initialize(&argc, argv);
  // Initialize has removed the flags it knows from argv, so whatever is left is a mistake.
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
