// SPDX-License-Identifier: GPL-3.0-or-later
// The tests' catalogue builder: measure and quantity records, and a small
// catalogue whose texts do not depend on the built-in data.
#pragma once

#include <vector>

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

// A measure of system O, as the engine's tests need it: its factor, offset
// and prefix flag.
inline MeasureEntry Row(const char* name, double factor, double offset = 0.0, int prefixable = 0) {
  MeasureEntry m;
  m.name = name;
  m.systems = "O";
  m.factor = factor;
  m.offset = offset;
  m.prefixable = prefixable;
  return m;
}

// A packed-form measure of system O as the built-in tables hold it: factor
// 0, and the offset -1 or -2 that marks the feet and the pounds form.
inline MeasureEntry Packed(const char* name, MeasureForm form) {
  const double offset = form == MeasureForm::FeetInches     ? -1.0
                        : form == MeasureForm::PoundsOunces ? -2.0
                                                            : 0.0;
  MeasureEntry m = Row(name, 0.0, offset);
  m.form = form;
  return m;
}

// A level scale of system O as the built-in tables hold it: its type's code
// as the factor.
inline MeasureEntry LevelScale(const char* name, LevelType type) {
  MeasureEntry m = Row(name, static_cast<double>(static_cast<int>(type)));
  m.form = MeasureForm::Level;
  m.levelType = type;
  return m;
}

inline QuantityEntry Quantity(const char* name, std::vector<MeasureEntry> measures,
                              const char* kind = "simple", const char* siUnit = " ") {
  QuantityEntry q;
  q.name = name;
  q.kindText = kind;
  q.kind = KindFromText(kind);
  q.siUnit = siUnit;
  q.measures = std::move(measures);
  return q;
}

// Systems A США, O Общепринятые, S СИ, U Великобритания; США and СИ have a description.
inline Catalogue SmallCatalogue() {
  Catalogue c;
  c.systems = {
      SystemEntry{"США", 'A', "Американская система мер."},
      SystemEntry{"Общепринятые", 'O', ""},
      SystemEntry{"СИ", 'S', "Система была введена в октябре 1960 г."},
      SystemEntry{"Великобритания", 'U', ""},
  };
  c.quantities.push_back(
      Quantity("Вес",
               {
                   Measure("фунт", "lb", "pound", "lb", "UA", 0.45359237),
                   Measure("килограмм", "кг", "kilogram", "kg", "S", 1.0, "Масса эталона."),
                   Measure("грамм", "г", "gram", "g", "SO", 0.001),
                   Measure("карат", " ", "Carat", "ct", "O", 0.0002),
               },
               "simple", "кг"));
  c.quantities.push_back(Quantity("Длина",
                                  {
                                      Measure("фут", "фут", "foot", "ft", "UA", 0.3048),
                                      Measure("метр", "м", "metre", "m", "S", 1.0),
                                      Measure("ёрд", " ", "Yard", "Yd", "U", 0.9144),
                                      Measure("аршин", " ", " ", " ", "O", 0.7112),
                                  },
                                  "simple", "м"));
  c.quantities.push_back(Quantity("Давление",
                                  {
                                      Measure("паскаль", "Па", "pascal", "Pa", "S", 1.0),
                                      Measure("атмосфера", "атм", "atmosphere", "atm", "O", 101325.0),
                                  },
                                  "simple", "Па"));
  c.RecomputeSiIndexes();
  return c;
}

}  // namespace measure::test
