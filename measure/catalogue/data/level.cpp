// SPDX-License-Identifier: GPL-3.0-or-later
// Measures of the quantity "Уровень", in display order.
#include "catalogue/builtin_data.h"

namespace measure::data {

// Every measure is a level scale; the factor holds its LevelType's code, as
// measure-cli lists it, not a scale factor.
// name, abbreviation, intlName, intlAbbreviation, systems, factor, offset, prefixable, description, form,
// levelType
constexpr MeasureRow kLevel[] = {
    {"Вольт (R=600 ом)", "В", " ", "V", "O", 4.0, 0.0, 0,
     "Напряжение на нагрузке 600 Ом. 0.775 В на 600 Ом соответствует мощности 1 мВт (0 дБм).",
     MeasureForm::Level, LevelType::Volts600},
    {"Вольт (R=135 ом)", "В", " ", "V", "O", 5.0, 0.0, 0,
     "Напряжение на нагрузке 135 Ом. 0.367 В на 135 Ом соответствует мощности 1 мВт (0 дБм).",
     MeasureForm::Level, LevelType::Volts135},
    {"Вольт (R=100 ом)", "В", " ", "V", "O", 6.0, 0.0, 0,
     "Напряжение на нагрузке 100 Ом. 0.316 В на 100 Ом соответствует мощности 1 мВт (0 дБм).",
     MeasureForm::Level, LevelType::Volts100},
    {"децибелл", "дБ", "decibell", "dB", "O", 0.0, 0.0, 0,
     "Децибел: десять десятичных логарифмов отношения мощности к нулевому уровню. "
     "Нулевой уровень задается в мВт (1 мВт дает дБм). 10 дБ = 1.1513 Нп.",
     MeasureForm::Level, LevelType::Decibel},
    {"мощность (раз, мВт)", " ", " ", " ", "O", 3.0, 0.0, 0,
     "Отношение мощностей (раз) или мощность в милливаттах.", MeasureForm::Level, LevelType::PowerRatio},
    {"напряжение, ток (раз)", " ", " ", " ", "O", 2.0, 0.0, 0,
     "Отношение напряжений или токов (раз); отношение мощностей равно его квадрату.", MeasureForm::Level,
     LevelType::AmplitudeRatio},
    {"непер", "Нп", "neper", "Np", "O", 1.0, 0.0, 0,
     "Непер: натуральный логарифм отношения напряжений (половина натурального логарифма "
     "отношения мощностей). 1 Нп = 8.686 дБ.",
     MeasureForm::Level, LevelType::Neper},
    MEASURE_END_ROW,
};
MEASURE_CHECK_ROWS(kLevel, Level);

}  // namespace measure::data
