// SPDX-License-Identifier: GPL-3.0-or-later
// Conversions and searches asked for from outside: "measure --convert",
// "measure --search", and the running copy taking them over the single-copy
// channel, which ignores anything malformed.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>

#include "fakes.h"
#include "main_window_controls.h"
#include "program_language.h"
#include "ui/dialogs/search_dlg.h"
#include "ui/measure_app.h"
#include "visible_texts.h"

namespace measure::test {
namespace {

// Most of these tests start the whole program in-process through CMeasureApp, with fake prompts
// and services, and judge it by its exit code, the number of windows opened and the text a window
// showed. That text is held in a Shown, which the window hook fills just before it closes the
// window. The single-copy tests put a SingleCopy in the same process under the name the program
// looks up, so one side listens or stays silent while the other sends. The rest go below the
// program: the argument reader alone, and a window handed copy messages directly.
struct Shown {
  std::string quantity, upper, lower, upperValue, lowerValue, lowerPrefix;
  bool operator==(const Shown&) const = default;
};

// GoogleTest prints both sides of a failed comparison through this operator. The bars also make a
// trailing space visible, as in the catalogue name "пуд ".
std::ostream& operator<<(std::ostream& out, const Shown& s) {
  return out << s.quantity << " | " << s.upper << " | " << s.lower << " | " << s.upperValue << " | "
             << s.lowerValue << " | " << s.lowerPrefix;
}

// Row 0 is the upper row and row 1 the lower. The values fill Shown by position and are all
// strings, so a changed order of fields would still compile and put texts in the wrong places.
// isHidden() asks about the list's own flag, not about being on screen, so the reading does not
// depend on the window being shown.
Shown Read(const CMeasureDlg& w) {
  return {QuantityList(w)->currentText().toStdString(), MeasureList(w, 0)->currentText().toStdString(),
          MeasureList(w, 1)->currentText().toStdString(), Text(ValueField(w, 0)), Text(ValueField(w, 1)),
          // A hidden prefix list (a measure without prefixes) shows nothing.
          PrefixList(w, 1)->isHidden() ? "" : PrefixList(w, 1)->currentText().toStdString()};
}

class RequestTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(config.isValid());
    // Both variables must be set before a test starts the program or asks for
    // SingleCopy::ServerName(). They are process-wide and are not restored; the next SetUp
    // overwrites them.
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    // The process id separates test processes running at once, the serial separates tests inside
    // one process: the first test gets "measure-request-test-<pid>-1", the next one ends in "-2".
    qputenv("MEASURE_INSTANCE_NAME", QByteArray("measure-request-test-") +
                                         QByteArray::number(QCoreApplication::applicationPid()) + "-" +
                                         QByteArray::number(++serial));
  }

  // Runs the program; what its window shows is read, then it is closed.
  int Run(const QStringList& arguments) {
    CMeasureApp::Hooks hooks;
    hooks.prompts = std::make_shared<FakePrompts>();
    // If no window opens, this hook is not called and `shown` keeps what an earlier run left
    // there, so tests check `windows` as well.
    hooks.runWindow = [this](CMeasureDlg& w) {
      ++windows;
      shown = Read(w);
      w.close();
    };
    hooks.services = [] { return FakeServices(); };
    CMeasureApp app(std::move(hooks));
    return app.Run(arguments);
  }

  QTemporaryDir config;
  int windows = 0;
  Shown shown;
  // Static because GoogleTest builds a new fixture object for each test; a plain member would give
  // every test the serial 1.
  static inline int serial = 0;
};

TEST_F(RequestTest, ConvertOpensTheWindowOnThatConversion) {
  struct Case {
    QStringList arguments;
    Shown expected;
  };
  // Loose spellings must end up as the catalogue's exact names, so "kg" becomes "килограмм" and
  // "пуд" becomes "пуд " with its space. A decimal comma is accepted and shown as a point, and a
  // whole result keeps its point, as in "212.". One верста is 1066.8 m, shown as 1.0668 with the
  // prefix "кило"; in the last case 5 km is 5000 / 0.3048 = 16404.19948 feet.
  const Case cases[] = {
      {{"--convert", "1", "верста", "м"}, {"Длина", "верста русск.", "метр", "1", "1.0668", "кило"}},
      {{"--convert", "5", "пуд", "kg"}, {"Вес", "пуд ", "килограмм", "5", "81.902482", ""}},
      {{"--convert", "100", "C", "F"}, {"Температура", "Цельсий", "Фаренгейт", "100", "212.", ""}},
      {{"--convert", "1,3", "ч", "мин"}, {"Время", "час", "минута", "1.3", "78.", ""}},
      {{"--convert", "12", "ft", "метр", "--quantity", "Длина"},
       {"Длина", "фут", "метр", "12", "3.6576", ""}},
      // The provider's own form: exact names, the quantity and prefixes apart.
      {{"--convert", "5", "метр", "фут", "--quantity", "Длина", "--from-prefix", "кило"},
       {"Длина", "метр", "фут", "5", "16404.19948", ""}},
  };
  for (const Case& c : cases) {
    // Run adds to the fixture's counter, so it starts again at 0 for each case.
    windows = 0;
    EXPECT_EQ(Run(c.arguments), 0) << c.arguments.join(' ').toStdString();
    EXPECT_EQ(windows, 1);
    EXPECT_EQ(shown, c.expected) << c.arguments.join(' ').toStdString();
  }
}

TEST_F(RequestTest, ABadConversionOpensNothingAndFails) {
  // The cases cover missing operands, text that is no number, 1e999, which is beyond the range of
  // a double, an unknown measure, measures of different quantities, an option without its value,
  // unknown quantity and prefix names, and a wrong count of search texts. They share the exit code
  // 2.
  const QStringList cases[] = {
      {"--convert"},
      {"--convert", "1", "верста"},
      {"--convert", "abc", "м", "фут"},
      {"--convert", "1e999", "м", "фут"},
      {"--convert", "1", "hello", "фут"},
      {"--convert", "1", "м", "кг"},
      {"--convert", "1", "м", "фут", "--quantity"},
      {"--convert", "1", "м", "фут", "--quantity", "Нет такой"},
      {"--convert", "1", "м", "фут", "--from-prefix", "гига-мега"},
      {"--search"},
      {"--search", "a", "b"},
  };
  for (const QStringList& arguments : cases) {
    windows = 0;
    EXPECT_EQ(Run(arguments), 2) << arguments.join(' ').toStdString();
    EXPECT_EQ(windows, 0);
  }
}

// What measure says of arguments it cannot read: typed in English, an
// English session's text is English; a Russian session's is as it was.
TEST(RequestArgumentsTest, ErrorsAreInTheSessionsLanguage) {
  const Catalogue catalogue = Catalogue::BuiltIn();
  struct Case {
    QStringList arguments;
    const char* russian;
  };
  // "line" fits two measures, so it is refused as ambiguous. "sotka" fits a measure of volume and
  // one of area, and the pair could be converted within either, so the message asks for --quantity
  // instead.
  const Case cases[] = {
      {{"--convert", "1", "verst"}, "После --convert нужны ЗНАЧЕНИЕ ИЗ В"},
      {{"--convert", "abc", "m", "ft"}, "Значение «abc» - не число"},
      {{"--convert", "1", "hello", "ft"}, "Мера «hello» не найдена"},
      {{"--convert", "1", "m", "kg"}, "Меры «m» и «kg» нельзя перевести одну в другую"},
      {{"--convert", "1", "m", "ft", "--quantity"}, "Параметру --quantity не хватает значения"},
      {{"--convert", "1", "m", "ft", "--quantity", "Nope"}, "Нет величины «Nope»"},
      {{"--convert", "1", "m", "ft", "--from-prefix", "giga-mega"}, "Неизвестный префикс «giga-mega»"},
      {{"--convert", "1", "line", "mm"}, "Мера «line» неоднозначна: «линия большая», «линия малая»"},
      {{"--convert", "1", "sotka", "sotka"},
       "Меры «sotka» и «sotka» есть в нескольких величинах: «Объем», «Площадь»; укажите величину "
       "(--quantity)"},
      {{"--search", "a", "b"}, "После --search нужен один текст для поиска"},
      {{"--search", QString(2000, QLatin1Char('a'))}, "Слишком длинный текст для поиска"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(CMeasureApp::ReadRequestArguments(c.arguments, catalogue, error));
    EXPECT_EQ(error, c.russian);
    // The English session lasts until the end of the loop body. Its destructor brings Russian
    // back, which the first half of the next case relies on.
    const russian::ProgramLanguage english({QStringLiteral("measure")}, language::Language::English);
    // Without this the Russian text of the first reading could stay in `error`. The check for a
    // non-empty text is needed too, because an empty one has no Cyrillic and would pass the last
    // check.
    error.clear();
    EXPECT_FALSE(CMeasureApp::ReadRequestArguments(c.arguments, catalogue, error));
    EXPECT_FALSE(error.empty()) << c.russian;
    EXPECT_FALSE(test_support::HasCyrillic(QString::fromStdString(error))) << error;
  }
}

TEST_F(RequestTest, TheRunningCopyTakesTheConversionAndTheSearch) {
  SingleCopy first;
  std::vector<query::CopyMessage> got;
  // The handler runs from this process's own event loop, so `got` may fill only once WaitFor
  // processes events.
  ASSERT_TRUE(first.Listen(SingleCopy::ServerName(), [&](const query::CopyMessage& m) { got.push_back(m); }));

  // Bad arguments fail before anything is sent: four runs leave three messages.
  EXPECT_EQ(Run({"--convert", "1", "верста", "в"}), 2);  // "в" is no measure
  EXPECT_EQ(Run({"--convert", "1", "верста", "м"}), 0);
  EXPECT_EQ(Run({"--search", "верста"}), 0);
  EXPECT_EQ(Run({}), 0);
  EXPECT_EQ(windows, 0);
  WaitFor([&] { return got.size() >= 3; });
  ASSERT_EQ(got.size(), 3u);
  EXPECT_EQ(got[0].kind, query::CopyMessage::Kind::Convert);
  // The message carries the resolved request, not the typed words: "м" has become "метр", the
  // quantity is filled in, and the value is still text.
  EXPECT_EQ(got[0].conversion,
            (query::ConversionRequest{"1", "Длина", "верста русск.", kNoPrefix, "метр", kNoPrefix}));
  EXPECT_EQ(got[1].kind, query::CopyMessage::Kind::Search);
  EXPECT_EQ(got[1].searchText, "верста");
  EXPECT_EQ(got[2].kind, query::CopyMessage::Kind::Show);
}

// What `run` writes on standard error, which goes to a file for the test's look at it.
QString StandardErrorOf(const std::function<void()>& run) {
  QTemporaryDir logs;
  const std::string logFile = (logs.path() + "/stderr").toStdString();
  // Text already buffered has to go out to the old destination, or it would end up in the log.
  std::fflush(stderr);
  const int saved = ::dup(2);
  if (std::freopen(logFile.c_str(), "w", stderr) == nullptr) return QStringLiteral("no log");
  run();
  // The log must get its last bytes before descriptor 2 is pointed back at the saved one.
  std::fflush(stderr);
  ::dup2(saved, 2);
  ::close(saved);
  // The file is read before the return, as the temporary directory is deleted with `logs`.
  QFile log(QString::fromStdString(logFile));
  return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QStringLiteral("no log");
}

// A copy that holds the lock and never listens: the next one waits, says so
// in the session's language, and opens its own window.
TEST_F(RequestTest, ACopyThatDoesNotAnswerIsSaidInTheSessionsLanguage) {
  SingleCopy silent;
  ASSERT_TRUE(silent.Claim(SingleCopy::ServerName()));
  // Used once per language. `silent` keeps the lock through both calls, so each new SingleCopy
  // meets the same unanswering holder and HandOver returns false.
  const auto handOver = [] {
    return StandardErrorOf([] {
      SingleCopy next;
      EXPECT_FALSE(next.HandOver(SingleCopy::ServerName(), query::EncodeMessage({}), 100));
    });
  };
  EXPECT_EQ(handOver(), QStringLiteral("measure: запущенная копия не отвечает; открывается своё окно\n"));
  const russian::ProgramLanguage english({QStringLiteral("measure")}, language::Language::English);
  EXPECT_EQ(handOver(),
            QStringLiteral("measure: the running copy does not answer; this one opens its own window\n"));
}

TEST_F(RequestTest, MalformedMessagesAreIgnoredAndTheChannelStaysUsable) {
  SingleCopy first;
  std::vector<query::CopyMessage> got;
  ASSERT_TRUE(first.Listen(SingleCopy::ServerName(), [&](const query::CopyMessage& m) { got.push_back(m); }));
  // In order: no header, an unknown version, a body of the announced 4 bytes but with too few
  // fields, a body shorter than announced, 3 bytes that are not UTF-8, a long run without a line
  // end, and bytes beyond an announced length of 0.
  const QByteArray cases[] = {
      "hello\n",
      "dorvat 9 show 0\n",
      "dorvat 1 convert 4\n1\t2\t",
      "dorvat 1 convert 200\nshort",
      "dorvat 1 search 3\n\xff\xfe\xfd",
      QByteArray(100000, 'x'),
      "dorvat 1 show 0\nand more",
  };
  const auto sendAll = [&] {
    return StandardErrorOf([&] {
      for (const QByteArray& bytes : cases) {
        QLocalSocket socket;
        socket.connectToServer(SingleCopy::ServerName());
        EXPECT_TRUE(socket.waitForConnected(1000));
        socket.write(bytes);
        socket.waitForBytesWritten(1000);
        // A condition that is never true makes WaitFor run its full time. The listener lives in
        // this thread and needs those events to accept and read the connection.
        WaitFor([] { return false; }, 50);
        socket.disconnectFromServer();
        WaitFor([&] { return socket.state() == QLocalSocket::UnconnectedState; }, 1000);
      }
      // Late reports must be written while standard error still goes to the log.
      WaitFor([] { return false; }, 300);
    });
  };
  const QString russian = sendAll();
  // One report per message: seven cases give exactly seven lines with this opening.
  EXPECT_EQ(russian.count(QStringLiteral("measure: отброшено неверное сообщение другого запуска: ")),
            static_cast<qsizetype>(std::size(cases)))
      << russian.toStdString();
  {
    // An English session says it in English, the reasons too.
    const russian::ProgramLanguage english({QStringLiteral("measure")}, language::Language::English);
    const QString text = sendAll();
    EXPECT_EQ(text.count(QStringLiteral("measure: dropped a malformed message from another start: ")),
              static_cast<qsizetype>(std::size(cases)))
        << text.toStdString();
    EXPECT_FALSE(test_support::HasCyrillic(text)) << text.toStdString();
  }
  // Covers both rounds: none of the fourteen messages reached the handler.
  EXPECT_TRUE(got.empty());

  // And a proper message after all that still arrives.
  EXPECT_TRUE(SingleCopy::SignalRunningCopy(
      SingleCopy::ServerName(), query::EncodeMessage({query::CopyMessage::Kind::Search, {}, "пуд", {}})));
  WaitFor([&] { return !got.empty(); });
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].searchText, "пуд");
}

TEST(RequestWindowTest, TheWindowTakesAConversionAndOpensTheSearchWithItsWords) {
  Catalogue catalogue = Catalogue::BuiltIn();
  Settings settings;
  Window w(catalogue, settings);
  std::string filter;
  // Called for dialogs the window opens; the cast lets through the search dialog alone, whose
  // filter text is kept for the last check.
  w.onDialog = [&](QDialog& d) {
    if (auto* search = qobject_cast<CSearchDlg*>(&d))
      filter = search->findChild<QLineEdit*>("IDC_SEARCH_FILTER")->text().toStdString();
  };
  w->OnCopyMessage(
      {query::CopyMessage::Kind::Convert, {"2", "Вес", "пуд ", kNoPrefix, "килограмм", kNoPrefix}, {}, {}});
  // The message may take effect after OnCopyMessage returns, so the test waits for the value
  // before it reads the rest.
  WaitFor([&] { return ValueField(*w, 0)->text() == "2"; });
  // 2 × 16.3804964 = 32.7609928. The message has to carry the exact name "пуд ", trailing space
  // included.
  EXPECT_EQ(Read(*w), (Shown{"Вес", "пуд ", "килограмм", "2", "32.7609928", ""}));
  EXPECT_EQ(w->direction(), ConvertDirection::Down);

  // A conversion the catalogue does not have changes nothing.
  EXPECT_FALSE(w->ShowConversion({"2", "Вес", "нет такой", kNoPrefix, "килограмм", kNoPrefix}));
  EXPECT_EQ(Read(*w).upperValue, "2");

  w->OnCopyMessage({query::CopyMessage::Kind::Search, {}, "верста", {}});
  WaitFor([&] { return !filter.empty(); });
  EXPECT_EQ(filter, "верста");
}

}  // namespace
}  // namespace measure::test
