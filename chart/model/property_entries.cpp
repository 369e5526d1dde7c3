// The property entry points: each names a code, and for axes which axis, and
// leaves the work to its dispatcher.
#include <array>
#include <string_view>
#include <utility>

#include "chart/engine.h"

namespace chart {
namespace {

// Where an axis entry finds its axis.
enum class AxisFrom : std::uint8_t {
  x_axis,     // always the X axis
  y_axis,     // the Y axis named by argument 2 (codes 1..12) or 1 (codes 14..19): 1 or 2, else 1
  argument1,  // argument 1 as the axis (SET_GRID)
};

// One host function on an axis: the name it is called by, its row in kAxisCodes and the rule for
// finding the axis. The X and Y functions of a pair share a code and differ in that rule alone.
struct AxisEntry {
  std::string_view name;
  std::int16_t code;
  AxisFrom axis;
};

// One host function on a series or on the chart; no axis rule is needed, because series_property
// reads the series from argument 1 itself.
struct CodeEntry {
  std::string_view name;
  std::int16_t code;
};

// clang-format off
constexpr std::array kAxisEntries{
    AxisEntry{"X_LABEL",    1,  AxisFrom::x_axis}, AxisEntry{"Y_LABEL",    1,  AxisFrom::y_axis},
    AxisEntry{"SET_XLOG",   2,  AxisFrom::x_axis}, AxisEntry{"SET_YLOG",   2,  AxisFrom::y_axis},
    AxisEntry{"SET_XNOLBL", 3,  AxisFrom::x_axis}, AxisEntry{"SET_YNOLBL", 3,  AxisFrom::y_axis},
    AxisEntry{"SET_XLINE",  4,  AxisFrom::x_axis}, AxisEntry{"SET_YLINE",  4,  AxisFrom::y_axis},
    AxisEntry{"SET_XREV",   5,  AxisFrom::x_axis}, AxisEntry{"SET_YREV",   5,  AxisFrom::y_axis},
    AxisEntry{"SET_XUSER",  6,  AxisFrom::x_axis}, AxisEntry{"SET_YUSER",  6,  AxisFrom::y_axis},
    AxisEntry{"SET_XMIN",   7,  AxisFrom::x_axis}, AxisEntry{"SET_YMIN",   7,  AxisFrom::y_axis},
    AxisEntry{"SET_XMAX",   8,  AxisFrom::x_axis}, AxisEntry{"SET_YMAX",   8,  AxisFrom::y_axis},
    AxisEntry{"SET_XSTEP",  9,  AxisFrom::x_axis}, AxisEntry{"SET_YSTEP",  9,  AxisFrom::y_axis},
    AxisEntry{"SET_XSIZE",  10, AxisFrom::x_axis}, AxisEntry{"SET_YSIZE",  10, AxisFrom::y_axis},
    AxisEntry{"SET_XDEC",   11, AxisFrom::x_axis}, AxisEntry{"SET_YDEC",   11, AxisFrom::y_axis},
    AxisEntry{"SET_XEVERY", 12, AxisFrom::x_axis}, AxisEntry{"SET_YEVERY", 12, AxisFrom::y_axis},
    AxisEntry{"SET_GRID",   13, AxisFrom::argument1},
    AxisEntry{"RET_XTICKS", 14, AxisFrom::x_axis}, AxisEntry{"RET_YTICKS", 14, AxisFrom::y_axis},
    AxisEntry{"RET_XSTEP",  15, AxisFrom::x_axis}, AxisEntry{"RET_YSTEP",  15, AxisFrom::y_axis},
    AxisEntry{"RET_XMIN",   16, AxisFrom::x_axis}, AxisEntry{"RET_YMIN",   16, AxisFrom::y_axis},
    AxisEntry{"RET_XMAX",   17, AxisFrom::x_axis}, AxisEntry{"RET_YMAX",   17, AxisFrom::y_axis},
    AxisEntry{"RET_XSIZE",  18, AxisFrom::x_axis}, AxisEntry{"RET_YSIZE",  18, AxisFrom::y_axis},
    AxisEntry{"RET_XDEC",   19, AxisFrom::x_axis}, AxisEntry{"RET_YDEC",   19, AxisFrom::y_axis},
};

// The code is written out in each entry, so the order here is free, unlike in kSeriesCodes, where
// the position is the code. The same holds for the other two entry tables.
constexpr std::array kSeriesEntries{
    CodeEntry{"SET_AXIS",   1}, CodeEntry{"SET_TYPE",   2}, CodeEntry{"SET_STYLE",  3},
    CodeEntry{"SET_LN_PAT", 4}, CodeEntry{"SET_COLOR",  5}, CodeEntry{"LEGEND_SET", 6},
    CodeEntry{"SERIES_MIN", 7}, CodeEntry{"SERIES_MAX", 8}, CodeEntry{"SERIES_SUM", 9},
};

// The names starting with RET_ lead to read-only rows of kChartCodes, so an argument passed to
// them is ignored.
constexpr std::array kChartEntries{
    CodeEntry{"SET_STAGGR", 1},  CodeEntry{"SET_BASE",   2},  CodeEntry{"SET_BARWID", 3},
    CodeEntry{"SET_MISS",   4},  CodeEntry{"SET_MISVAL", 5},  CodeEntry{"G_LABEL",    6},
    CodeEntry{"SET_G_FONT", 7},  CodeEntry{"SET_S_FONT", 8},  CodeEntry{"SET_L_FONT", 9},
    CodeEntry{"SET_VAL10",  10}, CodeEntry{"SET_VAL11",  11}, CodeEntry{"SET_VAL12",  12},
    CodeEntry{"RET_VAL13",  13}, CodeEntry{"RET_TICK",   14}, CodeEntry{"SET_VAL15",  15},
    CodeEntry{"SET_VAL16",  16}, CodeEntry{"SET_OUTLIN", 17}, CodeEntry{"SET_BREAK",  18},
    CodeEntry{"SET_ADJBAR", 19}, CodeEntry{"SET_XINSET", 20}, CodeEntry{"SET_YINSET", 21},
    CodeEntry{"SET_BARFRC", 22}, CodeEntry{"RET_XPIX1",  23}, CodeEntry{"RET_XPIX2",  24},
    CodeEntry{"RET_YPIX1",  25}, CodeEntry{"RET_YPIX2",  26}, CodeEntry{"RET_ROWS",   27},
    CodeEntry{"RET_CAPAC",  28}, CodeEntry{"RET_COLS",   29},
};
// clang-format on

int entry_axis(Engine& engine, const AxisEntry& entry) {
  switch (entry.axis) {
    case AxisFrom::x_axis:
      return kXAxis;
    case AxisFrom::argument1:
      // Passed on unchecked: axis_property does nothing for an axis that has no record.
      return host_param_int(engine, 1);
    case AxisFrom::y_axis:
      break;
  }
  // Setters take their value as argument 1 and the axis after it, while the getters from code 14
  // on have no value, so the axis moves up to first place. Code 13 does not get here, since
  // SET_GRID uses argument1.
  const int arg = entry.code <= 12 ? 2 : 1;
  const bool numeric = (host_param_info(engine, arg) & kTypeNumeric) != 0;
  const std::int16_t axis = host_param_int(engine, arg);
  // SET_YMIN(5, 2) and RET_YMIN(2) reach the second Y axis. A missing, non-numeric or other axis
  // argument falls back to the left one, so SET_YMIN(5) works on a chart with a single Y axis.
  return numeric && axis == kSecondYAxis ? kSecondYAxis : kLeftYAxis;
}

// A registered function receives the engine and nothing else, so it cannot be told which entry it
// was called for. Making the table index a template parameter gives each entry a function of its
// own with the index built in.
template <std::size_t I>
void axis_entry(Engine& engine) {
  // Bound at compile time, so no name is looked up when the host calls.
  constexpr const AxisEntry& entry = kAxisEntries[I];
  axis_property(engine, entry.code, entry_axis(engine, entry));
}

// Same scheme as axis_entry, with just the code to pass on.
template <std::size_t I>
void series_entry(Engine& engine) {
  series_property(engine, kSeriesEntries[I].code);
}

template <std::size_t I>
void chart_entry(Engine& engine) {
  chart_property(engine, kChartEntries[I].code);
}

template <std::size_t... I>
void add_axis_entries(FunctionTable& table, std::index_sequence<I...>) {
  (table.add(kAxisEntries[I].name, axis_entry<I>), ...);
}
template <std::size_t... I>
void add_series_entries(FunctionTable& table, std::index_sequence<I...>) {
  (table.add(kSeriesEntries[I].name, series_entry<I>), ...);
}
template <std::size_t... I>
void add_chart_entries(FunctionTable& table, std::index_sequence<I...>) {
  (table.add(kChartEntries[I].name, chart_entry<I>), ...);
}

}  // namespace

// The sequences take their length from the tables, so a row added to a table is registered without
// a change here. A new code also needs its row in the matching code table, or the call finds none
// and stores nothing.
void register_property_functions(FunctionTable& table) {
  add_axis_entries(table, std::make_index_sequence<kAxisEntries.size()>());
  add_series_entries(table, std::make_index_sequence<kSeriesEntries.size()>());
  add_chart_entries(table, std::make_index_sequence<kChartEntries.size()>());
  // These two work on several slots or on a field without a code, so they are registered by hand.
  table.add("GRF_COLORS", grf_colors);
  table.add("AXIS_VALUE", axis_value);
}

}  // namespace chart
