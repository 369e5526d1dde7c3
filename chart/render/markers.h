#pragma once
// Markers and bars: the two primitives that PLOT and the legend show data
// points and bars with, and the host-callable G_MARKER, MARK_SIZE, G_HBAR and
// G_VBAR that offer them to scripts.
//
// A marker keeps its size relative to the screen: its half-width is the
// screen width divided by marker_div_x, its half-height the screen height
// divided by marker_div_y (unsigned divisions; at least 1 pixel each). Both
// draw in ChartState's current_colour; the marker's shape is current_marker,
// which a bar takes as its fill pattern.
//
//   style  shape                      style  shape
//   1      plus                       6      diagonal cross
//   2      triangle, point down       7..10  2..5 filled solid
//   3      diamond                    99     short dash, twice as long rightward
//   4      square                     other  nothing
//   5      triangle, point up

#include <cstdint>

namespace chart {

class Engine;
class FunctionTable;

// The engine-wide marker divisors, changed only by MARK_SIZE.
struct MarkerSizes {
  std::int16_t marker_div_x = 200;
  std::int16_t marker_div_y = 150;
};

// Marker styles with a meaning of their own.
namespace marker_style {
inline constexpr std::int16_t kNone = 0;
inline constexpr std::int16_t kPlus = 1;
inline constexpr std::int16_t kTriangleDown = 2;
inline constexpr std::int16_t kDiamond = 3;
inline constexpr std::int16_t kSquare = 4;
inline constexpr std::int16_t kTriangleUp = 5;
inline constexpr std::int16_t kCross = 6;
inline constexpr std::int16_t kFirstFilled = 7;  // 7..10: 2..5 filled
inline constexpr std::int16_t kLastFilled = 10;
inline constexpr std::int16_t kDash = 99;
}  // namespace marker_style

// A marker's half-width and half-height in the current mode.
struct MarkerHalfSizes {
  std::int16_t hx = 1;
  std::int16_t hy = 1;
};

// (maxX + 1) / marker_div_x and (maxY + 1) / marker_div_y in unsigned 16-bit
// division, each 1 when the division gives 0. A divisor of 0 gives 1 as
// well: the smallest marker, as the largest divisor would.
MarkerHalfSizes marker_half_sizes(Engine& engine);

// Draws the marker of current_marker centred on device pixel (x, y) in
// current_colour with the current line pattern. Sets fill_pattern to 1
// (solid) for styles 7 and above, else 0, and leaves it so. Corners far off
// the screen saturate at the 16-bit range. Without the state record nothing.
void draw_marker(Engine& engine, std::int16_t x, std::int16_t y);

// Sets fill_pattern to current_marker and draws the box with corners
// (x1, y1) and (x2, y2), in any order, in current_colour: outline and fill.
// Without the state record nothing.
void draw_bar(Engine& engine, std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2);

// Half the thickness of a single bar of G_HBAR (rows; negative or 0 on a Y
// axis that runs upward) and G_VBAR (columns) for a share `fraction` of one
// slot of the last chart layout, truncated toward zero. 0 without the chart
// records, and where the slot has no finite width (a tick count of -1).
std::int16_t hbar_half_thickness(Engine& engine, double fraction);
std::int16_t vbar_half_thickness(Engine& engine, double fraction);

// G_MARKER, MARK_SIZE, G_HBAR, G_VBAR.
void register_marker_functions(FunctionTable& table);

}  // namespace chart
