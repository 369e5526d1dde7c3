#include "chart/model/series_ranges.h"

#include <array>

#include "chart/engine.h"
#include "chart/render/chart_pass.h"

namespace chart {
namespace {

// Plot types whose values pile up within a row.
constexpr std::uint8_t kAreaType = 2;
constexpr std::uint8_t kBarType = 3;
constexpr std::uint8_t kStackedBarType = 4;

// The length of row r's text, 0 when the row has none.
int text_length(Engine& engine, int row) {
  const std::optional<std::string_view> text = stored_text(engine, row);
  return text ? static_cast<int>(text->size()) : 0;
}

// The running sums of one row, per Y axis (index 1 left, 2 second).
struct RowStacks {
  std::array<std::int16_t, kAxisCount> bars{};  // bar slots met so far
  std::array<double, kAxisCount> base{};        // under the next stacked bar segment
  std::array<double, kAxisCount> stack{};       // the stack of area values
};

// One cell's part in the statistics of its column; x is the row's X value.
// Counting writes only the statistics fields, which the pass does not read,
// and the label width of a text X axis.
void count_cell(Engine& engine, const ChartPass& data, const RowRange& range, int row, int column,
                double v, double x, RowStacks& stacks) {
  SeriesRecord& series = *data.series(column);
  const int a = series_axis(series);
  const std::uint8_t t = series.type;
  const AxisRecord* axis = data.axis(a);
  // On a logarithmic axis values <= 0.0 leave the minimum alone.
  const bool log_axis = axis && axis->log_scale != 0;
  const bool bar_slot = t == kBarType || (t == kStackedBarType && stacks.bars[a] == 0);
  if (!data.skips(v, x, column)) {
    series.sum += v;
    double stacked = v;
    if (column >= 1 && t == kAreaType) stacked = stacks.stack[a] + v;
    if (column >= 1 && t == kStackedBarType) stacked = stacks.base[a] + v;
    if (stacked > series.max || series.count == 0) series.max = stacked;
    bool counted = true;
    if (v < series.min || series.count == 0) {
      if (log_axis && v <= 0.0) {
        counted = false;
      } else {
        series.min = v;
      }
    }
    if (column == 0 && t == kXText && row < range.last - 1) {
      AxisRecord& x_axis = *data.axis(kXAxis);
      const int w = (text_length(engine, row) + text_length(engine, row + 1) + 1) / 2;
      if (w > x_axis.text_label_width) x_axis.text_label_width = static_cast<std::int16_t>(w);
    }
    if (counted) series.count = static_cast<std::int16_t>(series.count + 1);
    if (bar_slot) {
      stacks.base[a] = v;
    } else if (column >= 1 && t == kStackedBarType) {
      stacks.base[a] += v;
    } else if (column >= 1 && t == kAreaType) {
      stacks.stack[a] += v;
    }
  }
  // Skipped cells take their bar slot too, so the slots do not depend on the data.
  if (bar_slot) stacks.bars[a] = static_cast<std::int16_t>(stacks.bars[a] + 1);
}

// BUFF_LIMIT(): no limits. BUFF_LIMIT(first, last): plot rows first..last,
// counted from 1. BUFF_LIMIT(@first, @last): the plotted range into them.
void buff_limit(Engine& engine) {
  ChartRecord* chart = chart_record(engine);
  if (!chart) return;
  if (host_param_info(engine, 0) != 2) {
    chart->first_limit = 0;
    chart->last_limit = 0;
    return;
  }
  const bool by_reference = (host_param_info(engine, 1) & kTypeByReference) != 0 &&
                            (host_param_info(engine, 2) & kTypeByReference) != 0;
  if (by_reference) {
    const RowRange range = plot_row_range(engine);
    host_store_int(engine, range.first + 1, 1);
    host_store_int(engine, range.last, 2);
    return;
  }
  // A first row below 1 means from the first row.
  const std::int32_t first = static_cast<std::int32_t>(host_param_int(engine, 1)) - 1;
  chart->first_limit = static_cast<std::int16_t>(first < 0 ? 0 : first);
  chart->last_limit = host_param_int(engine, 2);
}

}  // namespace

RowRange plot_row_range(Engine& engine) {
  const ChartRecord* chart = chart_record(engine);
  if (!chart || chart->rows == 0) return {};
  RowRange range;
  range.first = chart->first_limit > 0 ? chart->first_limit : std::int16_t{0};
  range.last = chart->rows;
  if (chart->last_limit != 0 && range.first <= chart->rows && chart->last_limit <= chart->rows) {
    range.last = chart->last_limit;
  }
  return range;
}

void series_ranges(Engine& engine) {
  ChartRecord* chart = chart_record(engine);
  AxisRecord* x_axis = axis_record(engine, kXAxis);
  if (!chart || !x_axis) return;
  const RowRange range = plot_row_range(engine);
  int columns = 0;  // only the columns that have a record
  while (columns < chart->columns) {
    SeriesRecord* series = series_record(engine, columns);
    if (!series) break;
    series->count = 0;
    series->sum = series->max = series->min = 0.0;
    ++columns;
  }
  x_axis->text_label_width = 0;

  const ChartPass data(engine);
  RowStacks stacks;
  for (int row = range.first; row < range.last; ++row) {
    stacks = RowStacks{};
    const double x = data.cell(row, 0);
    for (int column = 0; column < columns; ++column) {
      count_cell(engine, data, range, row, column, data.cell(row, column), x, stacks);
    }
  }
  chart->bar_slots =
      range.first < range.last
          ? static_cast<std::int16_t>(stacks.bars[kLeftYAxis] + stacks.bars[kSecondYAxis])
          : std::int16_t{0};
}

void register_series_range_functions(FunctionTable& table) {
  table.add("BUFF_LIMIT", buff_limit);
}

}  // namespace chart
