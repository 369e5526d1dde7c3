/*
 * Walks a clipped line by an integer error term, either writing pixels or storing coordinates.
 * Both walks test the error before updating it and use the same 16-bit addition, so equal
 * arguments visit the same points. The drawing walk moves a video address instead of recomputing
 * one from x and y for each pixel.
 */
#include "chart/display/line_stepper.h"

#include "chart/display/driver_arithmetic.h"
#include "chart/display/video_memory.h"
#include "chart/engine.h"

namespace chart {
namespace {

// Adds modulo 65536, so 32767 + 1 gives -32768 as in a 16-bit register.
std::int16_t add16(std::int16_t a, std::int16_t b) {
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(a) + static_cast<std::uint16_t>(b));
}

void store_word(std::span<std::uint8_t> buffer, std::size_t at, std::int16_t value) {
  const auto word = static_cast<std::uint16_t>(value);
  buffer[at] = static_cast<std::uint8_t>(word);
  buffer[at + 1] = static_cast<std::uint8_t>(word >> 8);
}

}  // namespace

void line_stepper(Engine& engine, std::int16_t x, std::int16_t y, std::uint16_t colour,
                  std::int16_t error, std::int16_t step_when_negative,
                  std::int16_t step_when_not_negative, std::uint16_t direction,
                  std::uint16_t count, bool steep, std::uint16_t pattern, int phase) {
  const DriverState& driver = engine.display.driver;
  if (!raster_active(driver) || count == 0) return;
  // Rotating a solid pattern changes nothing, so it is skipped.
  if (pattern != 0xFFFF) pattern = rotate_left16(pattern, phase);
  const VideoMemory video(engine);
  PixelAddress address = pixel_address(driver, x, y);
  const std::uint8_t fill = colour_byte(address.format, colour);
  const bool backward = (direction & kMinorBackward) != 0;
  std::int16_t e = error;
  for (std::uint32_t k = 0; k < count; ++k) {
    const bool draw = (pattern & 0x8000) != 0;
    pattern = rotate_left16(pattern, 1);
    if (draw) video.write_pixel(address, fill);
    const bool minor = e >= 0;
    e = add16(e, minor ? step_when_not_negative : step_when_negative);
    if (steep) {
      // The direction matters for the minor step alone; the major step is always right or down, so
      // the caller starts at the left or upper end.
      if (minor) backward ? step_left(address) : step_right(address);
      address.offset = row_down(driver, address.offset);
    } else {
      if (minor) {
        address.offset = backward ? row_up(driver, address.offset) : row_down(driver, address.offset);
      }
      step_right(address);
    }
  }
}

void record_edge_points(std::int16_t x, std::int16_t y, std::int16_t error,
                        std::int16_t step_when_negative, std::int16_t step_when_not_negative,
                        std::int16_t minor_step, std::uint16_t count, bool steep,
                        std::span<std::uint8_t> buffer, std::uint16_t index,
                        std::uint16_t record_size) {
  std::int16_t e = error;
  for (std::uint32_t k = 0; k < count; ++k) {
    const std::size_t at = (static_cast<std::size_t>(index) + k) * record_size;
    // A record needs four bytes for its two words. One that does not fit is skipped, but the walk
    // goes on, so later points keep their own places.
    if (record_size >= 4 && at + 4 <= buffer.size()) {
      store_word(buffer, at, x);
      store_word(buffer, at + 2, y);
    }
    const bool minor = e >= 0;
    e = add16(e, minor ? step_when_not_negative : step_when_negative);
    if (steep) {
      if (minor) x = add16(x, minor_step);
      y = add16(y, 1);
    } else {
      if (minor) y = add16(y, minor_step);
      x = add16(x, 1);
    }
  }
}

}  // namespace chart
