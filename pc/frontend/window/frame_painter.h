#pragma once
// Turns a rendered screen into the pixels of the window's texture: each pixel
// repeated by whole factors (so the final, smooth scaling to the window only
// blends at pixel borders) and the text cursor drawn while it blinks on.

#include <cstdint>
#include <optional>
#include <vector>

#include "pc/frontend/window/display_geometry.h"
#include "pc/image.h"
#include "pc/machine_config.h"
#include "pc/screen.h"

namespace pc::frontend {

// The text cursor, in the rendered picture's pixels.
struct CursorBox {
  Rect area;
  Rgb colour;
  bool operator==(const CursorBox&) const = default;
};

// Where a text mode's cursor shows on its picture, in the colour of its cell's
// characters; nothing when it is hidden (or its start line lies below its end).
std::optional<CursorBox> cursor_box(const TextScreen& text, const Image& image, Adapter adapter);

struct Prescaled {
  Size size;
  std::vector<std::uint32_t> pixels;  // 0xAARRGGBB, row by row
};

// The whole factors each pixel is repeated by so that the picture covers `area`.
Size prescale_factors(Size image, Size area);

// The picture with each pixel repeated by `factors`, the cursor drawn when given.
Prescaled prescale(const Image& image, Size factors, const std::optional<CursorBox>& cursor);

}  // namespace pc::frontend
