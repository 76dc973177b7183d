// SPDX-License-Identifier: GPL-3.0-or-later
// English names and descriptions of the quantities, keyed by their Russian
// names, with the English tables of their measures.
#include "catalogue/english_data.h"

namespace measure::data {

// Russian name (the key), English name, English description, measures
const EnglishQuantityRow kQuantitiesEnglish[] = {
    {"Угол", "Angle", "Plane angle. SI unit: the radian; the degree and the grad are in common use.",
     kAngleEnglish},
    {"Длина", "Length",
     "Length and distance, from typographic points to leagues, with the historic measures of many "
     "countries. SI unit: the metre.",
     kLengthEnglish},
    {"Сила", "Force", "Force. SI unit: the newton.", kForceEnglish},
    {"Скорость", "Speed", "Speed. SI unit: the metre per second.", kSpeedEnglish},
    {"Мощность", "Power", "Power: energy per unit of time. SI unit: the watt.", kPowerEnglish},
    {"Давление", "Pressure", "Pressure and mechanical stress. SI unit: the pascal.", kPressureEnglish},
    {"Вес", "Mass",
     "Mass (weight), with the historic, apothecaries' and troy weights of many countries. SI unit: "
     "the kilogram.",
     kWeightEnglish},
    {"Объем", "Volume",
     "Volume and capacity, with the historic liquid and dry measures of many countries. SI unit: the "
     "cubic metre.",
     kVolumeEnglish},
    {"Площадь", "Area", "Area, with the historic land measures of many countries. SI unit: the square metre.",
     kAreaEnglish},
    {"Энергия", "Energy", "Energy, work and quantity of heat. SI unit: the joule.", kEnergyEnglish},
    {"Время", "Time", "Time. SI unit: the second.", kTimeEnglish},
    {"Температура", "Temperature",
     "Temperature on the thermodynamic and the customary scales. SI unit: the kelvin.", kTemperatureEnglish},
    {"Уровень", "Level",
     "Levels of signals: logarithmic units (decibel, neper), ratios, and voltages across standard "
     "loads.",
     kLevelEnglish},
    {"Количество", "Count", "Counts of pieces: the dozen, the gross and the counts of paper.", kCountEnglish},
    {"Информация", "Information", "Amount of information: bits and bytes (binary multiples).",
     kInformationEnglish},
    {"Ускорение", "Acceleration", "Acceleration. SI unit: the metre per second squared.",
     kAccelerationEnglish},
    {"Освещенность", "Illuminance", "Illuminance. SI unit: the lux.", kIlluminanceEnglish},
    {"Яркость", "Luminance", "Luminance. SI unit: the candela per square metre.", kLuminanceEnglish},
    {"Радиоактивность", "Radioactivity", "Activity of a radioactive source. SI unit: the becquerel.",
     kRadioactivityEnglish},
    {"Доза излучения", "Radiation dose",
     "Absorbed, equivalent and exposure doses of ionizing radiation. SI unit of absorbed dose: the "
     "gray.",
     kDoseEnglish},
    {"Вязкоcть динам.", "Dynamic viscosity", "Dynamic viscosity. SI unit: the pascal-second.",
     kDynamicViscosityEnglish},
    {"Вязкоcть кинем.", "Kinematic viscosity", "Kinematic viscosity. SI unit: the square metre per second.",
     kKinematicViscosityEnglish},
    {nullptr, nullptr, nullptr, nullptr},
};

}  // namespace measure::data
