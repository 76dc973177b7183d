// SPDX-License-Identifier: GPL-3.0-or-later
#include "russian_qt_texts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <string_view>

namespace russian {

namespace {

struct Text {
  std::string_view source;
  const char* russian;
};

// The texts of the standard buttons, as Qt asks for them.
constexpr Text kButtons[] = {
    {"OK", "OK"},
    {"Cancel", "Отмена"},
    {"&Yes", "&Да"},
    {"&No", "&Нет"},
    {"Yes to &All", "Да для &всех"},
    {"N&o to All", "Н&ет для всех"},
    {"Close", "Закрыть"},
    {"Open", "Открыть"},
    {"Save", "Сохранить"},
    {"Save All", "Сохранить все"},
    {"Apply", "Применить"},
    {"Reset", "Сбросить"},
    {"Restore Defaults", "По умолчанию"},
    {"Help", "Справка"},
    {"Abort", "Прервать"},
    {"Retry", "Повторить"},
    {"Ignore", "Пропустить"},
    {"Discard", "Отклонить"},
    {"&Open", "&Открыть"},
    {"&Save", "&Сохранить"},
    {"&Choose", "&Выбрать"},
    {"Show Details...", "Показать подробности..."},
    {"Hide Details...", "Скрыть подробности..."},
};

// Answers only for the contexts of the standard buttons; everything else
// falls through to the next translator, or stays as Qt wrote it.
class StandardButtons : public QTranslator {
 public:
  QString translate(const char* context, const char* sourceText, const char* /*disambiguation*/,
                    int /*n*/) const override {
    if (!context || !sourceText) return {};
    const std::string_view where(context);
    if (where != "QPlatformTheme" && where != "QDialogButtonBox" && where != "QMessageBox" &&
        where != "QFileDialog")
      return {};
    for (const Text& t : kButtons) {
      if (t.source == sourceText) return QString::fromUtf8(t.russian);
    }
    return {};
  }
  bool isEmpty() const override { return false; }
};

}  // namespace

QString RussianQtTexts::DefaultFolder() { return QLibraryInfo::path(QLibraryInfo::TranslationsPath); }

RussianQtTexts::RussianQtTexts(const QString& qtTranslations) : own_(std::make_unique<StandardButtons>()) {
  // The translator installed last is asked first: Qt's own, when it is
  // there, then ours.
  QCoreApplication::installTranslator(own_.get());
  auto qt = std::make_unique<QTranslator>();
  if (qt->load(QLocale(QLocale::Russian), QStringLiteral("qtbase"), QStringLiteral("_"), qtTranslations)) {
    QCoreApplication::installTranslator(qt.get());
    qt_ = std::move(qt);
  }
}

RussianQtTexts::~RussianQtTexts() {
  if (qt_) QCoreApplication::removeTranslator(qt_.get());
  QCoreApplication::removeTranslator(own_.get());
}

}  // namespace russian
