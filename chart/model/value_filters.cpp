#include "chart/model/value_filters.h"

#include "chart/engine.h"

namespace chart {
namespace {

// The axis record of the axis that column `column` is drawn against.
const AxisRecord* column_axis(Engine& engine, int column) {
  const SeriesRecord* series = series_record(engine, column);
  return axis_record(engine, series ? series_axis(*series) : kLeftYAxis);
}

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

CellFilter cell_filter(Engine& engine, int column) {
  const ChartRecord* chart = chart_record(engine);
  if (!chart) return {};
  const AxisRecord* axis = column_axis(engine, column);
  return {.missing_mode = chart->missing_mode,
          .missing_marker = chart->missing_marker,
          .zero_skipped = axis && axis->log_scale == 1,
          .x_range_on = chart->x_range_on == 1,
          .x_range_low = chart->x_range_low,
          .x_range_high = chart->x_range_high};
}

int skip_cell(Engine& engine, int row, int column) {
  if (!chart_record(engine)) return 0;
  return cell_filter(engine, column)
                 .skips(read_cell(engine, row, column), read_cell(engine, row, 0))
             ? 1
             : 0;
}

ValueClip value_clip(Engine& engine, int column) {
  const AxisRecord* axis = column_axis(engine, column);
  const AxisRecord* x_axis = axis_record(engine, kXAxis);
  if (!axis || !x_axis) return {};
  return {
      .axes = true, .min = axis->min, .max = axis->max, .x_min = x_axis->min, .x_max = x_axis->max};
}

int clip_value(Engine& engine, int row, int column, double addend) {
  const ValueClip range = value_clip(engine, column);
  if (!range.axes) return 0;
  return range.clip(read_cell(engine, row, column) + addend, read_cell(engine, row, 0));
}

PlotRect plot_rect(Engine& engine) {
  const AxisRecord* x_axis = axis_record(engine, kXAxis);
  const AxisRecord* y_axis = axis_record(engine, kLeftYAxis);
  if (!x_axis || !y_axis) return {0.0, 0.0, 0.0, 0.0};
  return {x_axis->pixel_start, x_axis->pixel_end, y_axis->pixel_end, y_axis->pixel_start};
}

int clip_segment(Segment& s, const PlotRect& rect) {
  if ((s.y1 > rect.bottom && s.y2 > rect.bottom) || (s.y1 < rect.top && s.y2 < rect.top) ||
      (s.x1 < rect.left && s.x2 < rect.left) || (s.x1 > rect.right && s.x2 > rect.right)) {
    return 0;
  }
  if (!move_point(s.x1, s.y1, s.x2, s.y2, rect)) return 0;
  if (!move_point(s.x2, s.y2, s.x1, s.y1, rect)) return 0;
  return 1;
}

int clip_segment(Engine& engine, Segment& segment) {
  return clip_segment(segment, plot_rect(engine));
}

}  // namespace chart
