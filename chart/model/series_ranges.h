#pragma once
// Which rows are plotted (the stored rows within the limits of BUFF_LIMIT),
// and the per-column statistics over them that scaling and drawing use.

#include <cstdint>

namespace chart {

class Engine;
class FunctionTable;

// The plotted rows first..last-1, counted from 0; none when first >= last.
struct RowRange {
  std::int16_t first = 0;
  std::int16_t last = 0;
};

// From the stored row count and the limits: the first row is first_limit (a
// negative limit counts as 0), the range ends at the row count, or at
// last_limit when that is set and both the first row and the limit lie
// within the stored rows. Nothing before the chart record exists.
RowRange plot_row_range(Engine& engine);

// Over the plotted rows, for every column: count, sum, maximum (over stacked
// values) and minimum of the values that are plotted; the label width of a
// text X axis; the bar slots of the chart. Nothing without the records.
void series_ranges(Engine& engine);

// BUFF_LIMIT.
void register_series_range_functions(FunctionTable& table);

}  // namespace chart
