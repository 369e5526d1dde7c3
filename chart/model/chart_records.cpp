#include "chart/model/chart_records.h"

#include "chart/engine.h"

namespace chart {
namespace {

// Record `index` of a block holding a table of T; null outside the block.
template <class T>
T* table_entry(Engine& engine, ResolvedTable<T>& table, FarPtr block, int index) {
  const ResolvedTable<T>& resolved = resolve_table(engine.runtime().memory(), table, block);
  if (index < 0 || static_cast<std::uint32_t>(index) >= resolved.entries) return nullptr;
  return resolved.first + index;
}

}  // namespace

ChartRecord* chart_record(Engine& engine) {
  return table_entry(engine, engine.model.resolved_chart, engine.model.chart_record, 0);
}

AxisRecord* axis_record(Engine& engine, int axis) {
  if (axis >= kAxisCount) return nullptr;
  return table_entry(engine, engine.model.resolved_axes, engine.model.axis_records, axis);
}

SeriesRecord* series_record(Engine& engine, int column) {
  return table_entry(engine, engine.model.resolved_series, engine.model.series_table, column);
}

int series_axis(const SeriesRecord& series) {
  return series.axis == kSecondYAxis ? kSecondYAxis : kLeftYAxis;
}

}  // namespace chart
