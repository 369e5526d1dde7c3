#pragma once
// Turns a rendered screen into the pixels of the window's texture: each pixel
// repeated by whole factors, so the final, smooth scaling to the window only
// blends at pixel borders. (The blinking text cursor is drawn over it.)

#include <cstdint>
#include <vector>

#include "pc/frontend/sdl_module/display_geometry.h"
#include "pc/video/image.h"

namespace pc::frontend {

struct Prescaled {
  Size size;
  std::vector<std::uint32_t> pixels;  // 0xAARRGGBB, row by row
};

// The whole factors each pixel is repeated by so that the picture covers `area`.
Size prescale_factors(Size image, Size area);

// The picture with each pixel repeated by `factors`.
Prescaled prescale(const Image& image, Size factors);

}  // namespace pc::frontend
