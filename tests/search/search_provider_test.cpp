// SPDX-License-Identifier: GPL-3.0-or-later
// measure-search over a private session bus, called as GNOME Shell and
// KRunner call it: the result ids, metas and order for queries in Russian and
// English, bad input answered with nothing, activation reaching a running
// converter whose window then shows the conversion, and the idle end.
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QApplication>
#include <QComboBox>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusReply>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <cstring>
#include <fstream>
#include <functional>

#include "fakes.h"
#include "main_window_controls.h"
#include "qt_test_env.h"
#include "search/search_service.h"
#include "ui/dialogs/search_dlg.h"
#include "ui/measure_app.h"

namespace measure::search {
namespace {

using measure::test::MeasureList;
using measure::test::PrefixList;
using measure::test::QuantityList;
using measure::test::ValueField;

// Talks to the search program over the session bus with blocking calls and compares what comes
// back with tables of expected results. Start launches the program as a child with its own
// environment and waits until it owns the bus name; Call then sends a request, and Ids, Metas and
// Match check the reply's signature before decoding it. The ids from one call are fed to the next,
// as a desktop would do. One test writes raw bytes to the bus socket instead, and the last one
// leaves starting the program to the bus. Only one process can own the name at a time, so each
// test must end its own.
const QString kBus = QString::fromLatin1(kBusName);
const QString kPath = QString::fromLatin1(kObjectPath);
const QString kGnome = QStringLiteral("org.gnome.Shell.SearchProvider2");
const QString kKRunner = QStringLiteral("org.kde.krunner1");

// Runs this thread's event loop until the condition holds or the time is up. It does not report
// which, so callers check the condition again afterwards.
void WaitFor(const std::function<bool()>& done, int ms = 5000) {
  QElapsedTimer timer;
  timer.start();
  while (!done() && timer.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

QDBusConnection Bus() { return QDBusConnection::sessionBus(); }

// Asks the bus itself and not the provider, so polling this neither starts the program nor counts
// as a request to it. A failed query reads as false.
bool Served() { return Bus().interface()->isServiceRegistered(kBus).value(); }

// Gives 0 when nobody owns the name. Tests compare it before and after to tell a surviving process
// from a restarted one.
uint OwnerPid() { return Bus().interface()->servicePid(kBus).value(); }

// Blocks for up to 10 s without running this thread's event loop, so anything sent back to this
// process meanwhile waits for WaitFor. A refusal or timeout comes back as an ErrorMessage. If
// nobody owns the name, the call makes the bus start the service.
QDBusMessage Call(const QString& interface, const QString& method, const QList<QVariant>& arguments) {
  QDBusMessage call = QDBusMessage::createMethodCall(kBus, kPath, interface, method);
  call.setArguments(arguments);
  return Bus().call(call, QDBus::Block, 10000);
}

// An error reply yields an empty list, which would pass for "no results"; the type check is what
// makes it fail. The signature is checked because an empty array of another type would look the
// same.
QStringList Ids(const QDBusMessage& reply) {
  EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
  EXPECT_EQ(reply.signature(), QStringLiteral("as"));
  return reply.arguments().value(0).toStringList();
}

// "1 верста в м" becomes the four terms 1, верста, в and м, the way GNOME Shell hands over a
// query.
QStringList Terms(const QString& query) { return query.split(QLatin1Char(' '), Qt::SkipEmptyParts); }

// The defaulted comparison lets whole lists be compared at once, order included, and the stream
// operator below makes a mismatch readable.
struct Meta {
  std::string id, name, description, icon;
  bool operator==(const Meta&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Meta& m) {
  return out << '[' << m.id << " | " << m.name << " | " << m.description << " | " << m.icon << ']';
}

std::vector<Meta> Metas(const QStringList& ids) {
  const QDBusMessage reply = Call(kGnome, QStringLiteral("GetResultMetas"), {ids});
  EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
  EXPECT_EQ(reply.signature(), QStringLiteral("aa{sv}"));
  std::vector<Meta> out;
  for (const QVariantMap& m : qdbus_cast<ResultMetas>(reply.arguments().value(0))) {
    out.push_back({m.value("id").toString().toStdString(), m.value("name").toString().toStdString(),
                   m.value("description").toString().toStdString(),
                   m.value("gicon").toString().toStdString()});
    // The copied text must be the number that opens the name, followed by a space: for "1066.8
    // метр" it is "1066.8", and the first seven bytes of the name are compared with "1066.8 ". The
    // length is taken in UTF-8 bytes because the name is already a byte string.
    EXPECT_EQ(m.value("clipboardText").toString().toStdString() + ' ',
              out.back().name.substr(0, m.value("clipboardText").toString().toUtf8().size() + 1));
  }
  return out;
}

RemoteMatches Match(const QString& query) {
  const QDBusMessage reply = Call(kKRunner, QStringLiteral("Match"), {query});
  EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
  EXPECT_EQ(reply.signature(), QStringLiteral("a(sssida{sv})"));
  return qdbus_cast<RemoteMatches>(reply.arguments().value(0));
}

// A measure-search of our own, with its own settings folder and its own name
// for the converter's single copy; most tests use one, so that they can give
// it an environment of their own.
class ProviderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterTypes();
    ASSERT_TRUE(Bus().isConnected()) << "no session bus: run under dbus-run-session";
    ASSERT_TRUE(config.isValid());
    instance = QStringLiteral("measure-search-test-%1").arg(QCoreApplication::applicationPid());
    // The same name goes into this process's environment here and into the child's in Start, so
    // that both sides agree on it when a result is activated.
    qputenv("MEASURE_INSTANCE_NAME", instance.toUtf8());
  }
  void TearDown() override {
    // The name has to be free again for the next test. If this process outlives the 3 s, QProcess
    // kills it when the fixture is destroyed.
    if (service.state() != QProcess::NotRunning) {
      service.terminate();
      service.waitForFinished(3000);
    }
  }
  // The results speak the session's language: Russian unless a test asks.
  void Start(const QString& language = QStringLiteral("ru")) {
    // Starts from the full environment because the child needs the address of the private bus as
    // well as the values set here.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LANGUAGE"), language);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
    env.insert(QStringLiteral("MEASURE_INSTANCE_NAME"), instance);
    // A minute of idle time keeps the provider from ending in the middle of a test that checks its
    // pid.
    env.insert(QStringLiteral("MEASURE_SEARCH_IDLE_MS"), QStringLiteral("60000"));
    service.setProcessEnvironment(env);
    service.setProcessChannelMode(QProcess::ForwardedChannels);
    service.start(QStringLiteral(EA_SEARCH_PROGRAM), {});
    ASSERT_TRUE(service.waitForStarted(5000));
    // A started process has not yet taken its bus name; a call sent too early could make the bus
    // start a second copy.
    WaitFor([] { return Served(); });
    ASSERT_TRUE(Served());
    // Proves that the answers will come from this child, with its language and settings folder,
    // and not from a copy left over or started by the bus.
    ASSERT_EQ(OwnerPid(), static_cast<uint>(service.processId()));
  }

  // Declared before the process so that it is destroyed after it, and the folder outlives the
  // program that uses it.
  QTemporaryDir config;
  QString instance;
  QProcess service;
};

// An id holds six fields parted by tabs: value, quantity, then each measure followed by the number
// of its prefix. In the table below 8 goes with no prefix, 5 with кило and 10 with санти, so
// "метр", 5 reads as "километр".
struct QueryCase {
  const char* query;
  std::vector<Meta> expected;  // in the order offered
};

// Some measure names end in a space, as "пуд " does; the id must keep it, while the shown texts
// drop it. The last two entries, a word without a value and a value without a measure, expect no
// results.
const QueryCase kQueries[] = {
    {"1 верста в м",
     {{"1\tДлина\tверста русск.\t8\tметр\t8", "1066.8 метр", "Длина: 1 верста русск.", kIconName}}},
    {"5 пуд kg", {{"5\tВес\tпуд \t8\tкилограмм\t8", "81.902482 килограмм", "Вес: 5 пуд", kIconName}}},
    {"100 C in F",
     {{"100\tТемпература\tЦельсий\t8\tФаренгейт\t8", "212 Фаренгейт", "Температура: 100 Цельсий",
       kIconName}}},
    {"1.3 ч мин",
     {{"1.3\tВремя\tчас\t8\tминута\t8", "78 минута", "Время: 1.3 час", kIconName},
      {"1.3\tВремя\tчас\t8\tминута звездная\t8", "78.21363911 минута звездная", "Время: 1.3 час",
       kIconName}}},
    {"12 ft",
     {{"12\tДлина\tфут\t8\tметр\t8", "3.6576 метр", "Длина: 12 фут", kIconName},
      {"12\tДлина\tфут\t8\tметр\t10", "365.76 сантиметр", "Длина: 12 фут", kIconName},
      {"12\tДлина\tфут\t8\tдюйм \t8", "144 дюйм", "Длина: 12 фут", kIconName},
      {"12\tДлина\tфут\t8\tярд\t8", "4 ярд", "Длина: 12 фут", kIconName}}},
    {"5 км в mi",
     {{"5\tДлина\tметр\t5\tмиля уставная \t8", "3.106855961 миля уставная", "Длина: 5 километр", kIconName}}},
    {"hello", {}},
    {"5", {}},
};

// In an English session the results read in English, the same conversions
// with the same numbers; names typed in either language are read.
TEST_F(ProviderTest, AnEnglishSessionGetsEnglishResults) {
  Start(QStringLiteral("en_US"));
  // The ids keep the Russian names even here; only the shown texts change with the language. An id
  // therefore means the same conversion in either session.
  const QueryCase english[] = {
      {"1 verst in m",
       {{"1\tДлина\tверста русск.\t8\tметр\t8", "1066.8 metre", "Length: 1 Russian verst", kIconName}}},
      {"1 верста в м",
       {{"1\tДлина\tверста русск.\t8\tметр\t8", "1066.8 metre", "Length: 1 Russian verst", kIconName}}},
      {"1 Russian verst in metre",
       {{"1\tДлина\tверста русск.\t8\tметр\t8", "1066.8 metre", "Length: 1 Russian verst", kIconName}}},
      {"5 км в mi",
       {{"5\tДлина\tметр\t5\tмиля уставная \t8", "3.106855961 statute mile", "Length: 5 kilometre",
         kIconName}}},
  };
  for (const QueryCase& c : english) {
    const QStringList ids = Ids(Call(kGnome, QStringLiteral("GetInitialResultSet"), {Terms(c.query)}));
    EXPECT_EQ(Metas(ids), c.expected) << c.query;
  }
}

TEST_F(ProviderTest, GnomeShellGetsIdsAndMetasInOrder) {
  Start();
  for (const QueryCase& c : kQueries) {
    const QStringList ids = Ids(Call(kGnome, QStringLiteral("GetInitialResultSet"), {Terms(c.query)}));
    // Compared as byte strings so that a failure prints readable names.
    std::vector<std::string> expectedIds;
    for (const Meta& m : c.expected) expectedIds.push_back(m.id);
    std::vector<std::string> gotIds;
    for (const QString& id : ids) gotIds.push_back(id.toStdString());
    EXPECT_EQ(gotIds, expectedIds) << c.query;
    EXPECT_EQ(Metas(ids), c.expected) << c.query;
    // Typing on narrows from the previous results, and reads the new text afresh.
    const QStringList more =
        Ids(Call(kGnome, QStringLiteral("GetSubsearchResultSet"), {ids, Terms(c.query)}));
    EXPECT_EQ(more, ids) << c.query;
  }
  // With no previous results the new text still finds its conversion, so the earlier list does not
  // limit what a subsearch may return.
  EXPECT_EQ(Ids(Call(kGnome, QStringLiteral("GetSubsearchResultSet"),
                     {QStringList{}, Terms(QStringLiteral("1 верста в фут"))})),
            QStringList{QStringLiteral("1\tДлина\tверста русск.\t8\tфут\t8")});
}

TEST_F(ProviderTest, KRunnerGetsMatchesRankedFromOne) {
  Start();
  for (const QueryCase& c : kQueries) {
    const RemoteMatches matches = Match(QString::fromUtf8(c.query));
    // Has to stop the test on a mismatch, since the loop below indexes the expected list by the
    // match's position.
    ASSERT_EQ(matches.size(), static_cast<qsizetype>(c.expected.size())) << c.query;
    // Starts above the highest relevance so that the first match passes the "less than" check.
    // After that each match must rank strictly below the one before and stay above zero.
    double previous = 2.0;
    for (qsizetype i = 0; i < matches.size(); ++i) {
      const RemoteMatch& m = matches[i];
      const Meta& want = c.expected[static_cast<std::size_t>(i)];
      EXPECT_EQ(m.id.toStdString(), want.id);
      EXPECT_EQ(m.text.toStdString(), want.name);
      EXPECT_EQ(m.properties.value("subtext").toString().toStdString(), want.description);
      EXPECT_EQ(m.iconName.toStdString(), want.icon);
      EXPECT_LT(m.relevance, previous);
      EXPECT_GT(m.relevance, 0.0);
      if (i == 0) {
        EXPECT_EQ(m.relevance, 1.0);
      }
      EXPECT_EQ(m.type, i == 0 ? kExactMatch : kPossibleMatch);
      previous = m.relevance;
    }
  }
  const QDBusMessage actions = Call(kKRunner, QStringLiteral("Actions"), {});
  EXPECT_EQ(actions.type(), QDBusMessage::ReplyMessage);
  // The list of actions is empty, so its signature is the only thing that shows the right type was
  // sent.
  EXPECT_EQ(actions.signature(), QStringLiteral("a(sss)"));
}

TEST_F(ProviderTest, GDBusCallsGetTheSameAnswers) {
  // GNOME Shell's own D-Bus library, through its command-line client.
  Start();
  // Returns what the client prints, in GVariant text form, where a tab inside a string appears as
  // a backslash and a t. That is why the expected texts below double the backslash while the
  // arguments carry real tabs.
  auto gdbus = [](const QStringList& arguments) {
    QProcess p;
    p.start(QStringLiteral(EA_GDBUS),
            QStringList{"call", "--session", "--dest", kBus, "--object-path", kPath} + arguments);
    EXPECT_TRUE(p.waitForFinished(10000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed().toStdString();
  };
  EXPECT_EQ(gdbus({"--method", kGnome + ".GetInitialResultSet", "['5', 'пуд', 'kg']"}),
            "(['5\\tВес\\tпуд \\t8\\tкилограмм\\t8'],)");
  EXPECT_EQ(gdbus({"--method", kGnome + ".GetResultMetas", "['5\tВес\tпуд \t8\tкилограмм\t8']"}),
            "([{'clipboardText': <'81.902482'>, 'description': <'Вес: 5 пуд'>, 'gicon': "
            "<'example.tarvel.measure'>, "
            "'id': <'5\\tВес\\tпуд \\t8\\tкилограмм\\t8'>, 'name': <'81.902482 килограмм'>}],)");
  EXPECT_EQ(gdbus({"--method", kKRunner + ".Match", "100 C in F"}),
            "([('100\\tТемпература\\tЦельсий\\t8\\tФаренгейт\\t8', '212 Фаренгейт', "
            "'example.tarvel.measure', 100, "
            "1.0, {'category': <'Дорват'>, 'subtext': <'Температура: 100 Цельсий'>})],)");
  EXPECT_EQ(gdbus({"--method", kKRunner + ".Actions"}), "(@a(sss) [],)");
  // An empty array has no element from which to tell its type, hence the "@as" in both the
  // argument and the answer.
  EXPECT_EQ(gdbus({"--method", kGnome + ".GetInitialResultSet", "@as []"}), "(@as [],)");
}

// A desktop asks for the metas of the few results it shows. A longer list is
// answered for its first ids only, and an id longer than any of ours is
// refused whole, so that no call makes the provider hold more than it shows.
TEST_F(ProviderTest, MetasAreAskedForFewIdsOfBoundedLength) {
  Start();
  const QStringList ids =
      Ids(Call(kGnome, QStringLiteral("GetInitialResultSet"), {Terms(QStringLiteral("1 верста в м"))}));
  ASSERT_EQ(ids.size(), 1);
  QStringList many;
  // The same id over and over is enough, because repeats are answered one by one: three copies
  // give three metas below.
  for (int i = 0; i < 20000; ++i) many << ids.front();
  const std::vector<Meta> metas = Metas(many);
  EXPECT_EQ(metas.size(), static_cast<std::size_t>(kMaxMetaIds));
  EXPECT_EQ(Metas(many.mid(0, 3)).size(), 3u);
  // The value padded beyond any field's length; and a megabyte of one id.
  const QString padded = QStringLiteral("1") + QString(300, QLatin1Char('0')) + ids.front().mid(1);
  const QString huge(1 << 20, QLatin1Char('1'));
  EXPECT_TRUE(Metas({padded, huge}).empty());
  // A refused id is skipped without spoiling the call: the good one after it still gets its meta.
  EXPECT_EQ(Metas({huge, ids.front()}).size(), 1u);
}

TEST_F(ProviderTest, BadInputGetsNoResultsAndNoCrash) {
  Start();
  // Kept to show at the end that one process lived through all of this, since a crashed provider
  // would be started again by the bus and go on answering.
  const uint pid = OwnerPid();
  QStringList many;
  for (int i = 0; i < 10000; ++i) many << QStringLiteral("м");
  QStringList manyAfterValue = many;
  manyAfterValue.prepend(QStringLiteral("1"));
  const QString longDigits(100000, QLatin1Char('9'));
  // Among the values, 1e999 and the 100000 nines are beyond a double, 1e-400 falls below its
  // smallest number, and 1e308 км is a valid number that overflows only when turned into мм, a
  // million times more.
  const QList<QStringList> termLists = {
      {},
      {QString()},
      {QString(), QString(), QString()},
      many,
      manyAfterValue,
      {QStringLiteral("1e999"), QStringLiteral("м"), QStringLiteral("фут")},
      {QStringLiteral("-1e999"), QStringLiteral("м"), QStringLiteral("фут")},
      {QStringLiteral("1e308"), QStringLiteral("км"), QStringLiteral("мм")},
      {QStringLiteral("1e-400"), QStringLiteral("м"), QStringLiteral("фут")},
      {longDigits, QStringLiteral("м"), QStringLiteral("фут")},
      {QStringLiteral("1"), QString(100000, QChar(u'м'))},
      {QStringLiteral("1"), QStringLiteral("\uFFFD\uFFFD"), QStringLiteral("м")},
      {QStringLiteral("1"), QStringLiteral("м\u0001фут")},
  };
  for (const QStringList& terms : termLists) {
    EXPECT_TRUE(Ids(Call(kGnome, QStringLiteral("GetInitialResultSet"), {terms})).isEmpty()) << terms.size();
    // The broken terms also stand in for the previous ids, so both arguments are bad at once.
    EXPECT_TRUE(Ids(Call(kGnome, QStringLiteral("GetSubsearchResultSet"), {terms, terms})).isEmpty());
    EXPECT_TRUE(Match(terms.join(QLatin1Char(' '))).isEmpty()) << terms.size();
  }
  // Ids that are not ours get no metas, and activating them starts nothing.
  const QStringList badIds = {QString(),
                              QStringLiteral("bogus"),
                              QStringLiteral("1\tДлина\tнет\t8\tметр\t8"),
                              QStringLiteral("1e999\tДлина\tметр\t8\tфут\t8"),
                              QStringLiteral("1\tДлина\tметр\t99\tфут\t8"),
                              longDigits};
  EXPECT_TRUE(Metas(badIds).empty());
  for (const QString& id : badIds) {
    // Even a bad id gets an ordinary reply, not an error. The 0u must stay unsigned, because the
    // method takes a timestamp of D-Bus type u and a plain 0 would be sent as a signed i.
    EXPECT_EQ(Call(kGnome, QStringLiteral("ActivateResult"), {id, QStringList{}, 0u}).type(),
              QDBusMessage::ReplyMessage);
    EXPECT_EQ(Call(kKRunner, QStringLiteral("Run"), {id, QString()}).type(), QDBusMessage::ReplyMessage);
  }
  // Wrong signatures are refused by the bus library, not by a crash.
  EXPECT_EQ(Call(kGnome, QStringLiteral("GetInitialResultSet"), {QStringLiteral("1 м в фут")}).type(),
            QDBusMessage::ErrorMessage);
  EXPECT_EQ(Call(kKRunner, QStringLiteral("Match"), {42}).type(), QDBusMessage::ErrorMessage);

  // The same process is still there and still answers.
  EXPECT_EQ(OwnerPid(), pid);
  EXPECT_EQ(Ids(Call(kGnome, QStringLiteral("GetInitialResultSet"), {Terms("1 верста в м")})).size(), 1);
}

// A D-Bus client of a few lines that writes its messages by hand, so that it
// can send what no D-Bus library would: a string that is not UTF-8.
class RawBusClient {
 public:
  // Goes through the whole D-Bus greeting: connect, authenticate, switch to messages, say Hello.
  // Any step that fails returns early and leaves ready() false, so tests must check it before
  // sending.
  RawBusClient() {
    const std::string address = qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS").toStdString();
    sockaddr_un sa{};
    sa.sun_family = AF_UNIX;
    socklen_t length = 0;
    for (const char* kind : {"unix:path=", "unix:abstract="}) {
      if (address.rfind(kind, 0) != 0) continue;
      std::string name = address.substr(std::strlen(kind));
      // Whatever follows the path in the address, such as the bus's guid, is cut off at the comma.
      name = name.substr(0, name.find(','));
      const bool abstract = std::strcmp(kind, "unix:abstract=") == 0;
      if (name.size() + 1 >= sizeof sa.sun_path) return;
      std::memcpy(sa.sun_path + (abstract ? 1 : 0), name.data(), name.size());
      // An abstract name sits after a leading zero byte and has no terminator, and each byte
      // counted belongs to the name. The length must therefore be exact and not the size of the
      // whole structure.
      length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + name.size() + (abstract ? 1 : 0));
    }
    if (length == 0) return;
    fd_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd_ < 0 || ::connect(fd_, reinterpret_cast<sockaddr*>(&sa), length) != 0) return;
    std::string uid = std::to_string(::getuid()), hex;
    // EXTERNAL wants the user id as the hex of its decimal digits: 1000 is sent as 31303030.
    for (char c : uid) hex += QByteArray(1, c).toHex().toStdString();
    // The protocol opens with a single zero byte. It is built as a string of its own because a
    // literal would end at it.
    Send(std::string(1, '\0') + "AUTH EXTERNAL " + hex + "\r\n");
    if (ReadSome().rfind("OK ", 0) != 0) return;
    Send("BEGIN\r\n");
    // The bus accepts no other message until Hello has been answered.
    Send(
        Message(1, "/org/freedesktop/DBus", "org.freedesktop.DBus", "Hello", "org.freedesktop.DBus", "", ""));
    ready_ = !ReadSome().empty();
  }
  ~RawBusClient() {
    if (fd_ >= 0) ::close(fd_);
  }
  bool ready() const { return ready_; }

  // A method call with one string argument, its bytes as given.
  void CallWithString(const std::string& path, const std::string& interface, const std::string& member,
                      const std::string& destination, const std::string& bytes) {
    std::string body;
    const auto n = static_cast<std::uint32_t>(bytes.size());
    // The length leaves out the closing zero byte. "1 верста в м" is 20 bytes in UTF-8, so its
    // body is 4 + 20 + 1 = 25 bytes.
    body.append(reinterpret_cast<const char*>(&n), 4).append(bytes).append(1, '\0');
    Send(Message(2, path, interface, member, destination, "s", body));
  }

  // True when the bus closes the connection within the time.
  bool ClosedByTheBus(int ms) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) {
      pollfd p{fd_, POLLIN, 0};
      if (::poll(&p, 1, 100) <= 0) continue;
      char buffer[4096];
      // Bytes that arrive are thrown away, since a reply or a signal does not mean the connection
      // is closed; only end of file or a read error does.
      const ssize_t got = ::read(fd_, buffer, sizeof buffer);
      if (got <= 0) return true;
    }
    return false;
  }

 private:
  void Send(const std::string& bytes) {
    // A failed write is not reported here; it shows up later as a missing answer or a closed
    // connection. The odd cast silences the warning about an unused result.
    if (fd_ >= 0) (void)!::write(fd_, bytes.data(), bytes.size());
  }
  // One read after at most 3 s of waiting. Timeout, end of file and error all give an empty
  // string, which the constructor takes as failure.
  std::string ReadSome() {
    pollfd p{fd_, POLLIN, 0};
    if (::poll(&p, 1, 3000) <= 0) return {};
    char buffer[4096];
    const ssize_t got = ::read(fd_, buffer, sizeof buffer);
    return got > 0 ? std::string(buffer, static_cast<std::size_t>(got)) : std::string();
  }
  // The wire form, little-endian: fixed header, header fields, body.
  static std::string Message(std::uint32_t serial, const std::string& path, const std::string& interface,
                             const std::string& member, const std::string& destination,
                             const std::string& signature, const std::string& body) {
    // Little-endian, method call, no flags, protocol version 1. The numbers below are copied as
    // they lie in memory, so this matches only on a little-endian machine.
    std::string m = {'l', 1, 0, 1};
    auto align = [&m](std::size_t n) {
      while (m.size() % n != 0) m += '\0';
    };
    auto u32 = [&](std::uint32_t v) {
      align(4);
      m.append(reinterpret_cast<const char*>(&v), 4);
    };
    u32(static_cast<std::uint32_t>(body.size()));
    u32(serial);
    const std::size_t lengthAt = m.size();
    // A placeholder for the length of the header fields, filled in once they are written. The
    // header is then 16 bytes long, so the first field needs no padding.
    u32(0);
    const std::size_t start = m.size();
    // Each field starts on a multiple of 8 with its code and a one-letter signature, 4 bytes in
    // all, so the length after it is already aligned. A value of type g has a one-byte length
    // where the others have four.
    auto field = [&](char code, char type, const std::string& value) {
      align(8);
      m += code;
      m += '\1';
      m += type;
      m += '\0';
      if (type == 'g') {
        m += static_cast<char>(value.size());
      } else {
        u32(static_cast<std::uint32_t>(value.size()));
      }
      m += value;
      m += '\0';
    };
    field(1, 'o', path);
    field(2, 's', interface);
    field(3, 's', member);
    field(6, 's', destination);
    if (!signature.empty()) field(8, 'g', signature);
    // Measured before the padding that follows, as the protocol does not count that in the length,
    // though the body must still start on a multiple of 8.
    const auto fields = static_cast<std::uint32_t>(m.size() - start);
    std::memcpy(m.data() + lengthAt, &fields, 4);
    align(8);
    return m + body;
  }

  int fd_ = -1;
  bool ready_ = false;
};

TEST_F(ProviderTest, InvalidUtf8NeverReachesTheProvider) {
  Start();
  const uint pid = OwnerPid();
  // Three ways to be invalid: bytes that never occur in UTF-8, a Cyrillic letter cut after its
  // first byte, and an encoded surrogate.
  for (const std::string& bytes :
       {std::string("1 \xff\xfe м"), std::string("1 м в \xd0"), std::string("\xed\xa0\x80 м фут")}) {
    RawBusClient raw;
    ASSERT_TRUE(raw.ready()) << "no hand-written connection to "
                             << qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS").toStdString();
    raw.CallWithString(kObjectPath, "org.kde.krunner1", "Match", kBusName, bytes);
    // The bus checks every message and drops a client that sends a broken one.
    EXPECT_TRUE(raw.ClosedByTheBus(5000));
  }
  // The same hand-written call with proper UTF-8 is answered, not dropped.
  RawBusClient control;
  ASSERT_TRUE(control.ready());
  control.CallWithString(kObjectPath, "org.kde.krunner1", "Match", kBusName, "1 верста в м");
  // Shows that the connections above were dropped for their bytes and not for a mistake in the
  // hand-made message. A pass takes the full 500 ms.
  EXPECT_FALSE(control.ClosedByTheBus(500));

  EXPECT_EQ(OwnerPid(), pid);
  EXPECT_EQ(Match(QStringLiteral("1 верста в м")).size(), 1);
}

TEST_F(ProviderTest, TheUsersLastLowerMeasureIsOfferedSecond) {
  // The window last showed ярд in the lower row of Длина.
  const Catalogue catalogue = Catalogue::BuiltIn();
  // The settings keep the lower measure as a position in this list, so the position is looked up
  // instead of written as a number that a change to the catalogue would shift. The search below
  // relies on ярд being in it.
  const std::vector<UsableMeasure> usable = catalogue.UsableMeasures(*catalogue.FindQuantity("Длина"));
  int yard = 0;
  while (usable[static_cast<std::size_t>(yard)].name != "ярд") ++yard;
  QDir(config.path()).mkpath(QStringLiteral("Tarvel"));
  // The file must be complete before Start, which passes this folder to the program; the temporary
  // stream closes at the end of the statement.
  std::ofstream(config.path().toStdString() + "/Tarvel/Dorvat 5.1.json")
      << "{\"version\": \"" << kProgramVersion << "\", \"Длина sel2\": " << yard << "}";
  Start();
  const QStringList ids = Ids(Call(kGnome, QStringLiteral("GetInitialResultSet"), {Terms("12 ft")}));
  ASSERT_GE(ids.size(), 3);
  EXPECT_EQ(ids[0].toStdString(), "12\tДлина\tфут\t8\tметр\t8");
  // Without the setting the same query offers ярд fourth; here it moves up to second and pushes
  // the centimetres to third.
  EXPECT_EQ(ids[1].toStdString(), "12\tДлина\tфут\t8\tярд\t8");
  EXPECT_EQ(ids[2].toStdString(), "12\tДлина\tфут\t8\tметр\t10");
}

TEST_F(ProviderTest, ActivatingAResultShowsItInTheRunningConverter) {
  Catalogue catalogue = Catalogue::BuiltIn();
  Settings settings;
  measure::test::Window w(catalogue, settings);
  std::string searchFilter;
  // Only the search dialog has a field of this name, so another dialog leaves the text empty and
  // the wait at the end goes on.
  w.onDialog = [&](QDialog& d) {
    if (auto* filter = d.findChild<QLineEdit*>(QStringLiteral("IDC_SEARCH_FILTER"))) {
      searchFilter = filter->text().toStdString();
    }
  };
  // This process plays the running converter: it listens under the shared name and hands each
  // message to the window. Declared after the window, it is destroyed first, so its callback never
  // meets a window that is gone.
  SingleCopy copy;
  ASSERT_TRUE(
      copy.Listen(SingleCopy::ServerName(), [&](const query::CopyMessage& m) { w->OnCopyMessage(m); }));
  Start();

  auto shown = [&] {
    return std::vector<std::string>{
        QuantityList(*w)->currentText().toStdString(),   MeasureList(*w, 0)->currentText().toStdString(),
        MeasureList(*w, 1)->currentText().toStdString(), PrefixList(*w, 0)->currentText().toStdString(),
        ValueField(*w, 0)->text().toStdString(),         ValueField(*w, 1)->text().toStdString()};
  };
  // GNOME Shell: a click on "1066.8 метр".
  const QStringList ids = Ids(Call(kGnome, QStringLiteral("GetInitialResultSet"), {Terms("1 верста в фут")}));
  ASSERT_EQ(ids.size(), 1);
  ASSERT_EQ(Call(kGnome, QStringLiteral("ActivateResult"), {ids[0], Terms("1 верста в фут"), 0u}).type(),
            QDBusMessage::ReplyMessage);
  // The blocking call did not run this thread's events, so the message reaches the window only
  // during this wait.
  WaitFor([&] { return ValueField(*w, 0)->text() == QStringLiteral("1"); }, 10000);
  // 1066.8 m divided by 0.3048 gives 3500 feet, which the field shows with its trailing point.
  EXPECT_EQ(shown(), (std::vector<std::string>{"Длина", "верста русск.", "фут", "", "1", "3500."}));

  // KRunner: Enter on "5 км в mi".
  const RemoteMatches matches = Match(QStringLiteral("5 км в mi"));
  ASSERT_EQ(matches.size(), 1);
  ASSERT_EQ(Call(kKRunner, QStringLiteral("Run"), {matches[0].id, QString()}).type(),
            QDBusMessage::ReplyMessage);
  // The value differs from the 1 left by the first activation, so the wait cannot end on the old
  // contents.
  WaitFor([&] { return ValueField(*w, 0)->text() == QStringLiteral("5"); }, 10000);
  EXPECT_EQ(shown(),
            (std::vector<std::string>{"Длина", "метр", "миля уставная ", "кило", "5", "3.106855961"}));

  // "Search in the application": the converter's search with the measure words.
  ASSERT_EQ(Call(kGnome, QStringLiteral("LaunchSearch"), {Terms("1 верста в фут"), 0u}).type(),
            QDBusMessage::ReplyMessage);
  WaitFor([&] { return !searchFilter.empty(); }, 10000);
  // Of the terms 1, верста, в and фут, only the first measure becomes the filter.
  EXPECT_EQ(searchFilter, "верста");
}

// Without a service of our own: the bus starts measure-search from its
// service file at the first call, and it ends when idle (2 s in this test's
// bus environment, a minute otherwise).
TEST(ActivationTest, TheBusStartsTheProviderOnDemandAndItEndsWhenIdle) {
  // This test does not use the fixture, so it registers the bus types itself.
  RegisterTypes();
  ASSERT_TRUE(Bus().isConnected());
  // A provider still running from an earlier test would answer the next call and hide a broken
  // service file.
  ASSERT_FALSE(Served());
  EXPECT_EQ(Ids(Call(kGnome, QStringLiteral("GetInitialResultSet"), {Terms("1 верста в м")})).size(), 1);
  ASSERT_TRUE(Served());
  const uint first = OwnerPid();
  EXPECT_NE(first, 0u);
  WaitFor([] { return !Served(); }, 10000);
  EXPECT_FALSE(Served()) << "still running after its idle time";
  EXPECT_EQ(Match(QStringLiteral("5 пуд kg")).size(), 1);
  // The first copy was seen to leave the bus, so a different pid confirms that this call started
  // another.
  EXPECT_NE(OwnerPid(), first) << "a fresh copy answers";
}

}  // namespace
}  // namespace measure::search
