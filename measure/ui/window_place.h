// SPDX-License-Identifier: GPL-3.0-or-later
// Where a window comes back: its stored place when it lies wholly on the
// screens, else pulled onto the screen nearest to it. A monitor unplugged
// since, or another scale, must not leave it off-screen or cut.
#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace measure::ui {

// The top-left corner for a frame of `frame` size meant to stand at
// `stored`, given the screens' available areas: `stored` when the frame lies
// wholly on them, else the nearest corner at which it lies wholly on the
// area it overlaps most (or, overlapping none, lies nearest to). A frame
// larger than that area keeps its top left corner on it.
QPoint PlaceOnScreens(QPoint stored, QSize frame, const QList<QRect>& areas);

// The available areas of the screens the application has now.
QList<QRect> AvailableScreenAreas();

// Whether the program places its windows itself: not on Wayland, where the
// compositor places every window and tells the program no position, so a
// stored place is neither applied nor replaced by a made-up one.
bool PlacesWindowsItself();

}  // namespace measure::ui
