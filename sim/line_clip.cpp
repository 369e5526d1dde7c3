#include "sim/line_clip.h"

#include <algorithm>
#include <cmath>

namespace sim {

// Liang-Barsky: the segment as p(t) = p1 + t (p2 - p1), t in [0, 1], narrowed
// by each of the four edges.
std::optional<Segment> ClipSegment(const Segment& s, int max_x, int max_y) {
  const double dx = static_cast<double>(s.x2) - s.x1;
  const double dy = static_cast<double>(s.y2) - s.y1;
  double t0 = 0;
  double t1 = 1;
  // One edge: p is the direction against it, q the distance inside it.
  auto narrow = [&](double p, double q) {
    if (p == 0) return q >= 0;
    const double t = q / p;
    if (p < 0) {
      if (t > t1) return false;
      if (t > t0) t0 = t;
    } else {
      if (t < t0) return false;
      if (t < t1) t1 = t;
    }
    return true;
  };
  if (!narrow(-dx, s.x1) || !narrow(dx, max_x - static_cast<double>(s.x1)) || !narrow(-dy, s.y1) ||
      !narrow(dy, max_y - static_cast<double>(s.y1))) {
    return std::nullopt;
  }
  // Rounding may not step off the edge the end was clipped to.
  auto at = [](int start, double delta, double t, int max) {
    if (t == 0) return start;
    return std::clamp(static_cast<int>(std::lround(start + delta * t)), 0, max);
  };
  Segment clipped{at(s.x1, dx, t0, max_x), at(s.y1, dy, t0, max_y), at(s.x1, dx, t1, max_x),
                  at(s.y1, dy, t1, max_y)};
  if (t1 == 1) {
    clipped.x2 = s.x2;
    clipped.y2 = s.y2;
  }
  return clipped;
}

}  // namespace sim
