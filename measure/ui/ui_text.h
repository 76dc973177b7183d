// SPDX-License-Identifier: GPL-3.0-or-later
// The windows' own texts in the session's language, for the code that
// hands texts on as std::string (the prompts, the menus' placeholders).
// lupdate reads UiText as it reads QCoreApplication::translate
// (-tr-function-alias translate+=UiText).
#pragma once

#include <QCoreApplication>
#include <string>

namespace measure::ui {

inline std::string UiText(const char* context, const char* source) {
  return QCoreApplication::translate(context, source).toStdString();
}

}  // namespace measure::ui
