#include "chart/render/plot.h"

#include <optional>

#include "chart/engine.h"
#include "chart/render/chart_frame.h"

namespace chart {
namespace {

bool numeric(Engine& engine, int n) {
  return (host_param_info(engine, n) & kTypeNumeric) != 0;
}

// PLOT([mode]): the mode when the first argument is numeric, else 0. No result.
void plot(Engine& engine) {
  plot_chart(engine, numeric(engine, 1) ? host_param_int(engine, 1) : 0);
}

// An X bound of X_RANGE: a number, or a date as its day number (the X values
// of a date axis are day numbers).
std::optional<double> x_bound(Engine& engine, int n) {
  const std::uint16_t info = host_param_info(engine, n);
  if (info & kTypeNumeric) return host_param_double(engine, n);
  if (info & kTypeDate) return day_number(host_param_date(engine, n));
  return std::nullopt;
}

// X_RANGE([on], [low, high]): sets the filter and its bounds, then lays the
// chart out for it; returns the layout's result (0, or -1 when an axis cannot
// be scaled). Without the chart record nothing and no result.
void x_range(Engine& engine) {
  ChartRecord* chart = chart_record(engine);
  if (!chart) return;
  if (numeric(engine, 1)) chart->x_range_on = host_param_int(engine, 1);
  // The bounds are scoped to this block: as plain locals after the early return,
  // GCC 12 at -O3 wrongly reports them as dangling (-Wdangling-pointer).
  if (const std::optional<double> low = x_bound(engine, 2), high = x_bound(engine, 3);
      low && high) {
    chart->x_range_low = *low;
    chart->x_range_high = *high;
  }
  host_return_int(engine, draw_chart_frame(engine, kFrameLayoutOnly));
}

}  // namespace

void plot_chart(Engine& engine, std::int16_t mode) {
  ChartRecord* chart = chart_record(engine);
  ChartState* state = ensure_chart_state(engine);
  if (!chart) {
    report_error(engine, errors::kPlotBeforeInitData);
    return;
  }
  if (!state) return;  // (15, 2) has been reported
  const RowRange range = plot_row_range(engine);
  chart->text_cursor = range.first;
  state->current_colour = chart->colours[0];
  if (state->graphics_active == 0) graphics_on(engine);
  if (!(mode == kPlotSeriesOnly && chart->frame_drawn)) {
    if (draw_chart_frame(engine, kFrameDraw) == -1) return;
    if (mode == kPlotFrameOnly) return;
  }
  draw_area_series(engine, range);
  draw_other_series(engine, range);
  state->current_colour = chart->colours[0];
  state->fill_pattern = kNoFill;
  state->line_pattern = 0;
}

bool value_has_pixel(Engine& engine, double value, int axis) {
  const AxisRecord* record = axis_record(engine, axis);
  return !(record && record->log_scale == 1 && value <= 0.0);
}

void register_plot_functions(FunctionTable& table) {
  table.add("PLOT", plot);
  table.add("X_RANGE", x_range);
}

}  // namespace chart
