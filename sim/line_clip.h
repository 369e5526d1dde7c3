#pragma once
// Clipping of lines to the screen rectangle.

#include <optional>

namespace sim {

struct Segment {
  int x1, y1, x2, y2;
  bool operator==(const Segment&) const = default;
};

// The part of the segment inside [0, max_x] x [0, max_y], its ends rounded to
// pixels; nothing when it misses the screen. Segments that lie inside are
// returned unchanged, and horizontal and vertical ones are clipped exactly.
std::optional<Segment> ClipSegment(const Segment& segment, int max_x, int max_y);

}  // namespace sim
