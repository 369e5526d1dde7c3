#include "chart/render/coordinate_queries.h"

#include <cstdint>
#include <optional>

#include "chart/engine.h"
#include "chart/render/chart_pass.h"

namespace chart {
namespace {

namespace query_mode {
inline constexpr std::int16_t kWorld = 0;
inline constexpr std::int16_t kChartAxis = 1;
inline constexpr std::int16_t kPercent = 2;
inline constexpr std::int16_t kCellStart = 3;
inline constexpr std::int16_t kCellEnd = 4;
// Any other mode gives the value itself; this one stands for them.
inline constexpr std::int16_t kValueItself = -1;
}  // namespace query_mode

// What ATX and ATY return after their error.
constexpr std::int32_t kQueryFailed = -1;

bool is_numeric(Engine& engine, int n) {
  return (host_param_info(engine, n) & kTypeNumeric) != 0;
}

// A side of the cell box of character column `cell` (ATX, at row 0) or
// character row `cell` (ATY, at column 0) in the current font, measured by the
// character-cell text without drawing.
std::int32_t cell_side(Engine& engine, std::int16_t cell, bool across, bool far_side) {
  const std::int16_t font = make_font_current(engine, kSlotNotGiven);
  cell_text(engine, across ? std::int16_t{0} : cell, across ? cell : std::int16_t{0}, font, -1, -1,
            "", 1, CellTextMode::measure);
  const TextBox& box = engine.text.state.box;
  if (across) return far_side ? box.right : box.left;
  return far_side ? box.bottom : box.top;
}

// The modes ATX and ATY share: percent of the screen (the value a double),
// the sides of a character cell and any other mode, which gives the value
// itself (the value an integer, as the host reads it: 70000 is 4464).
std::int32_t screen_query(Engine& engine, std::int16_t mode, bool across) {
  switch (mode) {
    case query_mode::kPercent: {
      const double value = host_param_double(engine, 1);
      return across ? percent_to_device_x(engine, value) : percent_to_device_y(engine, value);
    }
    case query_mode::kCellStart:
    case query_mode::kCellEnd:
      return cell_side(engine, host_param_int(engine, 1), across, mode == query_mode::kCellEnd);
    default:
      return host_param_int(engine, 1);
  }
}

// The axis ATY maps a chart value on: the third argument when it is 0, 1 or
// 2 (as the host reads integers), else (absent, not numeric, not finite,
// another number) series record 0's axis.
int aty_axis(Engine& engine) {
  const std::optional<std::int16_t> axis = host_param_int_finite(engine, 3);
  if (axis && *axis >= kXAxis && *axis < kAxisCount) return *axis;
  const SeriesRecord* x_series = series_record(engine, 0);
  return x_series ? series_axis(*x_series) : kLeftYAxis;
}

// ATX(value, mode) when `across`, else ATY(value, mode[, axis]). The mode is
// read as the host reads integers (65537 is 1). ATX takes a value of any
// type, ATY only a numeric one.
void coordinate_query(Engine& engine, bool across) {
  if ((!across && !is_numeric(engine, 1)) || !is_numeric(engine, 2)) {
    report_error(engine, across ? errors::kAtxArguments : errors::kAtyArguments);
    host_return_int(engine, kQueryFailed);
    return;
  }
  std::int16_t mode = host_param_int(engine, 2);
  // Mode 1 before any chart record: the value itself, as in the other modes.
  if (mode == query_mode::kChartAxis && !chart_record(engine)) mode = query_mode::kValueItself;
  std::int32_t result = 0;
  switch (mode) {
    case query_mode::kWorld: {
      const double value = host_param_double(engine, 1);
      result = across ? world_to_device_x(engine, value) : world_to_device_y(engine, value);
      break;
    }
    case query_mode::kChartAxis:
      result = across ? ChartPass(engine).pixel(x_axis_argument(engine, 1), kXAxis)
                      : ChartPass(engine).pixel(host_param_double(engine, 1), aty_axis(engine));
      break;
    default:
      result = screen_query(engine, mode, across);
      break;
  }
  host_return_int(engine, result);
}

void atx(Engine& engine) {
  coordinate_query(engine, true);
}
void aty(Engine& engine) {
  coordinate_query(engine, false);
}

}  // namespace

void register_coordinate_query_functions(FunctionTable& table) {
  table.add("ATX", atx);
  table.add("ATY", aty);
}

}  // namespace chart
