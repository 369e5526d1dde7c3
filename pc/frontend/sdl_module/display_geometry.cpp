/*
 * Stateless whole-number arithmetic for the size, scale and place of the picture; empty sizes get
 * a fallback instead of a division by zero.
 */
#include "pc/frontend/sdl_module/display_geometry.h"

#include <algorithm>

namespace pc::frontend {
namespace {

constexpr int kMinDisplayWidth = 640;

}  // namespace

// A width of 320 gives 640x480, and 720 gives 720x540. The width is raised to at least 1, because
// doubling 0 would never end the loop.
Size display_size(int image_width, int /*image_height*/) {
  int width = std::max(image_width, 1);
  while (width < kMinDisplayWidth) width *= 2;
  return {width, width * 3 / 4};
}

int default_scale(Size display, Size usable) {
  if (display.width <= 0 || display.height <= 0) return 1;
  return std::max(1, std::min(usable.width / display.width, usable.height / display.height));
}

Rect picture_area(Size display, Size output) {
  if (display.width <= 0 || display.height <= 0 || output.width <= 0 || output.height <= 0) {
    return {0, 0, std::max(output.width, 0), std::max(output.height, 0)};
  }
  // Width-limited unless that makes the picture too tall (integer cross-multiplication).
  int width = output.width;
  int height =
      static_cast<int>(static_cast<long long>(output.width) * display.height / display.width);
  // For a 640x480 display in 1920x1080, the full width would need 1440 lines, so the height
  // decides: 1440x1080, starting at x = 240.
  if (height > output.height) {
    height = output.height;
    width =
        static_cast<int>(static_cast<long long>(output.height) * display.width / display.height);
  }
  return {(output.width - width) / 2, (output.height - height) / 2, width, height};
}

Rect area_of_part(Rect part, Size image, Rect area) {
  if (image.width <= 0 || image.height <= 0) return {area.x, area.y, 0, 0};
  const auto x = [&](int at) {
    return area.x + static_cast<int>(static_cast<long long>(at) * area.width / image.width);
  };
  const auto y = [&](int at) {
    return area.y + static_cast<int>(static_cast<long long>(at) * area.height / image.height);
  };
  // Sizes are differences of scaled edges, so neighbouring parts meet without gaps despite the
  // rounding.
  return {x(part.x), y(part.y), x(part.x + part.width) - x(part.x),
          y(part.y + part.height) - y(part.y)};
}

}  // namespace pc::frontend
