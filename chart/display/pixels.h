#pragma once
// Single pixels and vertical runs. Colours are resolved (0..3, 0..1 or 0..15
// by pixel format). While no graphics mode is on nothing is written. In the
// planar modes the caller brackets the drawing with gc_write_mode2 and
// gc_write_mode0.

#include <cstdint>

namespace chart {

class Engine;

// 1 when the pixel was written, 0 when it lies outside the clip rectangle (or
// no graphics mode is on).
int put_pixel(Engine& engine, std::int16_t x, std::int16_t y, std::uint16_t colour);

// count pixels from (x, y) downward; no clipping, no pattern. In the planar
// modes the bit mask is set once and interrupts are disabled for the run.
void vertical_run(Engine& engine, std::int16_t x, std::int16_t y, std::uint16_t count,
                  std::uint16_t colour);

}  // namespace chart
