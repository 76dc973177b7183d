// SPDX-License-Identifier: GPL-3.0-or-later
// Where the window comes back: the stored place when the frame fits on the
// screens, else pulled wholly onto the nearest screen's available area.
#include "ui/window_place.h"

#include <gtest/gtest.h>

#include <ostream>

namespace measure::ui {
namespace {

struct PlaceCase {
  const char* name;
  QPoint stored;
  QList<QRect> areas;
  QPoint expected;
};

void PrintTo(const PlaceCase& c, std::ostream* out) { *out << c.name; }

class PlaceTest : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(PlaceTest, FrameLandsWhollyOnAScreen) {
  const PlaceCase& c = GetParam();
  const QSize frame(620, 192);
  const QPoint place = PlaceOnScreens(c.stored, frame, c.areas);
  EXPECT_EQ(place, c.expected) << place.x() << ',' << place.y();
}

const QRect kWide(0, 0, 1600, 1000);
// A panel on the left: the available area starts at 48.
const QRect kPanel(48, 0, 1552, 1000);
// A second monitor to the right of the first, lower and smaller.
const QRect kRight(1600, 200, 1024, 768);

INSTANTIATE_TEST_SUITE_P(
    Places, PlaceTest,
    ::testing::Values(PlaceCase{"fits_kept", {300, 367}, {kWide}, {300, 367}},
                      PlaceCase{"touching_the_corner_kept", {980, 808}, {kWide}, {980, 808}},
                      PlaceCase{"below_and_right", {5000, 5000}, {kWide}, {980, 808}},
                      PlaceCase{"above_and_left", {-3000, -3000}, {kWide}, {0, 0}},
                      PlaceCase{"cut_at_the_right_only", {1200, 300}, {kWide}, {980, 300}},
                      PlaceCase{"under_a_panel", {10, 300}, {kPanel}, {48, 300}},
                      PlaceCase{"across_two_monitors_kept", {1300, 300}, {kWide, kRight}, {1300, 300}},
                      PlaceCase{"off_the_second_monitor's_bottom", {2000, 900}, {kWide, kRight}, {2000, 776}},
                      PlaceCase{"beyond_the_second_monitor", {9000, 300}, {kWide, kRight}, {2004, 300}},
                      PlaceCase{"monitor_unplugged", {2000, 400}, {kWide}, {980, 400}},
                      PlaceCase{"larger_than_the_screen", {50, 50}, {QRect(0, 0, 600, 150)}, {0, 0}},
                      PlaceCase{"no_screens_known", {5000, 5000}, {}, {5000, 5000}},
                      PlaceCase{"largest_int", {2147483647, 2147483647}, {kWide}, {980, 808}},
                      PlaceCase{"smallest_int", {-2147483647 - 1, -2147483647 - 1}, {kWide}, {0, 0}}));

}  // namespace
}  // namespace measure::ui
