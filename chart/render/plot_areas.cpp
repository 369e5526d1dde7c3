// PLOT's first pass: the area series, each filled between its stack sum and
// the boundary of the area drawn before it (the first one down to its base).
#include <algorithm>

#include "chart/engine.h"
#include "chart/render/chart_pass.h"
#include "chart/render/plot.h"

namespace chart {
namespace {

constexpr std::uint16_t kPointBytes = 4;  // x and y, 16-bit words

// The polygon of one area, appended point by point into the call's host
// block; a point beyond its room is dropped (the room is sized for the
// largest polygon, so none is).
class AreaPolygon {
 public:
  AreaPolygon(Engine& engine, FarPtr block, std::int32_t capacity)
      : engine_(engine), block_(block), capacity_(capacity) {}

  void restart() { count_ = 0; }
  void append(std::int16_t x, std::int16_t y) {
    if (count_ >= capacity_) return;
    const FarPtr at = block_ + count_ * kPointBytes;
    poke_word(engine_, at, static_cast<std::uint16_t>(x));
    poke_word(engine_, at + 2, static_cast<std::uint16_t>(y));
    if (count_ == 0) first_ = {x, y};
    last_ = {x, y};
    ++count_;
  }
  std::int32_t count() const { return count_; }
  DevicePoint first() const { return first_; }
  DevicePoint last() const { return last_; }
  void fill(std::int16_t colour) {
    fill_polygon(engine_, DevicePoint{0, 0}, block_, static_cast<std::int16_t>(count_), colour);
  }

 private:
  Engine& engine_;
  FarPtr block_;
  std::int32_t capacity_;
  std::int32_t count_ = 0;
  DevicePoint first_, last_;
};

// The stack sum of series `i` in row r: the raw cells of the areas 1..i on
// its axis.
double stack_sum(const ChartPass& data, int row, int i) {
  const int axis = data.column_axis(i);
  double sum = 0.0;
  for (int j = 1; j <= i; ++j) {
    const SeriesRecord& series = *data.series(j);
    if (series.type == plot_type::kArea && series_axis(series) == axis) sum += data.cell(row, j);
  }
  return sum;
}

// One boundary: the stack sums of series `source` from row `from` towards
// row `to` (both included, stepping by `step`), mapped on the Y axis `axis`
// (a sum without a place on it passed over like a row not plotted); each
// visible piece of a segment between kept rows is appended, the first
// visible segment's start point too. Returns whether any segment was visible.
bool append_boundary(const ChartPass& data, AreaPolygon& polygon, int source, int axis, int from,
                     int to, int step) {
  const PlotRect rect = data.plot_rect();
  bool remembered = false;
  bool visible = false;
  double x0 = 0.0, y0 = 0.0;
  for (int r = from; step > 0 ? r <= to : r >= to; r += step) {
    if (data.skips(r, source)) continue;
    const double x = data.cell(r, 0);
    const double y = stack_sum(data, r, source);
    if (!data.has_pixel(y, axis)) continue;
    if (remembered) {
      Segment segment{data.pixel(x0, kXAxis), data.pixel(y0, axis), data.pixel(x, kXAxis),
                      data.pixel(y, axis)};
      if (clip_segment(segment, rect)) {
        if (!visible) polygon.append(segment.x1, segment.y1);
        polygon.append(segment.x2, segment.y2);
        visible = true;
      }
    }
    x0 = x;
    y0 = y;
    remembered = true;
  }
  return visible;
}

// The value the first area of a call closes down to: 0.0 kept within the
// axis range, so that the area stays inside the plot rectangle (the axis
// minimum when that is above 0.0, its maximum when that is below).
double area_base(const AxisRecord& axis) {
  if (axis.min > 0.0) return axis.min;
  if (axis.max < 0.0) return axis.max;
  return 0.0;
}

}  // namespace

void draw_area_series(Engine& engine, const RowRange& range) {
  ChartState* state = ensure_chart_state(engine);
  const ChartRecord* chart = chart_record(engine);
  SeriesRecord* x_series = series_record(engine, 0);
  if (!state || !chart || !x_series) return;

  FarPtr block;
  std::int32_t capacity = 0;
  int previous = 0;  // the area drawn last, 0 before the first
  for (int i = 1; i < chart->columns; ++i) {
    const SeriesRecord* series = series_record(engine, i);
    if (!series) break;
    if (series->type != plot_type::kArea) continue;
    const int axis = series_axis(*series);
    x_series->axis = series->axis;
    state->current_colour = series->colour;
    state->current_marker = series->style;
    state->fill_pattern = series->style;
    if (block.is_null()) {
      // Room for 3 x (rows + 1) points: the largest polygon has
      // 2 x rows + 1, and the fill may want room for 3 x (count + 1) words.
      const std::int32_t rows = std::max(0, range.last - range.first);
      const std::int32_t points = 3 * (rows + 1);
      block =
          engine_calloc(engine, static_cast<std::uint16_t>(std::min(points, 0xFFFF)), kPointBytes);
      if (block.is_null()) return;  // (15, 2) reported: no area is drawn
      capacity = points;
    }
    const ChartPass data(engine);
    AreaPolygon polygon(engine, block, capacity);
    const bool upper = append_boundary(data, polygon, i, axis, range.first, range.last - 1, 1);
    if (upper) {
      if (previous == 0) {
        const std::int16_t base = data.pixel(area_base(*data.axis(axis)), axis);
        const DevicePoint first = polygon.first();
        polygon.append(polygon.last().x, base);
        polygon.append(first.x, base);
      } else {
        append_boundary(data, polygon, previous, axis, range.last - 1, range.first, -1);
      }
      const DevicePoint first = polygon.first();
      polygon.append(first.x, first.y);
      polygon.fill(state->current_colour);
    }
    previous = i;
  }
  engine_free(engine, block);
}

}  // namespace chart
