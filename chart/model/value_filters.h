#pragma once
// Whether a data cell is plotted at all, where a value lies against the range
// of its axis, and cutting a line segment to the plot rectangle.

#include <cstdint>

namespace chart {

class Engine;

// 1 when cell (row, column) is not plotted: a missing value by the chart's
// missing mode, 0.0 on an axis whose log_scale is exactly 1, or an X outside
// the X range; else 0. Comparisons are exact.
int skip_cell(Engine& engine, int row, int column);

// Where cell (row, column) + addend lies: 0 inside, 1 above its axis maximum,
// 2 below its axis minimum, 3 X outside the X axis range.
int clip_value(Engine& engine, int row, int column, double addend);

// A line segment in device pixels, y growing downward.
struct Segment {
  std::int16_t x1, y1, x2, y2;
  bool operator==(const Segment&) const = default;
};

// The plot rectangle in device pixels: left, right, top, bottom (bottom > top).
struct PlotRect {
  double left, right, top, bottom;
};

// The plot rectangle that the axes span: X axis pixel_start..pixel_end,
// left Y axis pixel_start (bottom)..pixel_end (top). All zero without axes.
PlotRect plot_rect(Engine& engine);

// Cuts a segment to a rectangle: 0 when nothing of it is to be drawn, else 1
// with its points moved onto the rectangle's edges. Each point is moved once
// against bottom, top, right and left in turn, so a segment passing outside a
// corner comes back on an edge's line outside the rectangle. Differences are
// formed in 32 bits; new coordinates are truncated toward zero to 16 bits.
int clip_segment(Segment& segment, const PlotRect& rect);
int clip_segment(Engine& engine, Segment& segment);

}  // namespace chart
