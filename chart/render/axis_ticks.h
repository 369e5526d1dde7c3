#pragma once
// The axes of the chart frame: the axis line, the tick marks, the grid lines
// and, on a Y axis, the reference line at the bar base value. The engine
// draws no tick label itself: for every labelled tick it stores the tick's
// value (tick_value of the chart record) and runs the host's label procedure,
// DRAWXSCALE for the X axis or DRAWYSCALE for a Y axis, which reads the tick
// back (RET_VALUE, RET_SIDE, RET_XSIZE, ...) and draws its label with X_SCALE
// or Y_SCALE.
//
// A linear axis has a tick at min and one every step (a running sum) up to
// tick_count intervals, labelled every label_every-th tick; a logarithmic
// axis has ticks at 1..9 times each power of ten of its decades, labelled at
// 1, 2 and 5, and a top tick at the end of the last decade.

#include <cstdint>
#include <string_view>

namespace chart {

class Engine;

inline constexpr std::string_view kXLabelProcedure = "DRAWXSCALE";
inline constexpr std::string_view kYLabelProcedure = "DRAWYSCALE";

// Draws one axis of the plot rectangle that runs from column x0 to x0 + w and
// from row y1 up to row y1 - h (as the frame passes it: x0 = left - 1,
// w = right - left + 2, y1 = bottom + 1, h = bottom - top + 2). `axis` is 0,
// 1 or 2, `is_y` false for the X axis. A Y axis first becomes the side in
// series record 0's axis (RET_SIDE); the second Y axis is drawn on the
// rectangle's right edge with its tick marks pointing right.
//
// Axis line, linear tick marks and base-value line are drawn in ChartState's
// current_colour, logarithmic tick marks (but the top one) in colours slot 1,
// grid lines in slot 2 with the axis's grid pattern; ChartState line_pattern
// is 0 afterwards whenever a grid or base-value line was drawn.
//
// The axis settings are read once, before the first tick, so the label
// procedures cannot change the ticks of the axis being drawn. A linear axis
// draws at most 32768 ticks (its tick counter is a 16-bit word).
void draw_axis_ticks(Engine& engine, std::int16_t x0, std::int16_t w, std::int16_t y1,
                     std::int16_t h, int axis, bool is_y);

}  // namespace chart
