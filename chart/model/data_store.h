#pragma once
// The data store: the chart's data as doubles in one host block, one row per
// stored data row and one column per chart column (column 0 the X value).
// Cell (r, j) is the double at index r * columns + j.
//
// Every access is bounded by the store as it is now: row below `capacity`,
// column below `columns`, and the bytes inside the live block. A cell outside
// reads as 0.0 and is never written.

#include <cstdint>

namespace chart {

class Engine;
class FunctionTable;

// Cell (row, column), both counted from 0; 0.0 outside the store.
inline double read_cell(Engine& engine, int row, int column);  // chart/model/record_access.h

// The cells that access reaches: row below the chart's capacity, column below
// its column count; none without a chart record.
struct CellBounds {
  std::int32_t columns = 0;
  std::int32_t capacity = 0;
  bool contains(int row, int column) const {
    return row >= 0 && column >= 0 && column < columns && row < capacity;
  }
};
// The bounds as the chart record gives them now.
inline CellBounds cell_bounds(Engine& engine);  // chart/model/record_access.h

// The cells as read_cell reads them, for a pass over many rows that changes
// neither the chart's column count nor the store (series_ranges, PLOT's
// passes): the bounds are taken from the chart record once, and the store's
// address is resolved again only when a host block was allocated or freed.
class CellReader {
 public:
  inline explicit CellReader(Engine& engine);
  // Cell (row, column); 0.0 outside the store.
  inline double cell(int row, int column) const;

 private:
  Engine& engine_;
  CellBounds bounds_;
};
// Writes a cell; false (nothing written) outside the store.
bool write_cell(Engine& engine, int row, int column, double value);

// Rows of `columns` doubles that fit the data store as it is now:
// floor(floor(bytes / columns) / 8); 0 without a store or without columns.
std::uint16_t store_capacity(Engine& engine, std::int16_t columns);

// Recomputes the chart's capacity for the store as it is now (after the
// store was allocated or freed); nothing before the chart record exists.
void refresh_capacity(Engine& engine);

// STORE_DATA, CELL.
void register_data_store_functions(FunctionTable& table);

}  // namespace chart
