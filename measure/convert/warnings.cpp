// SPDX-License-Identifier: GPL-3.0-or-later
#include "convert/warnings.h"

#include <array>

namespace measure {

// Holds the wording shown for each warning code, in Russian here and in English in the second
// function. Both lookups use the enum's integer value as the row number of an eight-row table, so
// the rows must keep the order of WarningCode, and a new code needs a row in both tables and a
// higher bound in both index checks. The tables are function-local statics, so the returned
// references stay valid after the call.
const WarningInfo& DescribeWarning(WarningCode code) {
  static const std::array<WarningInfo, 8> kInfo{{
      {"", "", 0, ""},
      {"Предупреждение", "Предупреждение!", 140,
       "Максимально возможная скорость в природе - скорость света:\n\n 299792458 м/с"},
      {"Предупреждение", "Предупреждение!", 138,
       "Абсолютный нуль температуры -\n\t 0 K\n\t−273.15 °C\n\t−459.67 °F"},
      {"Ошибка", "Ошибка!", 141, "Логарифм нуля или отрицательного числа?!\n Вероятно Вы ошиблись..."},
      {"Ошибка", "Ошибка!", 142,
       "Минут и секунд не бывает больше 60! формат ввода:\n\nxxx.(минуты)(секунды)(доли секунд)"},
      {"Ошибка", "Ошибка!", 158,
       "Неверно введены дюймы!\n\nИспользуйте формат ввода:\n(футы).(дюймы).\n Например, 1.01 означает 1 фут "
       "и 1 "
       "дюйм"},
      {"Ошибка", "Ошибка!", 157,
       "Неверно введены унции!\n\nИспользуйте формат ввода:\n(фунты).(унции).\n Например, 1.01 означает 1 "
       "фунт и 1 "
       "унцию"},
      {"Ошибка", "Ошибка!", 165, "Результат слишком велик для числа"},
  }};
  // A value outside 0 to 7, which a cast could produce, falls back to row 0 with its empty texts
  // and icon 0.
  const int i = static_cast<int>(code);
  return kInfo[i >= 0 && i < 8 ? static_cast<size_t>(i) : 0];
}

const WarningInfo& DescribeWarningInEnglish(WarningCode code) {
  // The icon numbers repeat those of the Russian table row by row. They do not rise with the code:
  // row 5 has 158 and row 6 has 157.
  static const std::array<WarningInfo, 8> kInfo{{
      {"", "", 0, ""},
      {"Warning", "Warning!", 140, "The greatest speed in nature is the speed of light:\n\n 299792458 m/s"},
      {"Warning", "Warning!", 138, "Absolute zero of temperature is\n\t 0 K\n\t−273.15 °C\n\t−459.67 °F"},
      {"Error", "Error!", 141, "The logarithm of zero or of a negative number?!\n Probably a mistake..."},
      {"Error", "Error!", 142,
       "Minutes and seconds are never 60 or more! Input form:\n\nxxx.(minutes)(seconds)(fractions of a "
       "second)"},
      {"Error", "Error!", 158,
       "Wrong inches!\n\nUse the input form:\n(feet).(inches).\n For example, 1.01 means 1 foot and 1 inch"},
      {"Error", "Error!", 157,
       "Wrong ounces!\n\nUse the input form:\n(pounds).(ounces).\n For example, 1.01 means 1 pound and 1 "
       "ounce"},
      {"Error", "Error!", 165, "The result is too large for a number"},
  }};
  const int i = static_cast<int>(code);
  return kInfo[i >= 0 && i < 8 ? static_cast<size_t>(i) : 0];
}

}  // namespace measure
