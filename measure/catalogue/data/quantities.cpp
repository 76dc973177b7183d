// SPDX-License-Identifier: GPL-3.0-or-later
// The quantity table, in the order of the quantity list.
#include "catalogue/builtin_data.h"

namespace measure::data {

// name, measures, kind, siUnit, sel1, sel2
const QuantityRow kQuantities[] = {
    {"Угол", kAngle, "angle", "радиан", 1, 2},
    {"Длина", kLength, "simple", "м", 0, 56},
    {"Сила", kForce, "simple", "н", 0, 4},
    {"Скорость", kSpeed, "speed", "м/c", 11, 0},  // the "c" is Latin, as it always was
    {"Мощность", kPower, "simple", "Вт", 5, 2},
    {"Давление", kPressure, "simple", "Па", 0, 8},
    {"Вес", kWeight, "simple", "кг", 0, 16},
    {"Объем", kVolume, "volume", "куб. м", 6, 52},
    {"Площадь", kArea, "area", "кв. м", 0, 17},
    {"Энергия", kEnergy, "simple", "Дж", 0, 5},
    {"Время", kTime, "time", "с", 2, 3},
    {"Температура", kTemperature, "temperature", " ", 1, 2},
    {"Уровень", kLevel, "level", " ", 0, 1},
    {"Количество", kCount, "simple", "шт", 0, 3},
    {"Информация", kInformation, "simple", "бит", 0, 3},
    {"Ускорение", kAcceleration, "simple", "м/с^2", 4, 1},
    {"Освещенность", kIlluminance, "simple", "лк", 3, 0},
    {"Яркость", kLuminance, "simple", "кд/м^2", 0, 1},
    {"Радиоактивность", kRadioactivity, "simple", "кюри", 0, 1},
    {"Доза излучения", kDose, "simple", "Гр", 0, 1},
    {"Вязкоcть динам.", kDynamicViscosity, "simple", "Па*с", 0, 1},  // Latin "c" in "Вязкоcть"
    {"Вязкоcть кинем.", kKinematicViscosity, "area", "м^2/с", 0, 1},
    {"NULL", nullptr, "", "", 0, 0},
};

}  // namespace measure::data
