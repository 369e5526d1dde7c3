/*
 * Turns a block pointer in ModelState and an index into a typed record pointer. The result points
 * into the block itself, so a SeriesRecord pointer must not be kept across a call that replaces
 * the series table.
 */
#include "chart/model/chart_records.h"

#include "chart/engine.h"

namespace chart {
namespace {

// Record `index` of a block holding a table of T; null outside the block.
template <class T>
T* table_entry(Engine& engine, FarPtr block, int index) {
  if (block.is_null() || index < 0) return nullptr;
  // Far pointers advance in bytes, hence the scaling by the record size.
  return engine_object<T>(engine, block + index * static_cast<std::int32_t>(sizeof(T)));
}

}  // namespace

ChartRecord* chart_record(Engine& engine) {
  return table_entry<ChartRecord>(engine, engine.model.chart_record, 0);
}

AxisRecord* axis_record(Engine& engine, int axis) {
  if (axis < 0 || axis >= kAxisCount) return nullptr;
  return table_entry<AxisRecord>(engine, engine.model.axis_records, axis);
}

SeriesRecord* series_record(Engine& engine, int column) {
  return table_entry<SeriesRecord>(engine, engine.model.series_table, column);
}

int series_axis(const SeriesRecord& series) {
  return series.axis == kSecondYAxis ? kSecondYAxis : kLeftYAxis;
}

}  // namespace chart
