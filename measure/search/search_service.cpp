// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/search_service.h"

#include <QDBusMetaType>
#include <QLocale>
#include <QProcess>
#include <system_error>

#include "settings/settings_store.h"

namespace measure::search {

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

// Terms as the user typed them, one text; nothing for more words than any
// conversion has (a desktop may send every word of a long paste).
std::optional<std::string> JoinTerms(const QStringList& terms) {
  if (terms.isEmpty() || static_cast<std::size_t>(terms.size()) > query::kMaxQueryWords) return std::nullopt;
  std::string text = terms.join(QLatin1Char(' ')).toStdString();
  if (text.size() > query::kMaxQueryBytes) return std::nullopt;
  return text;
}

}  // namespace

QDBusArgument& operator<<(QDBusArgument& argument, const RemoteMatch& match) {
  argument.beginStructure();
  argument << match.id << match.text << match.iconName << match.type << match.relevance << match.properties;
  argument.endStructure();
  return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, RemoteMatch& match) {
  argument.beginStructure();
  argument >> match.id >> match.text >> match.iconName >> match.type >> match.relevance >> match.properties;
  argument.endStructure();
  return argument;
}

QDBusArgument& operator<<(QDBusArgument& argument, const RemoteAction& action) {
  argument.beginStructure();
  argument << action.id << action.text << action.iconName;
  argument.endStructure();
  return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, RemoteAction& action) {
  argument.beginStructure();
  argument >> action.id >> action.text >> action.iconName;
  argument.endStructure();
  return argument;
}

void RegisterTypes() {
  qDBusRegisterMetaType<RemoteMatch>();
  qDBusRegisterMetaType<RemoteMatches>();
  qDBusRegisterMetaType<RemoteAction>();
  qDBusRegisterMetaType<RemoteActions>();
  qDBusRegisterMetaType<ResultMetas>();
  qRegisterMetaType<RemoteMatches>("RemoteMatches");
  qRegisterMetaType<RemoteActions>("RemoteActions");
  qRegisterMetaType<ResultMetas>("ResultMetas");
}

namespace {

language::Language SessionLanguage() {
  std::vector<std::string> names;
  for (const QString& name : QLocale::system().uiLanguages()) names.push_back(name.toStdString());
  return language::Choose(names);
}

}  // namespace

SearchService::SearchService(QString program, int idleMilliseconds, QObject* parent)
    : SearchService(std::move(program), idleMilliseconds, SessionLanguage(), parent) {}

SearchService::SearchService(QString program, int idleMilliseconds, language::Language lang, QObject* parent)
    : QObject(parent),
      catalogue_(Catalogue::BuiltIn()),
      reader_(catalogue_),
      lang_(lang),
      program_(std::move(program)) {
  idle_.setSingleShot(true);
  idle_.setInterval(idleMilliseconds);
  connect(&idle_, &QTimer::timeout, this, &SearchService::idle);
  idle_.start();
}

void SearchService::Touch() { idle_.start(); }

const query::Preferences& SearchService::CurrentPreferences() {
  // The window writes its settings at exit; read them again when they change.
  const SettingsStore store = SettingsStore::ForUser();
  const std::filesystem::path file = store.ProductFile();
  std::error_code ec;
  const auto time = std::filesystem::last_write_time(file, ec);
  if (!preferencesRead_ || (!ec && time != preferencesTime_) ||
      (ec && !preferences_.lastLowerMeasure.empty())) {
    preferences_ = ec ? query::Preferences{} : query::ReadPreferences(store);
    preferencesTime_ = ec ? std::filesystem::file_time_type{} : time;
    preferencesRead_ = true;
  }
  return preferences_;
}

QStringList SearchService::Search(const QStringList& terms) {
  Touch();
  QStringList ids;
  const std::optional<std::string> text = JoinTerms(terms);
  if (!text) return ids;
  for (const query::Candidate& c : reader_.Read(*text, CurrentPreferences())) {
    ids << Q(query::EncodeConversion(c.conversion));
  }
  return ids;
}

std::optional<query::Candidate> SearchService::FromId(const QString& id) const {
  // Longer than any id of ours: refused before it is even converted.
  if (static_cast<std::size_t>(id.size()) > query::kMaxConversionBytes) return std::nullopt;
  const std::optional<query::ConversionRequest> request = query::DecodeConversion(id.toStdString());
  if (!request) return std::nullopt;
  return reader_.Evaluate(*request);
}

ResultMetas SearchService::Metas(const QStringList& ids) {
  Touch();
  ResultMetas metas;
  for (const QString& id : ids.mid(0, kMaxMetaIds)) {
    const std::optional<query::Candidate> c = FromId(id);
    if (!c) continue;  // not one of ours: no meta, as for an id that expired
    QVariantMap meta;
    meta.insert(QStringLiteral("id"), id);
    meta.insert(QStringLiteral("name"), Q(query::ResultTitle(*c, lang_)));
    meta.insert(QStringLiteral("description"), Q(query::ResultDescription(*c, lang_)));
    meta.insert(QStringLiteral("gicon"), QString::fromLatin1(kIconName));
    meta.insert(QStringLiteral("clipboardText"), Q(query::ResultText(*c)));
    metas << meta;
  }
  return metas;
}

void SearchService::Activate(const QString& id) {
  Touch();
  const std::optional<query::Candidate> c = FromId(id);
  if (!c) return;
  const query::ConversionRequest& r = c->conversion;
  auto label = [](int prefix) { return Q(std::string(Prefixes()[static_cast<std::size_t>(prefix)].label)); };
  // Exact names always mean themselves; the quantity and the prefixes go
  // apart, so that the window shows exactly what the list showed.
  QStringList arguments{QStringLiteral("--convert"),  Q(r.value),   Q(r.from), Q(r.to),
                        QStringLiteral("--quantity"), Q(r.quantity)};
  if (r.fromPrefix != kNoPrefix) arguments << QStringLiteral("--from-prefix") << label(r.fromPrefix);
  if (r.toPrefix != kNoPrefix) arguments << QStringLiteral("--to-prefix") << label(r.toPrefix);
  QProcess::startDetached(program_, arguments);
}

void SearchService::LaunchSearch(const QStringList& terms) {
  Touch();
  const QString text = terms.join(QLatin1Char(' ')).left(static_cast<qsizetype>(query::kMaxQueryBytes));
  QProcess::startDetached(program_, {QStringLiteral("--search"), Q(query::SearchWords(text.toStdString()))});
}

RemoteMatches SearchService::Match(const QString& queryText) {
  Touch();
  RemoteMatches matches;
  // A long paste is no conversion: refused before it is even converted to UTF-8.
  if (static_cast<std::size_t>(queryText.size()) > query::kMaxQueryBytes) return matches;
  const std::vector<query::Candidate> found = reader_.Read(queryText.toStdString(), CurrentPreferences());
  // Relevance follows the ranking: the best 1, each next a little less.
  double relevance = 1.0;
  for (const query::Candidate& c : found) {
    RemoteMatch m;
    m.id = Q(query::EncodeConversion(c.conversion));
    m.text = Q(query::ResultTitle(c, lang_));
    m.iconName = QString::fromLatin1(kIconName);
    m.type = relevance == 1.0 ? kExactMatch : kPossibleMatch;
    m.relevance = relevance;
    m.properties.insert(QStringLiteral("subtext"), Q(query::ResultDescription(c, lang_)));
    m.properties.insert(QStringLiteral("category"), lang_ == language::Language::English
                                                        ? QStringLiteral("Dorvat")
                                                        : QStringLiteral("Дорват"));
    matches << m;
    relevance -= 0.1;
  }
  return matches;
}

GnomeSearchAdaptor::GnomeSearchAdaptor(SearchService* service)
    : QDBusAbstractAdaptor(service), service_(service) {}

QStringList GnomeSearchAdaptor::GetInitialResultSet(const QStringList& terms) {
  return service_->Search(terms);
}

QStringList GnomeSearchAdaptor::GetSubsearchResultSet(const QStringList&, const QStringList& terms) {
  // A refined query is read afresh: "1 м" and "1 м в фут" offer different things.
  return service_->Search(terms);
}

ResultMetas GnomeSearchAdaptor::GetResultMetas(const QStringList& identifiers) {
  return service_->Metas(identifiers);
}

void GnomeSearchAdaptor::ActivateResult(const QString& identifier, const QStringList&, uint) {
  service_->Activate(identifier);
}

void GnomeSearchAdaptor::LaunchSearch(const QStringList& terms, uint) { service_->LaunchSearch(terms); }

KRunnerAdaptor::KRunnerAdaptor(SearchService* service) : QDBusAbstractAdaptor(service), service_(service) {}

RemoteActions KRunnerAdaptor::Actions() {
  service_->Touch();
  return {};
}

RemoteMatches KRunnerAdaptor::Match(const QString& query) { return service_->Match(query); }

void KRunnerAdaptor::Run(const QString& matchId, const QString&) { service_->Activate(matchId); }

}  // namespace measure::search
