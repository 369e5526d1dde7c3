/*
 * Enlarges an image by whole factors into packed ARGB pixels: prescale_factors chooses the factors
 * and prescale applies them.
 */
#include "pc/frontend/sdl_module/frame_painter.h"

#include <algorithm>

namespace pc::frontend {
namespace {

std::uint32_t argb(Rgb c) {
  return 0xFF000000u | static_cast<std::uint32_t>(c.r) << 16 |
         static_cast<std::uint32_t>(c.g) << 8 | c.b;
}

// Rounds up, for a of 0 or more and b above 0.
int ceil_div(int a, int b) {
  return (a + b - 1) / b;
}

}  // namespace

// A 320-pixel image in an area 1440 wide gets factor 5, not 4, so its 1600 pixels are scaled down
// rather than up. An empty image gets factors of 1.
Size prescale_factors(Size image, Size area) {
  if (image.width <= 0 || image.height <= 0) return {1, 1};
  return {std::max(1, ceil_div(area.width, image.width)),
          std::max(1, ceil_div(area.height, image.height))};
}

Prescaled prescale(const Image& image, Size factors) {
  Prescaled out;
  out.size = {image.width * factors.width, image.height * factors.height};
  out.pixels.resize(static_cast<std::size_t>(out.size.width) * out.size.height);
  // Each image line is widened once here, then copied factors.height times.
  std::vector<std::uint32_t> row(static_cast<std::size_t>(out.size.width));
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const std::uint32_t pixel = argb(image.at(x, y));
      std::fill_n(row.begin() + static_cast<std::ptrdiff_t>(x) * factors.width, factors.width,
                  pixel);
    }
    for (int copy = 0; copy < factors.height; ++copy) {
      // With y = 2, a height factor of 3 and copy = 1, this is the start of output row 7.
      const auto offset = (static_cast<std::size_t>(y) * factors.height + copy) * out.size.width;
      std::copy(row.begin(), row.end(), out.pixels.begin() + static_cast<std::ptrdiff_t>(offset));
    }
  }
  return out;
}

}  // namespace pc::frontend
