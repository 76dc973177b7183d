// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window_place.h"

#include <QGuiApplication>
#include <QRegion>
#include <QScreen>
#include <algorithm>
#include <limits>

namespace measure::ui {

namespace {

// Gap between two rectangles along the axes (0 when they touch or overlap).
long long Gap(const QRect& a, const QRect& b) {
  const long long dx = std::max({0, b.left() - a.right(), a.left() - b.right()});
  const long long dy = std::max({0, b.top() - a.bottom(), a.top() - b.bottom()});
  return dx * dx + dy * dy;
}

long long Overlap(const QRect& a, const QRect& b) {
  const QRect both = a.intersected(b);
  return both.isEmpty() ? 0 : static_cast<long long>(both.width()) * both.height();
}

}  // namespace

QPoint PlaceOnScreens(QPoint stored, QSize frame, const QList<QRect>& areas) {
  if (areas.isEmpty()) return stored;
  // A stored place may be any int: brought within a range far beyond every
  // screen, where the frame's corners still fit in an int and it is pulled
  // on as from any other place off the screens.
  constexpr int kFar = 1 << 24;
  stored = QPoint(std::clamp(stored.x(), -kFar, kFar), std::clamp(stored.y(), -kFar, kFar));
  const QRect wanted(stored, frame);
  QRegion screens;
  for (const QRect& a : areas) screens += a;
  if (QRegion(wanted).subtracted(screens).isEmpty()) return stored;

  const QRect* best = nullptr;
  long long bestOverlap = 0;
  long long bestGap = std::numeric_limits<long long>::max();
  for (const QRect& a : areas) {
    const long long overlap = Overlap(wanted, a);
    const long long gap = Gap(wanted, a);
    if (overlap > bestOverlap || (bestOverlap == 0 && overlap == 0 && gap < bestGap)) {
      best = &a;
      bestOverlap = overlap;
      bestGap = gap;
    }
  }
  if (best == nullptr) best = &areas.front();
  const QRect& area = *best;
  // Right and bottom first, so that a frame too large for the area keeps
  // its title bar on it.
  const int x = std::max(area.left(), std::min(stored.x(), area.left() + area.width() - frame.width()));
  const int y = std::max(area.top(), std::min(stored.y(), area.top() + area.height() - frame.height()));
  return {x, y};
}

QList<QRect> AvailableScreenAreas() {
  QList<QRect> areas;
  for (const QScreen* s : QGuiApplication::screens()) areas << s->availableGeometry();
  return areas;
}

bool PlacesWindowsItself() { return !QGuiApplication::platformName().startsWith(QStringLiteral("wayland")); }

}  // namespace measure::ui
