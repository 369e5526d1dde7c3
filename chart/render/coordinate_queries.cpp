#include "chart/render/coordinate_queries.h"

#include <cstdint>
#include <limits>

#include "chart/engine.h"
#include "chart/render/number_helpers.h"
#include "chart/render/value_to_pixel.h"

namespace chart {
namespace {

namespace query_mode {
inline constexpr std::int32_t kWorld = 0;
inline constexpr std::int32_t kChartAxis = 1;
inline constexpr std::int32_t kPercent = 2;
inline constexpr std::int32_t kCellStart = 3;
inline constexpr std::int32_t kCellEnd = 4;
}  // namespace query_mode

// What ATX and ATY return after their error.
constexpr std::int32_t kQueryFailed = -1;

bool is_numeric(Engine& engine, int n) {
  return (host_param_info(engine, n) & kTypeNumeric) != 0;
}

// A side of the cell box of character column `column` (ATX, at row 0) or
// character row `row` (ATY, at column 0) in the current font, measured by the
// character-cell text without drawing. A cell number beyond a 16-bit word
// lies outside every grid: the previous text box is left as it is.
std::int32_t cell_side(Engine& engine, double cell, bool across, bool far_side) {
  const std::int32_t whole = truncate_to_int32(cell);
  if (whole >= std::numeric_limits<std::int16_t>::min() &&
      whole <= std::numeric_limits<std::int16_t>::max()) {
    const auto number = static_cast<std::int16_t>(whole);
    const std::int16_t font = make_font_current(engine, kSlotNotGiven);
    cell_text(engine, across ? std::int16_t{0} : number, across ? number : std::int16_t{0}, font,
              -1, -1, "", 1, CellTextMode::measure);
  }
  const TextBox& box = engine.text.state.box;
  if (across) return far_side ? box.right : box.left;
  return far_side ? box.bottom : box.top;
}

// The modes ATX and ATY share: percent of the screen, the sides of a
// character cell, and any other mode, which gives the value itself.
std::int32_t screen_query(Engine& engine, std::int32_t mode, double value, bool across) {
  switch (mode) {
    case query_mode::kPercent:
      return across ? percent_to_device_x(engine, value) : percent_to_device_y(engine, value);
    case query_mode::kCellStart:
    case query_mode::kCellEnd:
      return cell_side(engine, value, across, mode == query_mode::kCellEnd);
    default:
      return truncate_to_int32(value);
  }
}

// ATX(value, mode).
void atx(Engine& engine) {
  if (!is_numeric(engine, 2)) {
    report_error(engine, errors::kAtxArguments);
    host_return_int(engine, kQueryFailed);
    return;
  }
  const std::int32_t mode = truncate_to_int32(host_param_double(engine, 2));
  const double value = host_param_double(engine, 1);
  std::int32_t result = 0;
  switch (mode) {
    case query_mode::kWorld:
      result = world_to_device_x(engine, value);
      break;
    case query_mode::kChartAxis:
      if (!chart_record(engine)) {
        result = truncate_to_int32(value);
      } else {
        // A date is its day number; a number on a date X axis is taken as
        // one already.
        const bool is_date = (host_param_info(engine, 1) & kTypeDate) != 0;
        result = value_to_pixel(engine, is_date ? day_number(host_param_date(engine, 1)) : value,
                                kXAxis);
      }
      break;
    default:
      result = screen_query(engine, mode, value, true);
      break;
  }
  host_return_int(engine, result);
}

// The axis ATY maps a chart value on: the third argument when it is 0, 1 or
// 2, else (absent, not numeric, another number) series record 0's axis.
int aty_axis(Engine& engine) {
  if (is_numeric(engine, 3)) {
    const double axis = host_param_double(engine, 3);
    if (axis >= kXAxis && axis < kAxisCount) return truncate_to_int32(axis);
  }
  const SeriesRecord* x_series = series_record(engine, 0);
  return x_series ? series_axis(*x_series) : kLeftYAxis;
}

// ATY(value, mode[, axis]).
void aty(Engine& engine) {
  if (!is_numeric(engine, 1) || !is_numeric(engine, 2)) {
    report_error(engine, errors::kAtyArguments);
    host_return_int(engine, kQueryFailed);
    return;
  }
  const std::int32_t mode = truncate_to_int32(host_param_double(engine, 2));
  const double value = host_param_double(engine, 1);
  std::int32_t result = 0;
  switch (mode) {
    case query_mode::kWorld:
      result = world_to_device_y(engine, value);
      break;
    case query_mode::kChartAxis:
      result = chart_record(engine) ? value_to_pixel(engine, value, aty_axis(engine))
                                    : truncate_to_int32(value);
      break;
    default:
      result = screen_query(engine, mode, value, false);
      break;
  }
  host_return_int(engine, result);
}

}  // namespace

void register_coordinate_query_functions(FunctionTable& table) {
  table.add("ATX", atx);
  table.add("ATY", aty);
}

}  // namespace chart
