// Bars: the filled box of PLOT's bar series and the legend's bar samples, and
// the thickness of the single bars of G_HBAR and G_VBAR.
#include <cmath>

#include "chart/engine.h"
#include "chart/render/markers.h"

namespace chart {
namespace {

// The share `fraction` of a slot `width` pixels wide, halved and truncated;
// 0 where the slot has no finite width.
std::int16_t half_of_slot(double width, double fraction) {
  const double half = width * fraction / 2;
  if (!std::isfinite(half)) return 0;
  return saturate_to_int16(truncate_to_int32(half));
}

}  // namespace

void draw_bar(Engine& engine, std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2) {
  ChartState* state = engine.model.state;
  if (!state) return;
  state->fill_pattern = state->current_marker;
  draw_box_points(engine, x1, y1, x2, y2, state->current_colour);
}

std::int16_t hbar_half_thickness(Engine& engine, double fraction) {
  const AxisRecord* left = axis_record(engine, kLeftYAxis);
  if (!chart_record(engine) || !left) return 0;
  // The slots are those of the Y axis that series record 0 names (the one
  // last labelled or drawn); the extent is the left axis's, which both share.
  const SeriesRecord* x_series = series_record(engine, 0);
  const AxisRecord* named = axis_record(engine, x_series ? series_axis(*x_series) : kLeftYAxis);
  const double slot = (left->pixel_end - left->pixel_start) / (named->tick_count + 1);
  return half_of_slot(slot, fraction);
}

std::int16_t vbar_half_thickness(Engine& engine, double fraction) {
  const ChartRecord* chart = chart_record(engine);
  const AxisRecord* x_axis = axis_record(engine, kXAxis);
  if (!chart || !x_axis) return 0;
  const SeriesRecord* x_series = series_record(engine, 0);
  const bool text_x = x_series && x_series->type == kXText;
  const double width = x_axis->pixel_end - x_axis->pixel_start;
  // One slot per stored row when the rows are more than the tick intervals,
  // else one per tick interval.
  const double ticks = x_axis->tick_count;
  const bool per_row = !text_x && std::isfinite(ticks) && std::trunc(ticks) < chart->rows;
  const double slot = per_row ? width / (chart->rows + 1) : width / (ticks + 1);
  return half_of_slot(slot, fraction);
}

}  // namespace chart
