/*
 * Appends and edits rows of doubles in the chart's data block, and checks a cell's position before
 * touching it. STORE_DATA and CELL take their arguments from the host and write through
 * write_cell, which gets its address from cell_address. The first stored row settles the X kind in
 * series 0, and later rows and x_axis_argument read it back from there. The row count and capacity
 * live in the chart record, so refresh_capacity has to run once the store or the column count has
 * changed.
 */
#include "chart/model/data_store.h"

#include <algorithm>
#include <cstring>
#include <span>

#include "chart/engine.h"

namespace chart {
namespace {

constexpr std::uint32_t kCellBytes = sizeof(double);

bool is_numeric(Engine& engine, int n) {
  return (host_param_info(engine, n) & kTypeNumeric) != 0;
}
bool is_date(Engine& engine, int n) {
  return (host_param_info(engine, n) & kTypeDate) != 0;
}
bool is_character(Engine& engine, int n) {
  return (host_param_info(engine, n) & kTypeCharacter) != 0;
}

// The X kind that the first row's argument 1 fixes, if it is a storable one.
std::optional<std::uint8_t> x_kind_of_argument(Engine& engine) {
  if (is_date(engine, 1)) return kXDate;
  if (is_numeric(engine, 1)) return kXNumber;
  if (is_character(engine, 1)) return kXText;
  return std::nullopt;
}

// STORE_DATA(x, y1, y2, ...): appends a row; returns the new row count.
void store_data(Engine& engine) {
  ChartRecord* chart = chart_record(engine);
  if (!chart) return;
  SeriesRecord* x_series = series_record(engine, 0);
  // While the chart is empty, argument 1 decides the X kind. Later rows follow the kind that
  // series 0 holds, whatever type their own argument has.
  if (chart->rows == 0) {
    const std::optional<std::uint8_t> kind = x_kind_of_argument(engine);
    if (!kind) {
      report_error(engine, errors::kStoreDataKind);
      host_return_int(engine, -1);
      return;
    }
    if (x_series) x_series->type = *kind;
  }
  const std::uint8_t kind = x_series ? x_series->type : kXNumber;
  // Tested before the text pool or a cell is touched. A negative row count also counts as full,
  // and a text X has the further limit kMaxTexts.
  const bool full = chart->rows < 0 || chart->rows >= chart->capacity ||
                    engine.model.data_store.is_null() ||
                    (kind == kXText && chart->rows >= kMaxTexts);
  if (full) {
    report_error(engine, errors::kStoreDataFull);
    host_return_int(engine, -1);
    return;
  }
  const int row = chart->rows;
  double x = 0.0;
  switch (kind) {
    case kXDate:
      x = x_axis_argument(engine, 1);  // anything but a date or number stores day 0
      break;
    case kXText: {
      // A later X that is not a text stores an empty text, so that text k
      // still belongs to row k.
      const char* text = host_param_str(engine, 1);
      const std::string_view view =
          text ? std::string_view(text, host_param_strlen(engine, 1)) : std::string_view();
      // The text goes in before the cells and the row count, so a refused text adds no row.
      if (!append_text(engine, view)) {
        report_error(engine, errors::kStoreDataFull);
        host_return_int(engine, -1);
        return;
      }
      // A text row's X is its own index from 0: the third row stores 2.0, which is also the number
      // of its text.
      x = row;
      break;
    }
    default:
      x = host_param_double(engine, 1);
      break;
  }
  write_cell(engine, row, 0, x);
  // Argument 1 is X, so column c takes argument c + 1: with three columns, arguments 2 and 3 fill
  // columns 1 and 2. A non-numeric argument leaves its cell with what the block already held.
  for (int column = 1; column < chart->columns; ++column) {
    if (is_numeric(engine, column + 1)) {
      write_cell(engine, row, column, host_param_double(engine, column + 1));
    }
  }
  chart->rows = static_cast<std::int16_t>(row + 1);
  host_return_int(engine, chart->rows);
}

// CELL(row, column, [value]): row from 1, column from 0; returns the cell.
void cell(Engine& engine) {
  ChartRecord* chart = chart_record(engine);
  const std::int16_t row = host_param_int(engine, 1);
  const std::int16_t column = host_param_int(engine, 2);
  // The row is checked against the capacity, not the row count, so CELL can reach rows beyond the
  // last stored one.
  if (!chart || engine.model.data_store.is_null() || column < 0 || column >= chart->columns ||
      row < 1 || row > chart->capacity) {
    report_error(engine, errors::kCellOutOfRange);
    return;
  }
  // A date is accepted for the X column alone; in another column it fails the numeric test as
  // well, unless its type bits say both, and nothing is written.
  if (column == 0 && is_date(engine, 3)) {
    write_cell(engine, row - 1, column, day_number(host_param_date(engine, 3)));
  } else if (is_numeric(engine, 3)) {
    write_cell(engine, row - 1, column, host_param_double(engine, 3));
  }
  // This runs for a plain read too: with 4 rows stored, reading row 10 raises the count to 10.
  if (chart->rows < row) chart->rows = row;
  host_return_double(engine, read_cell(engine, row - 1, column));
}

// Where cell (row, column) lies in the data store; null outside the chart's
// bounds or outside the store's block.
double* cell_address(Engine& engine, int row, int column) {
  const CellBounds bounds = cell_bounds(engine);
  if (!bounds.contains(row, column)) return nullptr;
  // The bounds test has ruled out negative values before this cast. With 7 columns, row 2 and
  // column 3 give index 2 * 7 + 3 = 17.
  const auto index = static_cast<std::uint32_t>(row * bounds.columns + column);
  return engine_table_entry<double>(engine, engine.model.data_store, index);
}

}  // namespace

double x_axis_argument(Engine& engine, int n) {
  const SeriesRecord* x_series = series_record(engine, 0);
  const bool date_axis = x_series && x_series->type == kXDate;
  if (date_axis && is_date(engine, n)) return day_number(host_param_date(engine, n));
  return host_param_double(engine, n);
}

CellBounds cell_bounds(Engine& engine) {
  const ChartRecord* chart = chart_record(engine);
  return chart ? CellBounds{chart->columns, chart->capacity} : CellBounds{};
}

double read_cell(Engine& engine, int row, int column) {
  return CellReader(engine).cell(row, column);
}

CellReader::CellReader(Engine& engine)
    : bounds_(cell_bounds(engine)), cells_(engine_table<double>(engine, engine.model.data_store)) {}

bool write_cell(Engine& engine, int row, int column, double value) {
  double* cell = cell_address(engine, row, column);
  if (!cell) return false;
  std::memcpy(cell, &value, sizeof value);
  return true;
}

std::uint16_t store_capacity(Engine& engine, std::int16_t columns) {
  const ChartState* state = engine.model.state;
  const FarPtr store = engine.model.data_store;
  if (!state || store.is_null() || columns <= 0) return 0;
  // The smaller of the recorded size and the live block's size counts; a block whose size can't be
  // found gives 0 bytes and so no rows.
  const std::uint32_t bytes = std::min<std::uint32_t>(
      state->buffer_bytes, engine_host_memory(engine).block_size(store).value_or(0));
  // For 8000 bytes and 7 columns: 8000 / 7 = 1142, and 1142 / 8 = 142 rows, which take 7952 bytes.
  return static_cast<std::uint16_t>(bytes / static_cast<std::uint32_t>(columns) / kCellBytes);
}

void refresh_capacity(Engine& engine) {
  if (ChartRecord* chart = chart_record(engine)) {
    // The row count stays as it is. If the capacity falls to or below it, STORE_DATA refuses
    // further rows.
    chart->capacity = store_capacity(engine, chart->columns);
  }
}

void register_data_store_functions(FunctionTable& table) {
  table.add("STORE_DATA", store_data);
  table.add("CELL", cell);
}

}  // namespace chart
