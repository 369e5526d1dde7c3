#include "chart/draw/world_window.h"

#include <cmath>

#include "chart/engine.h"
#include "chart/render/number_helpers.h"

namespace chart {
namespace {

constexpr int kSetWindowArguments = 6;
// Down to across of a 4:3 screen, for a window set before the extents are known.
constexpr double kScreenHeightPerWidth = 3.0 / 4.0;

// SET_WINDOW(width, height, x0, y0, xdir, ydir): six numbers, the width not
// 0; a height of 0 is derived from the width. No result.
void set_window(Engine& engine) {
  bool numeric = host_param_info(engine, 0) == kSetWindowArguments;
  for (int n = 1; numeric && n <= kSetWindowArguments; ++n) {
    numeric = (host_param_info(engine, n) & kTypeNumeric) != 0;
  }
  if (!numeric) {
    report_error(engine, errors::kSetWindowArguments);
    return;
  }
  const double width = host_param_double(engine, 1);
  const double height = host_param_double(engine, 2);
  const double x0 = host_param_double(engine, 3);
  const double y0 = host_param_double(engine, 4);
  // A window of no width maps nothing; one whose extents or origin are not
  // finite numbers would map every point to nothing sensible either.
  const bool finite =
      std::isfinite(width) && std::isfinite(height) && std::isfinite(x0) && std::isfinite(y0);
  if (width == 0.0 || !finite) {
    report_error(engine, errors::kSetWindowDegenerate);
    return;
  }
  WorldWindow& world = engine.world_window;
  world.width = width;
  world.height = height;
  world.x0 = x0;
  world.y0 = y0;
  // The direction flags are integers as the host reads them: 16 bits, so
  // 40000 is as negative as -25536.
  world.xdir = host_param_int(engine, 5);
  world.ydir = host_param_int(engine, 6);
  engine.display.driver.window_mark = 1;
  if (world.height == 0.0) world.height = square_world_height(engine, width);
}

void win_width(Engine& engine) {
  host_return_double(engine, engine.world_window.width);
}
void win_height(Engine& engine) {
  host_return_double(engine, engine.world_window.height);
}
void win_x0(Engine& engine) {
  host_return_double(engine, engine.world_window.x0);
}
void win_y0(Engine& engine) {
  host_return_double(engine, engine.world_window.y0);
}
void win_xdir(Engine& engine) {
  host_return_int(engine, engine.world_window.xdir);
}
void win_ydir(Engine& engine) {
  host_return_int(engine, engine.world_window.ydir);
}

}  // namespace

std::int16_t world_to_device_x(Engine& engine, double x) {
  const WorldWindow& world = engine.world_window;
  const double per_unit = static_cast<double>(engine.display.driver.max_x) / world.width;
  const double device =
      world.xdir < 0 ? per_unit * (world.x0 + world.width - x) : per_unit * (x - world.x0);
  return round_to_pixel(device);
}

std::int16_t world_to_device_y(Engine& engine, double y) {
  const WorldWindow& world = engine.world_window;
  const double per_unit = static_cast<double>(engine.display.driver.max_y) / world.height;
  const double device =
      world.ydir < 0 ? (world.y0 + world.height - y) * per_unit : (y - world.y0) * per_unit;
  return round_to_pixel(device);
}

std::int16_t percent_to_device_x(Engine& engine, double v) {
  const DriverState& driver = engine.display.driver;
  const std::int32_t share = truncate_to_int32(static_cast<double>(driver.max_x) * v / 100.0);
  return saturate_to_int16(std::int64_t{share} + driver.clip_left);
}

std::int16_t percent_to_device_y(Engine& engine, double v) {
  const DriverState& driver = engine.display.driver;
  const std::int32_t share = truncate_to_int32(static_cast<double>(driver.max_y) * v / 100.0);
  return saturate_to_int16(std::int64_t{share} + driver.clip_top);
}

double square_world_height(Engine& engine, double width) {
  const DriverState& driver = engine.display.driver;
  if (driver.max_x <= 0 || driver.max_y <= 0 || !(driver.pixel_aspect > 0.0)) {
    return width * kScreenHeightPerWidth;
  }
  return width * (static_cast<double>(driver.max_y) / static_cast<double>(driver.max_x)) /
         driver.pixel_aspect;
}

void register_world_window_functions(FunctionTable& table) {
  table.add("SET_WINDOW", set_window);
  table.add("WIN_WIDTH", win_width);
  table.add("WIN_HEIGHT", win_height);
  table.add("WIN_X0", win_x0);
  table.add("WIN_Y0", win_y0);
  table.add("WIN_XDIR", win_xdir);
  table.add("WIN_YDIR", win_ydir);
}

}  // namespace chart
