// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/measure_app.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLocalSocket>
#include <QThread>
#include <QTimer>
#include <cstdio>

#include "language.h"
#include "launch/launch.h"
#include "query/query.h"
#include "settings/atomic_file.h"
#include "settings/configurations.h"
#include "settings/settings_store.h"
#include "settings/settings_values.h"
#include "ui/dialogs/shown_names.h"
#include "ui/quit_requests.h"
#include "ui/ui_text.h"

namespace measure {

namespace {

// A folder that is this user's alone: no link, owned by us, mode 0700.
bool IsPrivateFolder(const QString& path) {
  struct stat info = {};
  if (path.isEmpty() || ::lstat(QFile::encodeName(path).constData(), &info) != 0) return false;
  return S_ISDIR(info.st_mode) && info.st_uid == ::getuid() && (info.st_mode & 0777) == 0700;
}

// The display this copy shows its window on, as a file-name part: a copy on
// another display of the same user is a copy of its own.
QString DisplayKey() {
  QString display = qEnvironmentVariable("WAYLAND_DISPLAY");
  if (display.isEmpty()) {
    display = qEnvironmentVariable("DISPLAY");
    // ":0" and ":0.0" are one display; the screen number does not count.
    const qsizetype colon = display.lastIndexOf(QLatin1Char(':'));
    const qsizetype dot = display.lastIndexOf(QLatin1Char('.'));
    if (colon >= 0 && dot > colon) display.truncate(dot);
  }
  if (display.isEmpty()) return QStringLiteral("none");
  QString key;
  for (const QChar c : display) {
    const bool plain = (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
                       (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
                       (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('-') ||
                       c == QLatin1Char('.');
    key += plain ? c : QLatin1Char('_');
  }
  return key;
}

}  // namespace

QString SingleCopy::PrivateFolder() {
  const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (IsPrivateFolder(runtime)) return runtime;
  const QString own =
      QDir::tempPath() + QStringLiteral("/dorvat-runtime-%1").arg(static_cast<qulonglong>(::getuid()));
  ::mkdir(QFile::encodeName(own).constData(), 0700);
  return IsPrivateFolder(own) ? own : QString();
}

QString SingleCopy::ServerName() {
  const QString folder = PrivateFolder();
  if (folder.isEmpty()) return {};
  QString base = qEnvironmentVariable("MEASURE_INSTANCE_NAME");
  if (base.isEmpty()) base = QStringLiteral("dorvat-%1").arg(static_cast<qulonglong>(::getuid()));
  return folder + QLatin1Char('/') + base + QLatin1Char('-') + DisplayKey();
}

bool SingleCopy::SignalRunningCopy(const QString& name, const std::string& message) {
  if (name.isEmpty()) return false;
  QLocalSocket socket;
  socket.connectToServer(name, QIODevice::WriteOnly);
  if (!socket.waitForConnected(1000)) return false;
  socket.write(message.data(), static_cast<qint64>(message.size()));
  socket.waitForBytesWritten(1000);
  socket.disconnectFromServer();
  if (socket.state() != QLocalSocket::UnconnectedState) socket.waitForDisconnected(1000);
  return true;
}

bool SingleCopy::Claim(const QString& name) {
  if (name.isEmpty()) return false;
  if (lock_) return true;
  // The lock lives beside the socket: copies that see different folders
  // never meet, and never remove each other's socket. A lock whose holder
  // died is taken over.
  lock_ = std::make_unique<QLockFile>(name + QStringLiteral(".lock"));
  lock_->setStaleLockTime(0);
  if (!lock_->tryLock(0)) {
    lock_.reset();
    return false;
  }
  return true;
}

bool SingleCopy::HandOver(const QString& name, const std::string& message, int waitMilliseconds) {
  if (name.isEmpty()) return false;
  QElapsedTimer waited;
  waited.start();
  for (;;) {
    if (SignalRunningCopy(name, message)) return true;
    // The first to start holds the lock from before its window is built
    // until it ends; a copy that finds it held started just after it, and
    // waits for it to listen.
    if (Claim(name)) return false;
    if (waited.elapsed() >= waitMilliseconds) {
      std::fprintf(
          stderr, "measure: %s\n",
          measure::ui::UiText("measure", "запущенная копия не отвечает; открывается своё окно").c_str());
      return false;
    }
    QThread::msleep(50);
  }
}

void SingleCopy::Stop() {
  server_.reset();
  lock_.reset();
}

bool SingleCopy::Listen(const QString& name, std::function<void(const query::CopyMessage&)> onMessage) {
  if (!Claim(name)) return false;
  // We hold the lock, so a socket file left now belongs to a copy that died.
  QLocalServer::removeServer(name);
  server_ = std::make_unique<QLocalServer>();
  server_->setSocketOptions(QLocalServer::UserAccessOption);
  if (!server_->listen(name)) {
    server_.reset();
    return false;
  }
  QObject::connect(server_.get(), &QLocalServer::newConnection, server_.get(), [this, onMessage] {
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
      // One message per connection, read as it arrives; the socket is the
      // user's own, but its bytes are still checked before anything is done.
      auto reader = std::make_shared<query::MessageReader>(language::Shown());
      auto concluded = std::make_shared<bool>(false);
      QLocalServer* server = server_.get();
      auto conclude = [socket, reader, concluded, server, onMessage](query::MessageReader::State state) {
        // Taken once. A message may open a dialog, whose own event loop runs
        // this socket's timer, its end and its last bytes, each of which
        // would take it again: it is done with before the message runs, and
        // runs from the main loop, outside this socket's signals.
        if (*concluded || state == query::MessageReader::State::NeedMore) return;
        *concluded = true;
        socket->disconnect();
        socket->abort();
        socket->deleteLater();
        if (state == query::MessageReader::State::Done) {
          QTimer::singleShot(0, server, [onMessage, message = reader->message()] {
            if (onMessage) onMessage(message);
          });
        } else {
          std::fprintf(stderr, "measure: %s: %s\n",
                       measure::ui::UiText("measure", "отброшено неверное сообщение другого запуска").c_str(),
                       reader->error().c_str());
        }
      };
      QObject::connect(socket, &QLocalSocket::readyRead, socket, [socket, reader, conclude] {
        const QByteArray bytes = socket->readAll();
        conclude(reader->Feed(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))));
      });
      QObject::connect(socket, &QLocalSocket::disconnected, socket,
                       [reader, conclude] { conclude(reader->Finish()); });
      // A peer that connects and never finishes is dropped.
      QTimer::singleShot(5000, socket, [reader, conclude] { conclude(reader->Finish()); });
    }
  });
  return true;
}

CMeasureApp::CMeasureApp(Hooks hooks) : hooks_(std::move(hooks)), catalogue_(Catalogue::BuiltIn()) {
  if (!hooks_.prompts) hooks_.prompts = ui::MakeQtPrompts();
  if (!hooks_.runWindow) {
    // Not exec(): a dialog's own loop ends when the dialog is hidden, and
    // hiding into the tray must not end the program.
    hooks_.runWindow = [](CMeasureDlg& window) {
      QEventLoop loop;
      QObject::connect(&window, &QDialog::finished, &loop, &QEventLoop::quit);
      window.show();
      loop.exec();
    };
  }
}

const char* CMeasureApp::UsageText() {
  // Asked before Qt starts: the language read as Qt reads it.
  if (language::FromEnvironment() == language::Language::English) return EnglishUsageText();
  return "Использование:\n"
         "  measure [/noreg]\n"
         "  measure /rc\n"
         "  measure --convert ЗНАЧЕНИЕ ИЗ В [--quantity ВЕЛИЧИНА] [--from-prefix ПРИСТАВКА]\n"
         "          [--to-prefix ПРИСТАВКА]\n"
         "  measure --search ТЕКСТ\n"
         "  measure -h | --help | --version\n"
         "\n"
         "Дорват: перевод значений между единицами измерения.\n"
         "\n"
         "  /noreg                    запуск с параметрами по умолчанию, без чтения настроек\n"
         "  /rc                       удалить настройки программы и завершиться\n"
         "  --convert ЗНАЧЕНИЕ ИЗ В   открыть окно на этом переводе (\"--convert 1 верста м\");\n"
         "                            меры и значение читаются, как их читает measure-cli\n"
         "  --quantity ВЕЛИЧИНА       величина, в которой искать меры\n"
         "  --from-prefix ПРИСТАВКА   приставка верхней строки (\"кило\" или \"к\")\n"
         "  --to-prefix ПРИСТАВКА     приставка нижней строки\n"
         "  --search ТЕКСТ            открыть поиск мер с этим текстом\n"
         "  -h, --help                эта справка\n"
         "  --version                 версия программы\n"
         "\n"
         "Если Дорват уже запущен, перевод и поиск показывает запущенная копия.\n"
         "Код завершения 2: аргументы --convert или --search не прочитаны.\n"
         "Руководство: меню \"Справка\", man measure.\n";
}

const char* CMeasureApp::EnglishUsageText() {
  return "Usage:\n"
         "  measure [/noreg]\n"
         "  measure /rc\n"
         "  measure --convert VALUE FROM TO [--quantity QUANTITY] [--from-prefix PREFIX]\n"
         "          [--to-prefix PREFIX]\n"
         "  measure --search TEXT\n"
         "  measure -h | --help | --version\n"
         "\n"
         "Dorvat: converts values between units of measure.\n"
         "\n"
         "  /noreg                    start with the default settings, without reading them\n"
         "  /rc                       delete the program's settings and end\n"
         "  --convert VALUE FROM TO   open the window on this conversion (\"--convert 1 verst m\");\n"
         "                            the measures and the value are read as measure-cli reads them\n"
         "  --quantity QUANTITY       the quantity to look for the measures in\n"
         "  --from-prefix PREFIX      the upper row's prefix (\"kilo\" or \"k\")\n"
         "  --to-prefix PREFIX        the lower row's prefix\n"
         "  --search TEXT             open the measure search with this text\n"
         "  -h, --help                this help\n"
         "  --version                 the program's version\n"
         "\n"
         "If Dorvat is running already, the running copy shows the conversion and the search.\n"
         "Exit status 2: the arguments of --convert or --search could not be read.\n"
         "Manual: the \"Help\" menu, man measure.\n";
}

std::string CMeasureApp::VersionText() { return std::string("measure ") + kProgramVersion + "\n"; }

const char* CMeasureApp::AnswerWithoutWindow(int argc, char** argv) {
  static const std::string version = VersionText();
  for (int i = 1; i < argc; ++i) {
    const std::string_view a = argv[i];
    if (i == 1 && (a == "--convert" || a == "--search")) return nullptr;
    if (a == "-h" || a == "--help") return UsageText();
    if (a == "--version") return version.c_str();
  }
  return nullptr;
}

QStringList CMeasureApp::UnknownOptions(const QStringList& arguments) {
  QStringList unknown;
  if (!arguments.isEmpty() &&
      (arguments.front() == QStringLiteral("--convert") || arguments.front() == QStringLiteral("--search")))
    return unknown;  // what follows are values, "-5" among them
  for (const QString& a : arguments) {
    if (a.size() > 1 && a.startsWith(QLatin1Char('-'))) unknown << a;
  }
  return unknown;
}

std::optional<query::CopyMessage> CMeasureApp::ReadRequestArguments(const QStringList& arguments,
                                                                    const Catalogue& catalogue,
                                                                    std::string& error) {
  if (arguments.isEmpty()) return std::nullopt;
  const QString& verb = arguments.front();
  if (verb == QStringLiteral("--search")) {
    if (arguments.size() != 2) {
      error = measure::ui::UiText("measure", "После --search нужен один текст для поиска");
      return std::nullopt;
    }
    const std::string text = arguments[1].toStdString();
    if (text.size() > query::kMaxSearchBytes) {
      error = measure::ui::UiText("measure", "Слишком длинный текст для поиска");
      return std::nullopt;
    }
    return query::CopyMessage{query::CopyMessage::Kind::Search, {}, text, {}};
  }
  if (verb != QStringLiteral("--convert")) return std::nullopt;
  std::vector<std::string> positional;
  std::string quantity, fromPrefix, toPrefix;
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    const QString& a = arguments[i];
    std::string* option = a == QStringLiteral("--quantity")      ? &quantity
                          : a == QStringLiteral("--from-prefix") ? &fromPrefix
                          : a == QStringLiteral("--to-prefix")   ? &toPrefix
                                                                 : nullptr;
    if (option == nullptr) {
      positional.push_back(a.toStdString());
    } else if (i + 1 < arguments.size()) {
      *option = arguments[++i].toStdString();
    } else {
      error = measure::ui::UiText("measure", "Параметру ") + a.toStdString() +
              measure::ui::UiText("measure", " не хватает значения");
      return std::nullopt;
    }
  }
  if (positional.size() != 3) {
    error = measure::ui::UiText("measure", "После --convert нужны ЗНАЧЕНИЕ ИЗ В");
    return std::nullopt;
  }
  const query::QueryReader reader(catalogue);
  std::optional<query::ConversionRequest> request = reader.Resolve(
      positional[0], positional[1], positional[2], quantity, fromPrefix, toPrefix, error, language::Shown());
  if (!request) return std::nullopt;
  return query::CopyMessage{query::CopyMessage::Kind::Convert, std::move(*request), {}, {}};
}

std::string CMeasureApp::StartActivationToken() {
  for (const char* name : {"XDG_ACTIVATION_TOKEN", "DESKTOP_STARTUP_ID"}) {
    const QByteArray value = qgetenv(name);
    if (query::IsActivationToken(std::string_view(value.constData(), static_cast<std::size_t>(value.size()))))
      return value.toStdString();
  }
  return {};
}

void CMeasureApp::RequestQuit() {
  quitRequested_ = true;
  // Open boxes and menus first: their own loops must not outlive the window.
  for (int i = 0; i < 20; ++i) {
    if (QWidget* popup = QApplication::activePopupWidget()) {
      popup->close();
    } else if (QWidget* modal = QApplication::activeModalWidget(); modal != nullptr && modal != window_) {
      if (auto* dialog = qobject_cast<QDialog*>(modal))
        dialog->done(QDialog::Rejected);
      else
        modal->close();
    } else {
      break;
    }
  }
  if (window_ != nullptr) window_->close();
}

int CMeasureApp::Run(const QStringList& arguments) {
  ui::QuitRequests quitRequests;
  quitRequests.onQuit = [this] { RequestQuit(); };
  // Switches count only as whole arguments: a file name such as
  // /home/u/rcfiles/notes.txt is no "/rc".
  // A run with "/noreg" anywhere neither reads nor writes the settings: it
  // never knew the stored values, so writing its own over them would lose them.
  const bool noLoad = arguments.contains(QStringLiteral("/noreg"));
  const bool noSave = noLoad;

  settings_.windowX.fill(0);
  settings_.windowY.fill(0);
  settings_.prefix1 = kNoPrefix;
  settings_.prefix2 = kNoPrefix;
  catalogue_.AppendPrefixList();

  const SettingsStore store = SettingsStore::ForUser();
  if (arguments.contains(QStringLiteral("/rc"))) {
    const DeleteSettingsResult result = DeleteAllSettings(store);
    hooks_.prompts->Message(nullptr, measure::ui::UiText("measure", "Дорват"),
                            ShownConfigurationMessage(std::string(DeleteSettingsMessage(result))));
    return 0;
  }
  if (!noLoad) {
    std::filesystem::path keptAside;
    const auto findCalculator = [] { return launch::LocateStandardCalculator(kLongPathLimit); };
    switch (SyncSettings(true, settings_, catalogue_, store, &keptAside, &startingValues_, nullptr,
                         findCalculator)) {
      case SettingsResult::NewerVersion:
        hooks_.prompts->Message(
            nullptr, measure::ui::UiText("measure", "Дорват"),
            measure::ui::UiText("measure", "Обнаружена более поздняя версия программы\nЕё и пользуйте..."));
        return 0;
      case SettingsResult::NoVersionMark:
        hooks_.prompts->Message(nullptr, measure::ui::UiText("measure", "Дорват"),
                                measure::ui::UiText("measure",
                                                    "В файле настроек нет отметки о номере версии \n "
                                                    "Возможно программа неправильно завершила работу..."));
        break;
      case SettingsResult::Damaged:
        hooks_.prompts->Message(nullptr, measure::ui::UiText("measure", "Дорват"),
                                ShownConfigurationMessage(DamagedSettingsMessage(keptAside)));
        break;
      default:
        break;
    }
  }

  std::string requestError;
  const std::optional<query::CopyMessage> request = ReadRequestArguments(arguments, catalogue_, requestError);
  if (!requestError.empty()) {
    std::fprintf(stderr, "measure: %s\n", requestError.c_str());
    return 2;
  }
  for (const QString& option : UnknownOptions(arguments))
    std::fprintf(stderr, "measure: %s\n",
                 QCoreApplication::translate("measure", "неизвестный параметр %1 (справка: measure --help)")
                     .arg(option)
                     .toStdString()
                     .c_str());

  const QString name = SingleCopy::ServerName();
  query::CopyMessage asked = request.value_or(query::CopyMessage{});
  asked.activationToken = activationToken_;
  if (settings_.oneCopy && single_.HandOver(name, query::EncodeMessage(asked), kHandOverWait)) return 0;

  // Temporary files that a copy killed while writing left behind. Only now:
  // a copy that is only asking the running one to come back must not touch
  // what that one may be writing.
  RemoveStaleSettingsTemporaries(store);
  RemoveStaleTemporaries(settings_.savPath.empty() ? DefaultConfigurationsPath()
                                                   : std::filesystem::path(settings_.savPath));

  // Asked to end during a start-up message: no window, the settings as loaded.
  if (!quitRequested_) {
    CMeasureDlg::Services services = hooks_.services ? hooks_.services() : CMeasureDlg::Services{};
    if (!services.prompts) services.prompts = hooks_.prompts;
    CMeasureDlg window(catalogue_, settings_, std::move(services));
    single_.Listen(name, [&window](const query::CopyMessage& message) {
      ui::UseActivationToken(message.activationToken);
      window.OnCopyMessage(message);
    });
    if (request && request->kind == query::CopyMessage::Kind::Convert) {
      window.ShowConversion(request->conversion);
    } else if (request && request->kind == query::CopyMessage::Kind::Search) {
      // The search is modal over the window: open it once the window is up.
      QTimer::singleShot(0, &window, [&window, text = request->searchText] { window.OnSearch(text); });
    }
    window_ = &window;
    // A request during a message of the window's own start-up closes it at once.
    if (quitRequested_)
      window.close();
    else
      hooks_.runWindow(window);
    window_ = nullptr;
    // No message may reach the window that is gone; a copy started from now
    // on runs a window of its own.
    single_.Stop();
  }

  if (noSave) return 0;
  // Said once, at the end: the run itself goes on as usual. A session that is
  // ending waits for no box: there it goes to the error output.
  int writeError = 0;
  const SettingsResult saved =
      SyncSettings(false, settings_, catalogue_, store, nullptr, &startingValues_, &writeError);
  if (saved != SettingsResult::ReadOnly && saved != SettingsResult::WriteFailed) return 0;
  const std::string text = ShownConfigurationMessage(
      saved == SettingsResult::ReadOnly ? ReadOnlySettingsMessage(store.ProductFile())
                                        : WriteFailedSettingsMessage(store.ProductFile(), writeError));
  if (quitRequested_)
    std::fprintf(stderr, "measure: %s\n", text.c_str());
  else
    hooks_.prompts->Message(nullptr, measure::ui::UiText("measure", "Дорват"), text);
  // A read-only file is the user's choice; a failed write is a failure.
  return saved == SettingsResult::WriteFailed ? 1 : 0;
}

}  // namespace measure
