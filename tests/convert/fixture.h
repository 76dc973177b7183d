// SPDX-License-Identifier: GPL-3.0-or-later
// Quantities with the values of the built-in rows, so that the engine's
// tests do not depend on the whole data set.
#pragma once

#include <numbers>

#include "catalogue/catalogue.h"
#include "convert/convert.h"
#include "test_catalogue.h"

namespace measure::test {

// Holds small tables of quantities and builds the conversion contexts that go with them. Rows with
// a factor relate a measure to a common base, packed rows name a composite scale such as feet and
// inches, and level rows carry only a level type. Context takes one of these quantities and two
// row names and looks both up. The context keeps a pointer to the quantity, so the fixture must
// outlive it.
struct EngineFixture {
  QuantityEntry length = Quantity(
      "Длина",
      {Row("метр", 1, 0, 1), Row("фут", 0.3048), Packed("фут, дюйм. (шкала)", MeasureForm::FeetInches)},
      "simple");
  QuantityEntry weight = Quantity("Вес",
                                  {Row("килограмм", 1), Row("грамм", 0.001, 0, 1), Row("фунт", 0.45359237),
                                   Packed("фунт, унция. (шкала)", MeasureForm::PoundsOunces)},
                                  "simple");
  QuantityEntry volume = Quantity("Объем", {Row("метр куб.", 1, 0, 1), Row("литр", 0.001)}, "volume");
  QuantityEntry area = Quantity("Площадь", {Row("метр кв.", 1, 0, 1), Row("ар", 100)}, "area");
  QuantityEntry speed =
      Quantity("Скорость", {Row("метр/с", 1, 0, 1), Row("скорость света", 299792458)}, "speed");
  QuantityEntry time = Quantity("Время",
                                {Row("секунда", 1), Row("минута", 60), Row("час", 3600),
                                 Packed("час, минута, секунда. (шкала)", MeasureForm::Hours)},
                                "time");
  QuantityEntry angle = Quantity("Угол",
                                 {Row("радиан", 1), Row("градус", std::numbers::pi / 180),
                                  Packed("градус, минута, секунда. (шкала)", MeasureForm::Degrees)},
                                 "angle");
  // The third argument is the row's zero point in kelvins. For Фаренгейт it is 273.15 - 17.778 =
  // 255.372, so 32 degrees give 32 * 0.5556 + 255.372 = 273.15; for Реомюр, 80 degrees give 80 *
  // 1.25 + 273.15 = 373.15.
  QuantityEntry temperature =
      Quantity("Температура",
               {Row("Кельвин", 1), Row("Цельсий", 1, 273.15),
                Row("Фаренгейт", 0.5555555555555556, 273.15 - 32.0 * 5.0 / 9.0), Row("Реомюр", 1.25, 273.15)},
               "temperature");
  QuantityEntry level =
      Quantity("Уровень",
               {LevelScale("децибелл", LevelType::Decibel), LevelScale("непер", LevelType::Neper),
                LevelScale("напряжение, ток (раз)", LevelType::AmplitudeRatio),
                LevelScale("мощность (раз, мВт)", LevelType::PowerRatio),
                LevelScale("Вольт (R=600 ом)", LevelType::Volts600)},
               "level");
  // Neither factor is 1, so leaving one out of a calculation shows in the result: 3 a are 6 base
  // units, which are 2 b.
  QuantityEntry odd = Quantity("Странная", {Row("a", 2), Row("b", 3)}, "linear");

  // A context converting downwards from `from` to `to`, prefixes off.
  static ConversionContext Context(const QuantityEntry& q, const char* from, const char* to) {
    ConversionContext c;
    c.quantity = &q;
    c.upperMeasure = from;
    c.lowerMeasure = to;
    const MeasureEntry* a = Catalogue::FindMeasure(q, from);
    const MeasureEntry* b = Catalogue::FindMeasure(q, to);
    // A name the quantity lacks gives a null entry and so a false flag, while the context still
    // carries that name.
    c.upperPrefixable = a != nullptr && a->prefixable != 0;
    c.lowerPrefixable = b != nullptr && b->prefixable != 0;
    c.autoPrefix = false;
    return c;
  }
};

}  // namespace measure::test
