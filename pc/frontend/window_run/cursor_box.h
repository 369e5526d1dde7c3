#pragma once
// Where a text mode's cursor shows on the rendered picture, for the window to
// draw while it blinks on.

#include <optional>

#include "pc/frontend/sdl_module/display_geometry.h"
#include "pc/machine/machine_config.h"
#include "pc/video/image.h"
#include "pc/video/screen.h"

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

}  // namespace pc::frontend
