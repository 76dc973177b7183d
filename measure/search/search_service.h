// SPDX-License-Identifier: GPL-3.0-or-later
// measure-search: the converter's answers in the desktop's own search. One
// object serves GNOME Shell (org.gnome.Shell.SearchProvider2) and KRunner
// (org.kde.krunner1); the bus starts it on the first query and it ends after
// a minute without one.
#pragma once

#include <QDBusAbstractAdaptor>
#include <QDBusArgument>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <QVariantMap>
#include <filesystem>
#include <optional>
#include <string>

#include "catalogue/catalogue.h"
#include "query/query.h"

namespace measure::search {

inline constexpr const char* kBusName = "example.tarvel.measure.SearchProvider";
inline constexpr const char* kObjectPath = "/example/tarvel/measure/SearchProvider";
inline constexpr const char* kIconName = "example.tarvel.measure";

// KRunner's match: id, text, icon name, type, relevance, properties.
struct RemoteMatch {
  QString id;
  QString text;
  QString iconName;
  int type = 0;
  double relevance = 0.0;
  QVariantMap properties;
};
using RemoteMatches = QList<RemoteMatch>;
// KRunner's action on a match: id, text, icon name.
struct RemoteAction {
  QString id;
  QString text;
  QString iconName;
};
using RemoteActions = QList<RemoteAction>;
using ResultMetas = QList<QVariantMap>;

// Most ids one GetResultMetas call is answered for: a desktop asks for the
// few results it shows, and a longer list gets the metas of its first ids.
inline constexpr qsizetype kMaxMetaIds = 256;

// KRunner's match types (Plasma::QueryMatch::Type).
inline constexpr int kPossibleMatch = 20;
inline constexpr int kExactMatch = 100;

QDBusArgument& operator<<(QDBusArgument& argument, const RemoteMatch& match);
const QDBusArgument& operator>>(const QDBusArgument& argument, RemoteMatch& match);
QDBusArgument& operator<<(QDBusArgument& argument, const RemoteAction& action);
const QDBusArgument& operator>>(const QDBusArgument& argument, RemoteAction& action);

// Registers the D-Bus types above; clients (tests, benchmarks) call it too.
void RegisterTypes();

class SearchService : public QObject {
  Q_OBJECT
 public:
  // program: the converter to start on activation. idleMilliseconds: quiet
  // time before the service ends.
  // The results speak the session's language (QLocale::uiLanguages) unless
  // one is given.
  SearchService(QString program, int idleMilliseconds, QObject* parent = nullptr);
  SearchService(QString program, int idleMilliseconds, language::Language lang, QObject* parent = nullptr);

  QStringList Search(const QStringList& terms);
  ResultMetas Metas(const QStringList& ids);
  void Activate(const QString& id);
  void LaunchSearch(const QStringList& terms);
  RemoteMatches Match(const QString& query);

  // Restarts the idle countdown; every call does.
  void Touch();

 signals:
  void idle();

 private:
  std::optional<query::Candidate> FromId(const QString& id) const;
  const query::Preferences& CurrentPreferences();

  Catalogue catalogue_;
  query::QueryReader reader_;
  language::Language lang_;
  QString program_;
  QTimer idle_;
  query::Preferences preferences_;
  std::filesystem::file_time_type preferencesTime_{};
  bool preferencesRead_ = false;
};

class GnomeSearchAdaptor : public QDBusAbstractAdaptor {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.gnome.Shell.SearchProvider2")
  Q_CLASSINFO(
      "D-Bus Introspection",
      "  <interface name=\"org.gnome.Shell.SearchProvider2\">\n"
      "    <method name=\"GetInitialResultSet\">\n"
      "      <arg type=\"as\" name=\"terms\" direction=\"in\"/>\n"
      "      <arg type=\"as\" name=\"results\" direction=\"out\"/>\n"
      "    </method>\n"
      "    <method name=\"GetSubsearchResultSet\">\n"
      "      <arg type=\"as\" name=\"previous_results\" direction=\"in\"/>\n"
      "      <arg type=\"as\" name=\"terms\" direction=\"in\"/>\n"
      "      <arg type=\"as\" name=\"results\" direction=\"out\"/>\n"
      "    </method>\n"
      "    <method name=\"GetResultMetas\">\n"
      "      <arg type=\"as\" name=\"identifiers\" direction=\"in\"/>\n"
      "      <arg type=\"aa{sv}\" name=\"metas\" direction=\"out\"/>\n"
      "      <annotation name=\"org.qtproject.QtDBus.QtTypeName.Out0\" value=\"QList&lt;QVariantMap&gt;\"/>\n"
      "    </method>\n"
      "    <method name=\"ActivateResult\">\n"
      "      <arg type=\"s\" name=\"identifier\" direction=\"in\"/>\n"
      "      <arg type=\"as\" name=\"terms\" direction=\"in\"/>\n"
      "      <arg type=\"u\" name=\"timestamp\" direction=\"in\"/>\n"
      "    </method>\n"
      "    <method name=\"LaunchSearch\">\n"
      "      <arg type=\"as\" name=\"terms\" direction=\"in\"/>\n"
      "      <arg type=\"u\" name=\"timestamp\" direction=\"in\"/>\n"
      "    </method>\n"
      "  </interface>\n")
 public:
  explicit GnomeSearchAdaptor(SearchService* service);

 public slots:
  QStringList GetInitialResultSet(const QStringList& terms);
  QStringList GetSubsearchResultSet(const QStringList& previousResults, const QStringList& terms);
  ResultMetas GetResultMetas(const QStringList& identifiers);
  void ActivateResult(const QString& identifier, const QStringList& terms, uint timestamp);
  void LaunchSearch(const QStringList& terms, uint timestamp);

 private:
  SearchService* service_;
};

class KRunnerAdaptor : public QDBusAbstractAdaptor {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.kde.krunner1")
  Q_CLASSINFO("D-Bus Introspection",
              "  <interface name=\"org.kde.krunner1\">\n"
              "    <method name=\"Actions\">\n"
              "      <arg name=\"matches\" type=\"a(sss)\" direction=\"out\"/>\n"
              "      <annotation name=\"org.qtproject.QtDBus.QtTypeName.Out0\" value=\"RemoteActions\"/>\n"
              "    </method>\n"
              "    <method name=\"Run\">\n"
              "      <arg name=\"matchId\" type=\"s\" direction=\"in\"/>\n"
              "      <arg name=\"actionId\" type=\"s\" direction=\"in\"/>\n"
              "    </method>\n"
              "    <method name=\"Match\">\n"
              "      <arg name=\"query\" type=\"s\" direction=\"in\"/>\n"
              "      <arg name=\"matches\" type=\"a(sssida{sv})\" direction=\"out\"/>\n"
              "      <annotation name=\"org.qtproject.QtDBus.QtTypeName.Out0\" value=\"RemoteMatches\"/>\n"
              "    </method>\n"
              "  </interface>\n")
 public:
  explicit KRunnerAdaptor(SearchService* service);

 public slots:
  RemoteActions Actions();
  RemoteMatches Match(const QString& query);
  void Run(const QString& matchId, const QString& actionId);

 private:
  SearchService* service_;
};

}  // namespace measure::search

Q_DECLARE_METATYPE(measure::search::RemoteMatch)
Q_DECLARE_METATYPE(measure::search::RemoteAction)
