#include "chart/render/plot.h"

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

// X_RANGE([on], [low, high]): sets the filter and its bounds, then lays the
// chart out for it; returns the layout's result (0, or -1 when an axis cannot
// be scaled). The bounds are stored X values and change only when both are
// numeric: on a date X axis a script passes day numbers, and dates leave the
// bounds as they were. Without the chart record nothing and no result.
void x_range(Engine& engine) {
  ChartRecord* chart = chart_record(engine);
  if (!chart) return;
  if (numeric(engine, 1)) chart->x_range_on = host_param_int(engine, 1);
  if (numeric(engine, 2) && numeric(engine, 3)) {
    chart->x_range_low = host_param_double(engine, 2);
    chart->x_range_high = host_param_double(engine, 3);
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

void register_plot_functions(FunctionTable& table) {
  table.add("PLOT", plot);
  table.add("X_RANGE", x_range);
}

}  // namespace chart
