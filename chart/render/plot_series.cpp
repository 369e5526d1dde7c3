// PLOT's second pass: every plotted series but the areas, in index order,
// each complete before the next.
#include "chart/engine.h"
#include "chart/render/chart_pass.h"
#include "chart/render/markers.h"
#include "chart/render/plot.h"

namespace chart {
namespace {

std::int16_t px(std::int64_t value) {
  return saturate_to_int16(value);
}

// What one series' rows share while it is drawn: the chart pass it is drawn
// in (taken at the series' start, after the series' own settings went into
// the records) and what it takes from that for this series.
struct SeriesPass {
  Engine& engine;
  ChartState& state;
  const ChartPass& data;
  const ChartRecord& chart;
  const SeriesRecord& series;
  int index;
  int axis;             // the Y axis positions are mapped on
  const AxisRecord& y;  // its record
  std::int32_t offset;  // of this series' bars from px(X)
  const RowRange& range;
  PlotRect rect;  // what clip_segment cuts to

  std::int16_t px_of(double x) const { return data.pixel(x, kXAxis); }
  std::int16_t py_of(double v) const { return data.pixel(v, axis); }
  bool has_pixel(double v) const { return data.has_pixel(v, axis); }
  int clip_value(int row, double addend) const { return data.clip(row, index, addend); }
};

// Lines and markers (types 1 and 5): the line from the point remembered to
// this one (type 1 only, and not across a gap when lines are broken there),
// cut to the plot rectangle; a marker where the value lies inside the axes.
// A value without a place on a logarithmic axis counts as a gap.
// A point's pixels serve the segments on both sides of it and its marker:
// drawing leaves the axes as they are, so they map it the same each time.
struct Polyline {
  bool remembered = false;
  bool gap = false;
  std::int16_t x0 = 0, y0 = 0;  // the remembered point's pixels
};

void draw_line_point(const SeriesPass& pass, Polyline& line, int row, double x, double v) {
  const bool broken = line.gap && pass.chart.break_lines == 1;
  const std::int16_t px = pass.px_of(x);
  const std::int16_t py = pass.py_of(v);
  if (pass.series.type == plot_type::kLine && line.remembered && !broken) {
    Segment segment{line.x0, line.y0, px, py};
    if (clip_segment(segment, pass.rect)) {
      pass.state.line_pattern = pass.series.line_pattern;
      draw_line_points(pass.engine, segment.x1, segment.y1, segment.x2, segment.y2,
                       pass.series.colour);
      pass.state.line_pattern = 0;
    }
  }
  if (pass.clip_value(row, 0.0) == 0) draw_marker(pass.engine, px, py);
  line = {true, false, px, py};
}

// A high-low line (type 6): from this series' value to the next series' in
// the same row, when that one is type 6 as well. Both values are mapped on
// this series' axis. A row whose other value is not plotted (a missing
// value, say), or either value has no place on the axis, draws no line, and the line is cut to the
// plot rectangle like every other series line.
void draw_high_low(const SeriesPass& pass, int row, double x, double v) {
  const int next = pass.index + 1;
  if (next >= pass.chart.columns) return;
  const SeriesRecord* other = pass.data.series(next);
  if (!other || other->type != plot_type::kHighLow) return;
  if (pass.data.skips(row, next)) return;
  const double w = pass.data.cell(row, next);
  if (!pass.has_pixel(v) || !pass.has_pixel(w)) return;
  const std::int16_t column = pass.px_of(x);
  Segment segment{column, pass.py_of(v), column, pass.py_of(w)};
  if (clip_segment(segment, pass.rect)) {
    draw_line_points(pass.engine, segment.x1, segment.y1, segment.x2, segment.y2,
                     pass.state.current_colour);
  }
}

// The right edge of a bar whose left edge is xl: the next row's X when bars
// are adjacent (for a type-3 bar only with one slot), else bar_width on.
std::int32_t bar_right(const SeriesPass& pass, int row, std::int32_t xl, bool adjacent) {
  if (adjacent && pass.chart.adjacent_bars == 1 && row < pass.range.last - 1)
    return std::int32_t{pass.px_of(pass.data.cell(row + 1, 0))} + pass.offset;
  return xl + pass.chart.bar_width - 1;
}

// A bar (type 3) from the base to the value, cut at the axis range; a value
// of exactly 0.0, or one whose X lies outside the X axis, draws none.
void draw_bar_row(const SeriesPass& pass, int row, double x, double v) {
  const ChartRecord& chart = pass.chart;
  const double base =
      chart.base_given == 1 && pass.y.min < chart.base_value && chart.base_value <= pass.y.max
          ? chart.base_value
          : pass.y.min;
  if (v == 0.0) return;
  double top = v;
  switch (pass.clip_value(row, 0.0)) {
    case 0:
      top = v;
      break;
    case 1:
      top = pass.y.max;
      break;
    case 2:
      top = pass.y.min;
      break;
    default:
      return;
  }
  const std::int32_t xl = std::int32_t{pass.px_of(x)} + pass.offset;
  const std::int32_t xr = bar_right(pass, row, xl, chart.bar_slots == 1);
  draw_bar(pass.engine, px(xl), pass.py_of(base), px(xr), pass.py_of(top));
}

// A stacked bar segment (type 4) on the bars before it on its axis: the
// value of the nearest earlier type-3 bar plus the type-4 segments after it
// (raw cells). Its lower edge lies one pixel above the base pixel, clear of
// the top of the bar below. A segment wholly above the axis maximum (the
// stack below reaches it already) draws nothing, as does one whose top lies
// below the minimum or whose X lies outside the X axis.
void draw_stacked_row(const SeriesPass& pass, int row, double x, double v) {
  double acc = 0.0;
  for (int j = 1; j < pass.index; ++j) {
    const SeriesRecord& below = *pass.data.series(j);
    if (series_axis(below) != pass.axis) continue;
    if (below.type == plot_type::kBar) acc = pass.data.cell(row, j);
    if (below.type == plot_type::kStackedBar) acc += pass.data.cell(row, j);
  }
  double base = acc > pass.y.min ? acc : pass.y.min;
  if (v == 0.0) return;
  double top = 0.0;
  switch (pass.clip_value(row, acc)) {
    case 0:
      top = v + acc;
      break;
    case 1:
      if (base >= pass.y.max) return;
      top = pass.y.max;
      break;
    default:
      return;
  }
  if (base > pass.y.max) base = pass.y.max;
  const std::int32_t xl = std::int32_t{pass.px_of(x)} + pass.offset;
  const std::int32_t xr = bar_right(pass, row, xl, true);
  draw_bar(pass.engine, px(xl), px(std::int32_t{pass.py_of(base)} - 1), px(xr), pass.py_of(top));
}

void draw_series(Engine& engine, ChartState& state, ChartRecord& chart, SeriesRecord& x_series,
                 int i, const RowRange& range) {
  const SeriesRecord& series = *series_record(engine, i);
  state.current_colour = series.colour;
  state.current_marker = series.style;
  state.fill_pattern = series.style;
  x_series.axis = series.axis;
  if (series.type == plot_type::kBar ||
      (series.type == plot_type::kStackedBar && chart.bar_counter == 0)) {
    chart.bar_counter = static_cast<std::int16_t>(chart.bar_counter + 1);
  }
  const std::int32_t width = chart.bar_width;
  const std::int32_t offset = (chart.bar_counter - 1) * width - (chart.bar_slots * width) / 2;
  const int axis = series_axis(series);
  const ChartPass data(engine);
  const SeriesPass pass{.engine = engine,
                        .state = state,
                        .data = data,
                        .chart = chart,
                        .series = series,
                        .index = i,
                        .axis = axis,
                        .y = *data.axis(axis),
                        .offset = offset,
                        .range = range,
                        .rect = data.plot_rect()};

  // The series is one drawing operation for the graphics controller: its
  // segments and markers draw inside this bracket (see PlanarWriteBracket).
  const PlanarWriteBracket bracket(engine);
  const bool point = series.type == plot_type::kLine || series.type == plot_type::kMarkers;
  Polyline line;
  for (int r = range.first; r < range.last; ++r) {
    const double v = data.cell(r, i);
    const double x = data.cell(r, 0);
    if (data.skips(v, x, i) || (point && !pass.has_pixel(v))) {
      line.gap = true;
      continue;
    }
    switch (series.type) {
      case plot_type::kLine:
      case plot_type::kMarkers:
        draw_line_point(pass, line, r, x, v);
        break;
      case plot_type::kHighLow:
        draw_high_low(pass, r, x, v);
        break;
      case plot_type::kBar:
        draw_bar_row(pass, r, x, v);
        break;
      case plot_type::kStackedBar:
        draw_stacked_row(pass, r, x, v);
        break;
      default:
        break;  // areas were drawn in the first pass; type 7 is never drawn
    }
  }
}

}  // namespace

void draw_other_series(Engine& engine, const RowRange& range) {
  ChartState* state = ensure_chart_state(engine);
  ChartRecord* chart = chart_record(engine);
  SeriesRecord* x_series = series_record(engine, 0);
  if (!state || !chart || !x_series || !axis_record(engine, kXAxis)) return;
  chart->bar_counter = 0;
  for (int i = 1; i < chart->columns; ++i) {
    const SeriesRecord* series = series_record(engine, i);
    if (!series) break;
    if (series->type == plot_type::kNone) continue;
    draw_series(engine, *state, *chart, *x_series, i, range);
  }
}

}  // namespace chart
