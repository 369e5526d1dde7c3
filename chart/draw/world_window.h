#pragma once
// The world window: a rectangle of the plane that scripts draw in, mapped
// onto the whole screen of the current mode, optionally mirrored on either
// axis. SET_WINDOW sets it; WIN_WIDTH, WIN_HEIGHT, WIN_X0, WIN_Y0, WIN_XDIR
// and WIN_YDIR read it back. Its width and height also scale scalable text,
// whose sizes are given in world units.

#include <cstdint>

namespace chart {

class Engine;
class FunctionTable;

// The world window's start values.
inline constexpr double kStartWorldExtent = 100.0;

struct WorldWindow {
  double width = kStartWorldExtent;   // world extent across the screen; never 0 once set
  double height = kStartWorldExtent;  // world extent down the screen
  double x0 = 0.0;                    // world x at the left edge (the right edge when mirrored)
  double y0 = 0.0;                    // world y at the top edge (the bottom edge when mirrored)
  std::int16_t xdir = 1;              // negative: the x axis is mirrored
  std::int16_t ydir = 1;              // negative: the y axis is mirrored (world y grows upward)
};

// The device column of world x: (max_x / width) x (x - x0), or
// (max_x / width) x (x0 + width - x) when mirrored, rounded half away from
// zero; a position beyond the 16-bit range saturates at its end.
std::int16_t world_to_device_x(Engine& engine, double x);
// The device row of world y, likewise with max_y, height, y0 and ydir.
std::int16_t world_to_device_y(Engine& engine, double y);

// The device column of a percentage of the screen width: max_x x v / 100
// truncated toward zero, plus the clip rectangle's left edge.
std::int16_t percent_to_device_x(Engine& engine, double v);
// The device row of a percentage of the screen height, likewise.
std::int16_t percent_to_device_y(Engine& engine, double v);

// The height that makes world units as long down the screen as across it for
// a window `width` wide: width x (max_y / max_x) / pixel_aspect in the
// current mode's tables. Before any mode's tables are loaded (no extents
// yet), the 4:3 screen's ratio: width x 3 / 4.
double square_world_height(Engine& engine, double width);

// SET_WINDOW(width, height, x0, y0, xdir, ydir): exactly six numbers, else
// (11, 3); a width of 0, or an extent or origin that is not a finite number,
// (11, 5); either way nothing changes. A height of 0 becomes
// square_world_height(width). Sets the driver's window_mark. No result.
//
// SET_WINDOW, WIN_WIDTH, WIN_HEIGHT, WIN_X0, WIN_Y0, WIN_XDIR, WIN_YDIR.
void register_world_window_functions(FunctionTable& table);

}  // namespace chart
