#pragma once
// One pass over the chart's data: what series_ranges, PLOT's passes and the
// coordinate queries read, taken once at the pass's start. It holds the
// records and the data store as they lie in host memory and, worked out from
// them, each axis's mapping to device pixels; from these it answers for any
// cell whether it is plotted, where it lies against its axis ranges and
// where it goes on the screen.
//
// The rule a pass rests on: while it runs, nothing it reads changes. A pass
// changes only what it does not read (the statistics of the series, the
// pixels of the screen), and it runs no script procedure. Debug and
// sanitizer builds check the rule when the pass ends.

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "chart/model/chart_records.h"
#include "chart/model/data_store.h"
#include "chart/model/value_filters.h"
#include "chart/render/value_to_pixel.h"

namespace chart {

class Engine;

class ChartPass {
 public:
  explicit ChartPass(Engine& engine);
  ~ChartPass();
  ChartPass(const ChartPass&) = delete;
  ChartPass& operator=(const ChartPass&) = delete;

  // The records, null where chart_record, axis_record and series_record give
  // null.
  ChartRecord* chart() const { return chart_; }
  AxisRecord* axis(int axis) const {
    return axis >= 0 && axis < kAxisCount ? axes_[static_cast<std::size_t>(axis)] : nullptr;
  }
  SeriesRecord* series(int column) const {
    return column >= 0 && static_cast<std::size_t>(column) < series_.size()
               ? &series_[static_cast<std::size_t>(column)]
               : nullptr;
  }
  // Cell (row, column) as read_cell reads it.
  double cell(int row, int column) const { return cells_.cell(row, column); }

  // The axis that column `column` is drawn against (series_axis of its
  // record; the left Y axis without one).
  int column_axis(int column) const {
    const SeriesRecord* record = series(column);
    return record ? series_axis(*record) : kLeftYAxis;
  }

  // Whether a cell of column `column` holding v, in a row whose X value is x,
  // is not plotted: a missing value by the chart's missing mode, 0.0 on an
  // axis whose log_scale is exactly 1, or an X outside the X range.
  // Comparisons are exact. Nothing is skipped without the chart record.
  bool skips(double v, double x, int column) const;
  // The same for the cell (row, column).
  bool skips(int row, int column) const { return skips(cell(row, column), cell(row, 0), column); }

  // Where value v (a cell plus what is stacked under it) of column `column`,
  // in a row whose X value is x, lies: 0 inside, 1 above its axis maximum, 2
  // below its axis minimum, 3 X outside the X axis range. Without the axis
  // records every value is inside.
  int clip(double v, double x, int column) const;
  // The same for the cell (row, column) plus `addend`.
  int clip(int row, int column, double addend) const {
    return clip(cell(row, column) + addend, cell(row, 0), column);
  }

  // The device pixel of `value` on axis 0 (X: a column), 1 or 2 (Y: a row),
  // as value_to_pixel describes it.
  std::int16_t pixel(double value, int axis) const {
    return axis >= 0 && axis < kAxisCount ? mappings_[static_cast<std::size_t>(axis)].pixel(value)
                                          : std::int16_t{0};
  }
  // Whether a value has a place on Y axis `axis`: false only for a value that
  // is not positive on a logarithmic axis (log_scale exactly 1).
  bool has_pixel(double value, int axis) const {
    const AxisRecord* record = this->axis(axis);
    return !record || !(record->log_scale == 1 && value <= 0.0);
  }

  // The plot rectangle that the axes span (see plot_rect).
  PlotRect plot_rect() const;

 private:
  Engine& engine_;
  ChartRecord* chart_;
  std::array<AxisRecord*, kAxisCount> axes_;
  std::span<SeriesRecord> series_;
  CellReader cells_;
  std::array<AxisMapping, kAxisCount> mappings_;
#ifndef NDEBUG
  std::string reads_;  // what the pass read, as bytes: the same at its end
#endif
};

}  // namespace chart
