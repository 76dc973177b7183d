// SPDX-License-Identifier: GPL-3.0-or-later
// A small catalogue for the dialog tests: its texts do not depend on the
// built-in data, which is still being filled.
#pragma once

#include "catalogue/catalogue.h"

namespace measure::test {

inline MeasureEntry Measure(const char* name, const char* abbr, const char* intlName, const char* intlAbbr,
                            const char* systems, double factor, const char* description = " ") {
  MeasureEntry m;
  m.name = name;
  m.abbreviation = abbr;
  m.intlName = intlName;
  m.intlAbbreviation = intlAbbr;
  m.systems = systems;
  m.factor = factor;
  m.description = description;
  return m;
}

inline QuantityEntry Quantity(const char* name, const char* siUnit, std::vector<MeasureEntry> measures) {
  QuantityEntry q;
  q.name = name;
  q.kindText = "simple";
  q.kind = ConversionKind::Simple;
  q.siUnit = siUnit;
  q.measures = std::move(measures);
  return q;
}

// Systems A США, O Общепринятые, S СИ, U Великобритания; США and СИ have a description.
inline Catalogue SmallCatalogue() {
  Catalogue c;
  c.systems = {
      SystemEntry{"США", 'A', true, true, "Американская система мер."},
      SystemEntry{"Общепринятые", 'O', true, true, ""},
      SystemEntry{"СИ", 'S', true, true, "Система была введена в октябре 1960 г."},
      SystemEntry{"Великобритания", 'U', true, true, ""},
  };
  c.quantities.push_back(
      Quantity("Вес", "кг",
               {
                   Measure("фунт", "lb", "pound", "lb", "UA", 0.45359237),
                   Measure("килограмм", "кг", "kilogram", "kg", "S", 1.0, "Масса эталона."),
                   Measure("грамм", "г", "gram", "g", "SO", 0.001),
                   Measure("карат", " ", "Carat", "ct", "O", 0.0002),
               }));
  c.quantities.push_back(Quantity("Длина", "м",
                                  {
                                      Measure("фут", "фут", "foot", "ft", "UA", 0.3048),
                                      Measure("метр", "м", "metre", "m", "S", 1.0),
                                      Measure("ёрд", " ", "Yard", "Yd", "U", 0.9144),
                                      Measure("аршин", " ", " ", " ", "O", 0.7112),
                                  }));
  c.quantities.push_back(Quantity("Давление", "Па",
                                  {
                                      Measure("паскаль", "Па", "pascal", "Pa", "S", 1.0),
                                      Measure("атмосфера", "атм", "atmosphere", "atm", "O", 101325.0),
                                  }));
  c.RecomputeSiIndexes();
  return c;
}

}  // namespace measure::test
