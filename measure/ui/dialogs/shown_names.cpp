// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/shown_names.h"

#include <QCoreApplication>
#include <QStringList>

#include "catalogue/english.h"
#include "catalogue/name_lookup.h"
#include "catalogue/search_rows.h"
#include "language.h"

namespace measure {

namespace {

// Chooses the text the windows show for catalogue entries, prefixes and file messages. Names and
// descriptions pass through EnglishOr, which takes the English text in an English session and
// falls back to the catalogue's own when there is none. The exceptions are a measure's
// description, first compared with the built-in catalogue, and the summary line, which is composed
// here from several parts. CatalogueInEnglish is asked on each call and its answer is not stored,
// so text already on screen has to be fetched again after a change of language.
QString Q(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// An empty English text means that no translation was found, as for an entry the user added, and
// the catalogue's own text is shown.
QString EnglishOr(std::string_view english, std::string_view own) {
  return CatalogueInEnglish() && !english.empty() ? Q(english) : Q(own);
}

// The configurations file's messages (settings/configurations.cpp), which
// are translated line by line as they are shown.
[[maybe_unused]] constexpr const char* kConfigurationMessages[] = {
    QT_TRANSLATE_NOOP("measure::Configurations", "Не удаётся открыть файл конфигураций"),
    QT_TRANSLATE_NOOP("measure::Configurations", "Ошибка чтения файла конфигураций"),
    QT_TRANSLATE_NOOP("measure::Configurations",
                      "Файл конфигураций повреждён или не является файлом конфигураций"),
    QT_TRANSLATE_NOOP("measure::Configurations", "Не удаётся записать файл конфигураций"),
    QT_TRANSLATE_NOOP("measure::Configurations", "Файл оставлен без изменений."),
    QT_TRANSLATE_NOOP("measure::Configurations", "Неверная версия файла"),
    QT_TRANSLATE_NOOP("measure::Configurations", "Конфигурация не найдена в файле"),
    QT_TRANSLATE_NOOP("measure::Configurations", "Файл уже существует"),
    QT_TRANSLATE_NOOP("measure::Configurations",
                      "Конфигурация содержит символы, которые нельзя сохранить в файле конфигураций "
                      "(кодовая страница 1251)."),
    QT_TRANSLATE_NOOP("measure::Configurations",
                      "Имя конфигурации содержит символы, которые нельзя сохранить в файле конфигураций "
                      "(кодовая страница 1251)."),
    // The settings file's (settings/settings_store.cpp).
    QT_TRANSLATE_NOOP("measure::Configurations", "Файл настроек был повреждён и сохранён под именем"),
    QT_TRANSLATE_NOOP("measure::Configurations", "Программа запущена с настройками по умолчанию..."),
    QT_TRANSLATE_NOOP("measure::Configurations", "Файл настроек"),
    QT_TRANSLATE_NOOP("measure::Configurations", "защищён от записи: настройки не сохранены."),
    QT_TRANSLATE_NOOP("measure::Configurations", "Не удалось записать файл настроек"),
    QT_TRANSLATE_NOOP("measure::Configurations", "Настройки не сохранены; файл остался прежним."),
    QT_TRANSLATE_NOOP("measure::Configurations", "Все настройки программы удалены: файл настроек удален."),
    QT_TRANSLATE_NOOP("measure::Configurations", "Файл настроек не найден!"),
};

// The built-in catalogue, to tell a built-in description from one the user wrote.
const Catalogue& BuiltIn() {
  // Built at the first request and kept until the program ends, so the entries found in it stay
  // valid and later calls cost nothing.
  static const Catalogue builtIn = Catalogue::BuiltIn();
  return builtIn;
}

}  // namespace

bool CatalogueInEnglish() { return language::Shown() == language::Language::English; }

QString ShownQuantityName(const QuantityEntry& quantity) {
  return EnglishOr(EnglishQuantityName(quantity.name), quantity.name);
}

QString ShownMeasureName(const QuantityEntry& quantity, const MeasureEntry& measure) {
  return EnglishOr(EnglishMeasureName(quantity.name, measure.name), measure.name);
}

QString ShownMeasureDescription(const QuantityEntry& quantity, const MeasureEntry& measure) {
  if (!CatalogueInEnglish()) return Q(measure.description);
  // The built-in twin is looked up by quantity and measure name. If either is missing, m is null
  // and the user's description is shown.
  const QuantityEntry* q = BuiltIn().FindQuantity(quantity.name);
  const MeasureEntry* m = q != nullptr ? Catalogue::FindMeasure(*q, measure.name) : nullptr;
  // A single changed character makes the descriptions differ, and the English text, which would no
  // longer match, is not used.
  if (m == nullptr || m->description != measure.description) return Q(measure.description);
  return EnglishOr(EnglishMeasureDescription(quantity.name, measure.name), measure.description);
}

QString ShownSystemName(const SystemEntry& system) {
  return EnglishOr(EnglishSystemName(system.name), system.name);
}

QString ShownSystemDescription(const SystemEntry& system) {
  return EnglishOr(EnglishSystemDescription(system.name), system.description);
}

QString ShownSummary(const QuantityEntry& quantity, const MeasureEntry& measure) {
  if (!CatalogueInEnglish()) return Q(SearchSummary(quantity, measure));
  QString s = ShownMeasureName(quantity, measure);
  // A single space, not an empty string, marks a missing symbol in these fields.
  if (measure.intlAbbreviation != " ")
    s += QStringLiteral(" [") + Q(measure.intlAbbreviation) + QLatin1Char(']');
  // Only a linear measure can be written as a plain factor times the SI unit, so for other forms
  // the line ends after the name and symbol.
  if (measure.form == MeasureForm::Linear && quantity.siUnit != " ") {
    // The SI unit by its international symbol, else its English name: the
    // measure the factors are given in (factor 1, no offset).
    QString unit = Q(quantity.siUnit);
    // Looks for the measure that is the unit itself. For a measure "km" of factor 1000 beside one
    // "m" of factor 1 and offset 0, the line reads name [km] = 1000 m, with the number as
    // FormatFactor4 writes it. If none is found, the catalogue's siUnit stays.
    for (const MeasureEntry& m : quantity.measures) {
      if (m.form == MeasureForm::Linear && m.factor == 1.0 && m.offset == 0.0) {
        unit = m.intlAbbreviation != " " ? Q(m.intlAbbreviation) : ShownMeasureName(quantity, m);
        break;
      }
    }
    s += QStringLiteral(" = ") + Q(FormatFactor4(measure.factor)) + QLatin1Char(' ') + unit;
  }
  return s + QLatin1Char('\n');
}

// Messages are put together from known lines and variable ones such as file names, so each line is
// looked up alone. translate returns its source when it has no translation, which lets a file name
// pass through unchanged.
std::string ShownConfigurationMessage(const std::string& message) {
  QStringList lines = Q(message).split(QLatin1Char('\n'));
  for (QString& line : lines) {
    // Held in a variable because translate takes a bare pointer into these bytes.
    const QByteArray source = line.toUtf8();
    line = QCoreApplication::translate("measure::Configurations", source.constData());
  }
  return lines.join(QLatin1Char('\n')).toStdString();
}

QString ShownPrefixLabel(int prefix) {
  // Out of range gives an empty label, and this check also guards the index into Prefixes() below.
  if (prefix < 0 || prefix >= kPrefixCount) return {};
  if (CatalogueInEnglish()) return Q(InternationalPrefixLabel(prefix));
  return Q(Prefixes()[static_cast<std::size_t>(prefix)].label);
}

}  // namespace measure
