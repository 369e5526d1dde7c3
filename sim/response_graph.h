#pragma once
// The graph of a pass: frame, grid, zero line, the output as a white
// polyline, the output without controller as dots and the control as a green
// staircase. No labels: the value panel carries the numbers.

#include <cstdint>
#include <optional>

#include "sim/loop_model.h"

namespace sim {

class Graphics;

// Pixels per unit of value (ky) and of time (kx), and the row of the value 0.
// A range of 0 (or one past a double's) and a last time of 0 give a scale
// of 0: the curves then lie on the zero line, at column 0.
struct GraphScale {
  double ky = 0;
  double y0 = 0;
  double kx = 0;
};
GraphScale ComputeGraphScale(int max_x, int max_y, double last_time, double YLow, double YHigh);

// A position rounded half away from zero and held within 16-bit pixels;
// nothing for NaN.
std::optional<std::int16_t> DevicePixel(double position);

// Switches to graphics (the caller has checked that the adapter has them) and
// draws the graph from copies of the series; leaves the drawing colour at 7.
void PlotResponse(Graphics& graphics, Variant variant, Series SampleTime, Series X, Series XOpen,
                  Series U, int N, double YLow, double YHigh);

}  // namespace sim
