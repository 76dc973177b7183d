// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own texts in Russian: the standard buttons of message boxes, button
// boxes and file dialogs read Russian whichever of Qt's translation files
// are installed. Qt's translation is used where it is found; our own texts
// stand in for the standard buttons where it is not.
#pragma once

#include <QString>
#include <memory>

class QTranslator;

namespace russian {

class RussianQtTexts {
 public:
  // Installs the texts into the running application; the folder is where
  // Qt's translation files are looked for.
  explicit RussianQtTexts(const QString& qtTranslations = DefaultFolder());
  ~RussianQtTexts();
  RussianQtTexts(const RussianQtTexts&) = delete;
  RussianQtTexts& operator=(const RussianQtTexts&) = delete;

  // Whether Qt's own Russian translation was found and installed.
  bool QtTranslationFound() const { return qt_ != nullptr; }

  static QString DefaultFolder();

 private:
  std::unique_ptr<QTranslator> own_;
  std::unique_ptr<QTranslator> qt_;
};

}  // namespace russian
