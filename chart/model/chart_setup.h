#pragma once
// Setting up a chart: creating the chart, axis and series records with their
// defaults (INITDATA), and putting every setting back (VKT_RESET).

#include <cstdint>

namespace chart {

class Engine;
class FunctionTable;

// Creates the records a chart of n columns (X column included) needs and
// empties the data: the chart and axis records once, as a unit; a new series
// table whenever there is none or n is above `columns`, with every setting
// reset. Returns 0, or -1 when a record could not be allocated ((15, 2) has
// been reported): a refused chart or axis record leaves neither, a refused
// series table leaves no table and 0 columns.
int init_chart_records(Engine& engine, std::int16_t columns);

// Every setting of the chart, its axes and its series to its default; the
// data, row counts and limits stay. Nothing before the chart record exists.
void reset_chart_settings(Engine& engine);

// INITDATA, VKT_RESET.
void register_chart_setup_functions(FunctionTable& table);

}  // namespace chart
