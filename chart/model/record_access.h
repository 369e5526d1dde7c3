#pragma once
// The chart records and the data store's cells, reached through addresses
// resolved once (ModelState's resolved tables): inline, since the drawing
// passes take them for every cell. Included by chart/engine.h after Engine.

#include <cstring>

#include "chart/engine.h"

namespace chart {

namespace record_access {

// Entry `index` of a table of T; null outside the block.
template <class T>
T* table_entry(Engine& engine, ResolvedTable<T>& table, FarPtr block, int index) {
  const ResolvedTable<T>& resolved = resolve_table(engine.runtime().memory(), table, block);
  if (index < 0 || static_cast<std::uint32_t>(index) >= resolved.entries) return nullptr;
  return resolved.first + index;
}

}  // namespace record_access

inline ChartRecord* chart_record(Engine& engine) {
  return record_access::table_entry(engine, engine.model.resolved_chart, engine.model.chart_record, 0);
}

inline AxisRecord* axis_record(Engine& engine, int axis) {
  if (axis >= kAxisCount) return nullptr;
  return record_access::table_entry(engine, engine.model.resolved_axes, engine.model.axis_records,
                                    axis);
}

inline SeriesRecord* series_record(Engine& engine, int column) {
  return record_access::table_entry(engine, engine.model.resolved_series, engine.model.series_table,
                                    column);
}

inline CellBounds cell_bounds(Engine& engine) {
  const ChartRecord* chart = chart_record(engine);
  return chart ? CellBounds{chart->columns, chart->capacity} : CellBounds{};
}

// Where cell (row, column) lies in the data store, within `bounds`; null
// outside them or outside the store's block.
inline double* cell_address(Engine& engine, const CellBounds& bounds, int row, int column) {
  if (!bounds.contains(row, column)) return nullptr;
  const auto index = static_cast<std::uint32_t>(row * bounds.columns + column);
  return record_access::table_entry(engine, engine.model.resolved_store, engine.model.data_store,
                                    static_cast<int>(index));
}

// The same within the store's bounds as the chart record gives them now.
inline double* cell_address(Engine& engine, int row, int column) {
  return cell_address(engine, cell_bounds(engine), row, column);
}

inline double read_cell(Engine& engine, int row, int column) {
  return CellReader(engine).cell(row, column);
}

inline CellReader::CellReader(Engine& engine) : engine_(engine), bounds_(cell_bounds(engine)) {}

inline double CellReader::cell(int row, int column) const {
  const double* cell = cell_address(engine_, bounds_, row, column);
  double value = 0.0;
  if (cell) std::memcpy(&value, cell, sizeof value);
  return value;
}

}  // namespace chart
