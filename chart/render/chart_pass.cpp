/*
 * Gathers the chart, axis and series records once and works out a pixel mapping per axis, so that
 * questions about single cells need no further record lookups. The filter and range tests compare
 * values with the live records, while pixel positions come from the mappings made at construction.
 * Debug builds also take a byte image of the pass's inputs at construction and compare it with a
 * new one at destruction.
 */
#include "chart/render/chart_pass.h"

#include <cassert>

#include "chart/engine.h"

namespace chart {
namespace {

// The mapping of axis `axis` on `record` (null: none). Logarithmic when the
// axis's log_scale is exactly 1 and it is a Y axis or the X kind is number.
AxisMapping mapping_of(const AxisRecord* record, int axis, const SeriesRecord* x_series) {
  if (!record) return {};
  const bool y_axis = axis != kXAxis;
  // Without a series record the X kind counts as number, so log_scale 1 still makes the X axis
  // logarithmic; with any other kind the X axis stays linear.
  const std::uint8_t x_kind = x_series ? x_series->type : kXNumber;
  const bool logarithmic = record->log_scale == 1 && (y_axis || x_kind == kXNumber);
  return AxisMapping(*record, y_axis, logarithmic);
}

#ifndef NDEBUG
// What a pass reads, looked up afresh, as bytes: where the records and the
// store lie, and every field the pass's answers depend on.
std::string pass_reads(Engine& engine) {
  std::string bytes;
  const auto add = [&bytes](const auto& value) {
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
  };
  const ModelState& model = engine.model;
  // Fields go in one at a time, which keeps struct padding out of the comparison, and the host
  // address goes in beside the far pointer, so memory that moves under an unchanged pointer is
  // noticed.
  for (const FarPtr& at :
       {model.chart_record, model.axis_records, model.series_table, model.data_store}) {
    add(at.space);
    add(at.base);
    add(at.offset);
    add(engine_host_memory(engine).bytes_to_end(at).data());
  }
  const CellBounds bounds = cell_bounds(engine);
  add(bounds.columns);
  add(bounds.capacity);
  if (const ChartRecord* chart = chart_record(engine)) {
    add(chart->missing_mode);
    add(chart->missing_marker);
    add(chart->x_range_on);
    add(chart->x_range_low);
    add(chart->x_range_high);
  }
  for (int a = 0; a < kAxisCount; ++a) {
    if (const AxisRecord* axis = axis_record(engine, a)) {
      add(axis->log_scale);
      add(axis->reversed);
      add(axis->min);
      add(axis->max);
      add(axis->inset);
      add(axis->pixel_start);
      add(axis->pixel_end);
    }
  }
  // The number of records counts too: a longer or shorter table changes the length of the string.
  for (const SeriesRecord& series : engine_table<SeriesRecord>(engine, model.series_table)) {
    add(series.type);
    add(series.axis);
  }
  return bytes;
}
#endif

}  // namespace

ChartPass::ChartPass(Engine& engine)
    : engine_(engine),
      chart_(chart_record(engine)),
      axes_{axis_record(engine, kXAxis), axis_record(engine, kLeftYAxis),
            axis_record(engine, kSecondYAxis)},
      series_(engine_table<SeriesRecord>(engine, engine.model.series_table)),
      cells_(engine) {
  // The mappings are built here because they need axes_ and series_ filled first. The layout must
  // therefore be finished before a pass is made.
  for (int a = 0; a < kAxisCount; ++a) {
    mappings_[static_cast<std::size_t>(a)] = mapping_of(axis(a), a, series(0));
  }
#ifndef NDEBUG
  reads_ = pass_reads(engine);
#endif
}

ChartPass::~ChartPass() {
#ifndef NDEBUG
  assert(reads_ == pass_reads(engine_) && "nothing a pass reads changes while it runs");
#endif
}

bool ChartPass::skips(double v, double x, int column) const {
  if (!chart_) return false;
  const ChartRecord& chart = *chart_;
  const double m = chart.missing_marker;
  const std::int16_t mode = chart.missing_mode;
  if ((mode == 1 || mode == 4) && v == m) return true;
  if (mode == 4 && x == m) return true;
  // Modes 2 and 3 keep the marker itself: with mode 2 and marker 10, 9.5 is skipped and 10 is
  // plotted.
  if (mode == 2 && v < m) return true;
  if (mode == 3 && v > m) return true;
  const AxisRecord* axis = this->axis(column_axis(column));
  if (v == 0.0 && axis && axis->log_scale == 1) return true;
  // Both ends belong to the range: with 2 to 5, an X of 5 is plotted and 5.1 is skipped.
  return chart.x_range_on == 1 && (x < chart.x_range_low || x > chart.x_range_high);
}

int ChartPass::clip(double v, double x, int column) const {
  const AxisRecord* axis = this->axis(column_axis(column));
  const AxisRecord* x_axis = axes_[kXAxis];
  if (!axis || !x_axis) return 0;
  // The Y tests come first, so a value above the maximum gives 1 even when its X is outside as
  // well. A value equal to a limit is inside.
  if (v > axis->max) return 1;
  if (v < axis->min) return 2;
  if (x < x_axis->min || x > x_axis->max) return 3;
  return 0;
}

PlotRect ChartPass::plot_rect() const {
  const AxisRecord* x_axis = axes_[kXAxis];
  const AxisRecord* y_axis = axes_[kLeftYAxis];
  if (!x_axis || !y_axis) return {0.0, 0.0, 0.0, 0.0};
  // A Y axis starts at its bottom row, so pixel_end is passed first as the top. The left Y axis
  // serves for both, as the layout gives the second the same rows.
  return {x_axis->pixel_start, x_axis->pixel_end, y_axis->pixel_end, y_axis->pixel_start};
}

}  // namespace chart
