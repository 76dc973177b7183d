// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "convert/convert.h"
#include "fixture.h"

namespace measure {
namespace {

using testing::EngineFixture;

TEST(FloorTolerantTest, AbsorbsRepresentationErrors) {
  EXPECT_EQ(FloorTolerant(2.9999999999999996), 3);
  EXPECT_EQ(FloorTolerant(2.9999999), 2);
  EXPECT_EQ(FloorTolerant(-1.5), -2);
  EXPECT_EQ(FloorTolerant(4.0), 4);
}

struct Case {
  QuantityEntry EngineFixture::*quantity;
  const char* from;
  const char* to;
  const char* typed;
  const char* shown;
  WarningCode warning = WarningCode::None;
  int fromPrefix = kNoPrefix;
};

class CompoundFormsTest : public ::testing::TestWithParam<Case>, public EngineFixture {};

TEST_P(CompoundFormsTest, ReadsAndWritesThePackedDigits) {
  const Case& c = GetParam();
  ConversionContext context = Context(this->*c.quantity, c.from, c.to);
  context.upperPrefix = c.fromPrefix;
  const ConversionOutcome out = Convert(context, c.typed);
  EXPECT_EQ(out.text, c.shown) << c.typed << " " << c.from << " -> " << c.to;
  EXPECT_EQ(out.warning, c.warning) << c.typed;
}

constexpr const char* kHours = "час, минута, секунда. (шкала)";
constexpr const char* kDegrees = "градус, минута, секунда. (шкала)";
constexpr const char* kFeet = "фут, дюйм. (шкала)";
constexpr const char* kPounds = "фунт, унция. (шкала)";

INSTANTIATE_TEST_SUITE_P(
    Forms, CompoundFormsTest,
    ::testing::Values(
        Case{&EngineFixture::time, "час", kHours, "1.5", "1.3"},
        Case{&EngineFixture::time, "секунда", kHours, "3661", "1.0101"},
        Case{&EngineFixture::time, "секунда", kHours, "5400", "1.3"},
        Case{&EngineFixture::time, "час", kHours, "-1.5", "1.3"},  // the form has no sign
        Case{&EngineFixture::time, kHours, "секунда", "1.3", "5400."},
        Case{&EngineFixture::time, kHours, "час", "1.3", "1.5"},
        Case{&EngineFixture::time, kHours, "минута", "1.3", "90."},
        Case{&EngineFixture::time, kHours, "секунда", "-1.3", "5400."},
        Case{&EngineFixture::time, kHours, "секунда", "1.03021", "3782.1"},
        Case{&EngineFixture::time, kHours, "секунда", "1.6", "", WarningCode::MinutesSeconds},
        Case{&EngineFixture::time, kHours, "секунда", "1.0061", "", WarningCode::MinutesSeconds},
        Case{&EngineFixture::time, kHours, "секунда", "1.0060", "", WarningCode::MinutesSeconds},
        Case{&EngineFixture::time, kHours, kHours, "1.3", "1.3"},
        Case{&EngineFixture::angle, "радиан", kDegrees, "1", "57.17448062"},
        Case{&EngineFixture::angle, kDegrees, "радиан", "57.17448062", "1."},
        Case{&EngineFixture::length, "метр", kFeet, "1", "3.033700787"},
        Case{&EngineFixture::length, "метр", kFeet, "1.8288", "6."},
        Case{&EngineFixture::length, "метр", kFeet, "-0.4572", "-1.94"},
        Case{&EngineFixture::length, "метр", kFeet, "1", "3280.100787", WarningCode::None, 5},
        Case{&EngineFixture::length, kFeet, "метр", "1.011", "0.33274"},
        Case{&EngineFixture::length, kFeet, "метр", "1.12", "0.6096", WarningCode::Inches},
        Case{&EngineFixture::length, kFeet, "метр", "1.1199", "0.609346"},
        Case{&EngineFixture::weight, "килограмм", kPounds, "0.45359237", "1."},
        Case{&EngineFixture::weight, kPounds, "килограмм", "2.08", "1.133980925"},
        Case{&EngineFixture::weight, kPounds, "килограмм", "1.16", "0.90718474", WarningCode::Ounces},
        Case{&EngineFixture::weight, kPounds, "килограмм", "1.15", "0.8788352169"},
        Case{&EngineFixture::weight, kPounds, kPounds, "2.08", "2.08"}));

}  // namespace
}  // namespace measure
