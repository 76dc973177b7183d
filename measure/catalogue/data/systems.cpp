// SPDX-License-Identifier: GPL-3.0-or-later
// The systems of measures, in the order of the category list.
#include "catalogue/builtin_data.h"

namespace measure::data {

// Descriptions of the six systems that have one.
extern const char kDescriptionA[];
extern const char kDescriptionF[];
extern const char kDescriptionM[];
extern const char kDescriptionR[];
extern const char kDescriptionS[];
extern const char kDescriptionU[];

// name, letter, description
const SystemRow kSystems[] = {
    {"США", "A", kDescriptionA},
    {"Куба", "B", ""},
    {"Китай", "C", ""},
    {"Япония", "D", ""},
    {"Франция", "F", kDescriptionF},
    {"Аргентина", "G", ""},
    {"Египет", "H", ""},
    {"Бельгия", "I", ""},
    {"Германия", "J", ""},
    {"Константы", "K", ""},
    {"Индия", "L", ""},
    {"Тройская система", "E", ""},
    {"Аптекарская система", "M", kDescriptionM},
    {"Прочие", "N", ""},
    {"Общепринятые", "O", ""},
    {"Гонконг", "P", ""},
    {"Голландия", "Q", ""},
    {"Россия", "R", kDescriptionR},
    {"СИ", "S", kDescriptionS},
    {"Типография", "T", ""},
    {"Великобритания", "U", kDescriptionU},
    {"Древние", "V", ""},
    {"Дания", "W", ""},
    {"Норвегия", "X", ""},
    {"Испания", "Y", ""},
    {"Бразилия", "Z", ""},
    {"NULL", "NULL", ""},
};

}  // namespace measure::data
