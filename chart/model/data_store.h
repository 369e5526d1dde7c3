#pragma once
// The data store: the chart's data as doubles in one host block, one row per
// stored data row and one column per chart column (column 0 the X value).
// Cell (r, j) is the double at index r * columns + j.
//
// Every access is bounded by the store as it is now: row below `capacity`,
// column below `columns`, and the bytes inside the live block. A cell outside
// reads as 0.0 and is never written.

#include <cstdint>
#include <cstring>
#include <span>

namespace chart {

class Engine;
class FunctionTable;

// Cell (row, column), both counted from 0; 0.0 outside the store.
double read_cell(Engine& engine, int row, int column);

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
CellBounds cell_bounds(Engine& engine);

// The cells as read_cell reads them, with the bounds and the store's block
// taken once: for a pass over many rows that changes neither the chart's
// column count nor the store (see ChartPass).
class CellReader {
 public:
  explicit CellReader(Engine& engine);
  // Cell (row, column); 0.0 outside the store.
  double cell(int row, int column) const {
    if (!bounds_.contains(row, column)) return 0.0;
    const auto index = static_cast<std::uint32_t>(row * bounds_.columns + column);
    if (index >= cells_.size()) return 0.0;
    double value = 0.0;
    std::memcpy(&value, &cells_[index], sizeof value);
    return value;
  }

 private:
  CellBounds bounds_;
  std::span<const double> cells_;  // those that lie wholly inside the store's block
};
// Argument n of a call as a value on the X axis: on a date X axis a date is
// its day number (and a number is taken as one); on a number or text X axis
// the argument as a double, so a date there reads as 0.0.
double x_axis_argument(Engine& engine, int n);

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
