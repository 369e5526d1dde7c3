#include "chart/draw/fill_block.h"

#include "chart/engine.h"

namespace chart {
namespace {

// The raster driver's block fill writes the first byte to its end, so
// narrower blocks go through the stepper.
constexpr std::int16_t kNarrowestRasterFill = 8;

}  // namespace

void fill_block(Engine& engine, std::int16_t x, std::int16_t y, std::int16_t width,
                std::int16_t height, std::uint16_t colour) {
  if (width < 1 || height < 1) return;
  if (width >= kNarrowestRasterFill) {
    raster_fill(engine, x, y, width, colour, height);
    return;
  }
  // A solid run: the error stays negative, so no minor steps.
  for (std::int32_t row = 0; row < height; ++row) {
    line_stepper(engine, x, static_cast<std::int16_t>(y + row), colour, -1, 0, 0, kMinorForward,
                 static_cast<std::uint16_t>(width), false, kSolidLinePattern, 0);
  }
}

}  // namespace chart
