// SPDX-License-Identifier: GPL-3.0-or-later
// English names and descriptions of the systems of measures, keyed by their
// Russian names. The twenty systems that carry no Russian description get a
// short English one, so that the information window never shows an empty page.
#include "catalogue/english_data.h"

namespace measure::data {

extern const char kEnglishDescriptionA[];
extern const char kEnglishDescriptionF[];
extern const char kEnglishDescriptionM[];
extern const char kEnglishDescriptionR[];
extern const char kEnglishDescriptionS[];
extern const char kEnglishDescriptionU[];

// Russian name (the key), English name, English description
const EnglishRow kSystemsEnglish[] = {
    {"США", "USA", kEnglishDescriptionA},
    {"Куба", "Cuba", "Measures of Cuba, most of them of Spanish (Castilian) origin."},
    {"Китай", "China", "Traditional measures of China."},
    {"Япония", "Japan", "Traditional measures of Japan (the shakkanho system)."},
    {"Франция", "France", kEnglishDescriptionF},
    {"Аргентина", "Argentina", "Measures of Argentina, most of them of Spanish (Castilian) origin."},
    {"Египет", "Egypt", "Traditional measures of Egypt."},
    {"Бельгия", "Belgium", "Old measures of Belgium."},
    {"Германия", "Germany", "Old measures of the German states before the metric system."},
    {"Константы", "Constants",
     "Physical constants used as measures: the speed of light and the atomic mass unit."},
    {"Индия", "India", "Traditional measures of India."},
    {"Тройская система", "Troy system",
     "Troy weight, used for precious metals and gems: 1 troy pound = 12 troy ounces = 240 pennyweights "
     "= 5760 grains."},
    {"Аптекарская система", "Apothecaries' system", kEnglishDescriptionM},
    {"Прочие", "Other", "Measures of other countries and peoples."},
    {"Общепринятые", "Common", "Measures in general use that belong to no one country or system."},
    {"Гонконг", "Hong Kong", "Traditional measures of Hong Kong."},
    {"Голландия", "Holland", "Old measures of the Netherlands."},
    {"Россия", "Russia", kEnglishDescriptionR},
    {"СИ", "SI", kEnglishDescriptionS},
    {"Типография", "Typography",
     "Typographic measures: the point and the traditional sizes of type (nonpareil, petit, cicero ...)."},
    {"Великобритания", "Great Britain", kEnglishDescriptionU},
    {"Древние", "Ancient",
     "Measures of the ancient world: Egypt, Babylon and Assyria, Greece, Rome, Byzantium."},
    {"Дания", "Denmark", "Old measures of Denmark."},
    {"Норвегия", "Norway", "Old measures of Norway."},
    {"Испания", "Spain", "Old Spanish (Castilian) measures."},
    {"Бразилия", "Brazil", "Old measures of Brazil, most of them of Portuguese origin."},
    ENGLISH_END_ROW,
};

}  // namespace measure::data
