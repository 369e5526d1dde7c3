#pragma once
// The Bresenham stepper of the raster driver, and the same walk recording
// its points instead of drawing them (for the polygon fill's crossings).
// The caller has clipped the line and computed the error terms.

#include <cstdint>
#include <span>

namespace chart {

class Engine;

// The minor-step direction of line_stepper: down (or right when steep), or
// up (or left when steep).
inline constexpr std::uint16_t kMinorForward = 0x0000;
inline constexpr std::uint16_t kMinorBackward = 0x8000;

// Draws count pixels from (x, y). Per pixel: the pattern (rotated left by
// phase first, unless solid) is rotated left by one, and the pixel is
// written when the bit that left the top was 1; then the error e grows by
// step_when_negative while negative, else by step_when_not_negative with a
// minor step; then the major step: one pixel right, or one row down when
// steep. Pixel k is thus drawn when bit 15 - ((phase + k) mod 16) is set.
// In the planar modes the caller brackets the drawing with gc_write_mode2
// and gc_write_mode0. Nothing is written while no graphics mode is on.
void line_stepper(Engine& engine, std::int16_t x, std::int16_t y, std::uint16_t colour,
                  std::int16_t error, std::int16_t step_when_negative,
                  std::int16_t step_when_not_negative, std::uint16_t direction,
                  std::uint16_t count, bool steep, std::uint16_t pattern, int phase);

// The walk of line_stepper (major step +1 in x, or in y when steep; minor
// step minor_step, +1 or -1) storing each point, before stepping, as two
// little-endian 16-bit words x, y at byte (index + k) x record_size of the
// buffer; a record that would reach past the buffer is not stored.
void record_edge_points(std::int16_t x, std::int16_t y, std::int16_t error,
                        std::int16_t step_when_negative, std::int16_t step_when_not_negative,
                        std::int16_t minor_step, std::uint16_t count, bool steep,
                        std::span<std::uint8_t> buffer, std::uint16_t index,
                        std::uint16_t record_size);

}  // namespace chart
