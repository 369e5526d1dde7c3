/*
 * Finds the records through the far pointers in engine.model anew on each call, so callers get the
 * current blocks.
 */
#include "chart/model/chart_records.h"

#include "chart/engine.h"

namespace chart {

ChartRecord* chart_record(Engine& engine) {
  return engine_table_entry<ChartRecord>(engine, engine.model.chart_record, 0);
}

AxisRecord* axis_record(Engine& engine, int axis) {
  if (axis < 0 || axis >= kAxisCount) return nullptr;
  return engine_table_entry<AxisRecord>(engine, engine.model.axis_records,
                                        static_cast<std::uint32_t>(axis));
}

SeriesRecord* series_record(Engine& engine, int column) {
  // Tested before the cast, which would turn -1 into 4294967295.
  if (column < 0) return nullptr;
  return engine_table_entry<SeriesRecord>(engine, engine.model.series_table,
                                          static_cast<std::uint32_t>(column));
}

int series_axis(const SeriesRecord& series) {
  // A zero-filled record has axis 0 and so counts as left, as would 3.
  return series.axis == kSecondYAxis ? kSecondYAxis : kLeftYAxis;
}

}  // namespace chart
