// SPDX-License-Identifier: GPL-3.0-or-later
// A small catalogue with the values of the built-in rows, so that the engine's
// tests do not depend on the whole data set.
#pragma once

#include <numbers>

#include "catalogue/catalogue.h"
#include "convert/convert.h"

namespace measure::testing {

// Builds measures and quantities by hand and joins them into contexts for tests of the conversion
// engine. Row makes one measure, Quantity groups several under a kind, and EngineFixture holds a
// set of them as members, so each instance has its own. Context picks a quantity and two measure
// names; the result points to that quantity, so the fixture must outlive it.
inline MeasureEntry Row(const char* name, double factor, double offset = 0.0, int prefixable = 0) {
  MeasureEntry m;
  m.name = name;
  m.systems = "O";
  m.factor = factor;
  m.offset = offset;
  m.prefixable = prefixable;
  return m;
}

// The kind is derived from the text, which keeps kind and kindText in step.
inline QuantityEntry Quantity(const char* name, const char* kind, std::vector<MeasureEntry> measures) {
  QuantityEntry q;
  q.name = name;
  q.kindText = kind;
  q.kind = KindFromText(kind);
  q.measures = std::move(measures);
  return q;
}

struct EngineFixture {
  QuantityEntry length = Quantity(
      "Длина", "simple", {Row("метр", 1, 0, 1), Row("фут", 0.3048), Row("фут, дюйм. (шкала)", 0, -1)});
  QuantityEntry weight = Quantity("Вес", "simple",
                                  {Row("килограмм", 1), Row("грамм", 0.001, 0, 1), Row("фунт", 0.45359237),
                                   Row("фунт, унция. (шкала)", 0, -2)});
  QuantityEntry volume = Quantity("Объем", "volume", {Row("метр куб.", 1, 0, 1), Row("литр", 0.001)});
  QuantityEntry area = Quantity("Площадь", "area", {Row("метр кв.", 1, 0, 1), Row("ар", 100)});
  QuantityEntry speed =
      Quantity("Скорость", "speed", {Row("метр/с", 1, 0, 1), Row("скорость света", 299792458)});
  QuantityEntry time = Quantity(
      "Время", "time",
      {Row("секунда", 1), Row("минута", 60), Row("час", 3600), Row("час, минута, секунда. (шкала)", 0)});
  QuantityEntry angle = Quantity(
      "Угол", "angle",
      {Row("радиан", 1), Row("градус", std::numbers::pi / 180), Row("градус, минута, секунда. (шкала)", 0)});
  // Offsets are in kelvins and added after the factor: 32 Фаренгейт give 17.78 + 255.37 = 273.15.
  QuantityEntry temperature = Quantity(
      "Температура", "temperature",
      {Row("Кельвин", 1), Row("Цельсий", 1, 273.15),
       Row("Фаренгейт", 0.5555555555555556, 273.15 - 32.0 * 5.0 / 9.0), Row("Реомюр", 1.25, 273.15)});
  // The factors of a level are types, not multipliers, so 0 does not mark a packed form here.
  QuantityEntry level = Quantity("Уровень", "level",
                                 {Row("децибелл", 0), Row("непер", 1), Row("напряжение, ток (раз)", 2),
                                  Row("мощность (раз, мВт)", 3), Row("Вольт (R=600 ом)", 4)});
  QuantityEntry odd = Quantity("Странная", "linear", {Row("a", 2), Row("b", 3)});

  // A context converting downwards from `from` to `to`, prefixes off.
  static ConversionContext Context(const QuantityEntry& q, const char* from, const char* to) {
    // The direction is not set below; converting downwards rests on the default of
    // ConversionContext.
    ConversionContext c;
    c.quantity = &q;
    c.upperMeasure = from;
    c.lowerMeasure = to;
    const MeasureEntry* a = Catalogue::FindMeasure(q, from);
    const MeasureEntry* b = Catalogue::FindMeasure(q, to);
    // A name missing from the quantity still goes into the context, only without prefixes.
    c.upperPrefixable = a != nullptr && a->prefixable != 0;
    c.lowerPrefixable = b != nullptr && b->prefixable != 0;
    c.autoPrefix = false;
    return c;
  }
};

}  // namespace measure::testing
