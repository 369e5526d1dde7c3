#include "chart/model/value_filters.h"

#include "chart/engine.h"

namespace chart {
namespace {

// A new coordinate: truncated toward zero to 16 bits.
std::int16_t coordinate(double value) {
  return to_int16_truncated(value);
}

// Moves point (x, y) of a segment whose other end is (ox, oy) onto the
// rectangle, testing bottom, top, right and left in turn, each against the
// point as the tests before it moved it. False when the segment runs along an
// edge outside the rectangle and so has nothing inside.
bool move_point(std::int16_t& x, std::int16_t& y, std::int16_t ox, std::int16_t oy,
                const PlotRect& rect) {
  const auto dx = [&] { return static_cast<double>(static_cast<std::int32_t>(ox) - x); };
  const auto dy = [&] { return static_cast<double>(static_cast<std::int32_t>(oy) - y); };
  if (y > rect.bottom) {
    if (y == oy) return false;
    x = coordinate(((rect.bottom - y) * dx()) / dy() + x);
    y = coordinate(rect.bottom);
  }
  if (y < rect.top) {
    if (y == oy) return false;
    x = coordinate(((rect.top - y) * dx()) / dy() + x);
    y = coordinate(rect.top);
  }
  if (x > rect.right) {
    if (x == ox) return false;
    y = coordinate(((rect.right - x) * dy()) / dx() + y);
    x = coordinate(rect.right);
  }
  if (x < rect.left) {
    if (x == ox) return false;
    y = coordinate(((rect.left - x) * dy()) / dx() + y);
    x = coordinate(rect.left);
  }
  return true;
}

}  // namespace

int clip_segment(Segment& s, const PlotRect& rect) {
  if ((s.y1 > rect.bottom && s.y2 > rect.bottom) || (s.y1 < rect.top && s.y2 < rect.top) ||
      (s.x1 < rect.left && s.x2 < rect.left) || (s.x1 > rect.right && s.x2 > rect.right)) {
    return 0;
  }
  if (!move_point(s.x1, s.y1, s.x2, s.y2, rect)) return 0;
  if (!move_point(s.x2, s.y2, s.x1, s.y1, rect)) return 0;
  return 1;
}

}  // namespace chart
