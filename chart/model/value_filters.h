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

// What skip_cell tests a column's cells against, read from the records once.
// skip_cell is this filter on one cell; a pass over many rows (series_ranges,
// PLOT) takes the filter of each column once, since the records it reads do
// not change while the pass runs.
struct CellFilter {
  std::int16_t missing_mode = 0;
  double missing_marker = 0.0;
  bool zero_skipped = false;  // the column's axis has log_scale exactly 1
  bool x_range_on = false;
  double x_range_low = 0.0;
  double x_range_high = 0.0;

  // Whether a cell of value v in a row whose X value is x is not plotted.
  bool skips(double v, double x) const {
    const double m = missing_marker;
    if ((missing_mode == 1 || missing_mode == 4) && v == m) return true;
    if (missing_mode == 4 && x == m) return true;
    if (missing_mode == 2 && v < m) return true;
    if (missing_mode == 3 && v > m) return true;
    if (v == 0.0 && zero_skipped) return true;
    return x_range_on && (x < x_range_low || x > x_range_high);
  }
};
// The filter of a column as the records are now; without the chart record
// one that skips nothing.
CellFilter cell_filter(Engine& engine, int column);

// What clip_value compares a column's values with, read once in the same way:
// the range of the column's axis and that of the X axis.
struct ValueClip {
  bool axes = false;  // both axis records exist; without them every value is inside
  double min = 0.0, max = 0.0;
  double x_min = 0.0, x_max = 0.0;

  // Where value v (the cell plus its addend) in a row whose X value is x lies.
  int clip(double v, double x) const {
    if (!axes) return 0;
    if (v > max) return 1;
    if (v < min) return 2;
    if (x < x_min || x > x_max) return 3;
    return 0;
  }
};
ValueClip value_clip(Engine& engine, int column);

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
