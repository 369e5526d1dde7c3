#pragma once
// Cutting a line segment to the plot rectangle. (Whether a data cell is
// plotted at all and where a value lies against the range of its axis are
// answered by a ChartPass.)

#include <cstdint>

namespace chart {

// A line segment in device pixels, y growing downward.
struct Segment {
  std::int16_t x1, y1, x2, y2;
  bool operator==(const Segment&) const = default;
};

// The plot rectangle in device pixels: left, right, top, bottom (bottom > top):
// the X axis from pixel_start to pixel_end, the left Y axis from pixel_start
// (bottom) to pixel_end (top); all zero without the axes.
struct PlotRect {
  double left, right, top, bottom;
};

// Cuts a segment to a rectangle: 0 when nothing of it is to be drawn, else 1
// with its points moved onto the rectangle's edges. Each point is moved once
// against bottom, top, right and left in turn, so a segment passing outside a
// corner comes back on an edge's line outside the rectangle. Differences are
// formed in 32 bits; new coordinates are truncated toward zero to 16 bits.
int clip_segment(Segment& segment, const PlotRect& rect);

}  // namespace chart
