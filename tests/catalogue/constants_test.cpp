// SPDX-License-Identifier: GPL-3.0-or-later
// Measures that stand on a physical or conventional constant: each factor is
// derived here from the constant's definition (SI 2019, CODATA 2018, IAU), and
// the measure's description names the value it uses.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "catalogue/catalogue.h"

namespace measure {
namespace {

// Exact by the SI of 2019.
constexpr double kElementaryCharge = 1.602176634e-19;  // C
constexpr double kSpeedOfLight = 299792458.0;          // m/s
// CODATA 2018.
constexpr double kAtomicMassUnit = 1.66053906660e-27;  // kg
constexpr double kCuXUnit = 1.00207697e-13;            // m
// IAU: the astronomical unit (2012), the Julian year, the parsec (2015).
constexpr double kAstronomicalUnit = 149597870700.0;  // m
constexpr double kJulianYear = 365.25 * 86400;        // s
// Conventional values fixed by the CGPM and the international yard and pound.
constexpr double kStandardGravity = 9.80665;      // m/s^2 (1901)
constexpr double kStandardAtmosphere = 101325.0;  // Pa (1954)
constexpr double kMercuryDensity = 13595.1;       // kg/m^3, of the conventional mmHg
constexpr double kPound = 0.45359237;             // kg
constexpr double kFoot = 0.3048;                  // m
constexpr double kInch = 0.0254;                  // m
constexpr double kCalorieIT = 4.1868;             // J
constexpr double kCalorieTh = 4.184;              // J

struct ConstantCase {
  const char* quantity;
  const char* measure;
  double factor;          // in the quantity's base unit
  const char* described;  // text the description carries; nullptr: not checked
};

const ConstantCase kCases[] = {
    {"Энергия", "электрон-вольт", kElementaryCharge * 1.0, "1.602176634e-19 Дж"},
    {"Доза излучения", "электрон-вольт на грамм", kElementaryCharge / 0.001, nullptr},
    {"Вес", "атомная единица массы", kAtomicMassUnit, "CODATA 2018 1 а.е.м. = 1,66053906660e-27 кг"},
    {"Длина", "Икс-единица", kCuXUnit, "CODATA 2018"},
    {"Длина", "астр. единица", kAstronomicalUnit, "149 597 870 700 м точно"},
    {"Длина", "парсек", kAstronomicalUnit * 648000 / std::numbers::pi, "648 000/π а. е."},
    {"Длина", "световой год", kSpeedOfLight* kJulianYear, "9 460 730 472 580 800 м точно"},
    {"Скорость", "скорость света", kSpeedOfLight, "299792458 м/с точно"},
    {"Ускорение", "ускор. свободного падения", kStandardGravity, "9.80665"},
    {"Сила", "грамм-сила", 0.001 * kStandardGravity, "9.80665"},
    {"Сила", "килограмм-сила", kStandardGravity, "9.80665"},
    {"Сила", "тонна-сила", 1000 * kStandardGravity, nullptr},
    {"Сила", "фунт-сила", kPound* kStandardGravity, "4.4482216152605 Н"},
    {"Сила", "кип", 1000 * kPound* kStandardGravity, nullptr},
    {"Давление", "атмосфера", kStandardAtmosphere, "101325 Па"},
    {"Давление", "тор", kStandardAtmosphere / 760, "1/760 физической атмосферы (101325 Па)"},
    {"Давление", "атмосфера техническая", kStandardGravity / 1e-4, "98066.5"},
    {"Давление", "килограмм-сила на кв. метр", kStandardGravity, "9.80665"},
    {"Давление", "метр. рт. ст.", kMercuryDensity* kStandardGravity, "13595.1"},
    {"Давление", "метр. вод. ст.", 1000 * kStandardGravity, nullptr},
    {"Давление", "фунт-сила на кв. дюйм", kPound* kStandardGravity / (kInch * kInch), "6894.757293 Па"},
    {"Давление", "фунт-сила на кв. фут", kPound* kStandardGravity / (kFoot * kFoot), nullptr},
    {"Мощность", "лошадиная сила англ.", 550 * kFoot* kPound* kStandardGravity, "745.69987158 Вт"},
    {"Мощность", "лошадиная сила международная", 75 * kStandardGravity, "735.49875"},
    {"Мощность", "футо-фунт/сек", kFoot* kPound* kStandardGravity, nullptr},
    {"Мощность", "калория в сек.", kCalorieIT, "4.1868"},
    {"Энергия", "килограмм-сила метр", kStandardGravity, "9.80665"},
    {"Энергия", "фут-фунт-сила", kFoot* kPound* kStandardGravity, nullptr},
    {"Энергия", "калория  международная", kCalorieIT, "4.1868 Дж точно"},
    {"Энергия", "калория  термохимическая", kCalorieTh, "4.184 Дж точно"},
    {"Энергия", "Британская Тепловая Единица международная", kCalorieIT * 1000 * kPound / 1.8,
     "1055.05585262"},
    {"Вес", "техническая единица массы", kStandardGravity, "9,80665"},
    {"Вес", "слаг", kPound* kStandardGravity / kFoot, nullptr},
    {"Вязкоcть динам.", "килограмм-сила*сек. на кв. метр", kStandardGravity, "9.80665"},
};

TEST(ConstantsTest, FactorsFollowTheDefinitions) {
  const Catalogue catalogue = Catalogue::BuiltIn();
  for (const ConstantCase& c : kCases) {
    SCOPED_TRACE(std::string(c.quantity) + ": " + c.measure);
    const QuantityEntry* q = catalogue.FindQuantity(c.quantity);
    ASSERT_NE(q, nullptr);
    const MeasureEntry* m = Catalogue::FindMeasure(*q, c.measure);
    ASSERT_NE(m, nullptr);
    // A few units in the last place: the catalogue may write the same
    // definition in another order of operations, never a rounded value.
    EXPECT_NEAR(m->factor, c.factor, 4e-16 * c.factor);
    if (c.described != nullptr) {
      EXPECT_NE(m->description.find(c.described), std::string::npos) << m->description;
    }
  }
}

}  // namespace
}  // namespace measure
