/*
 * Builds the ARGB pixels for one frame in three steps that share the picture's own pixel grid.
 * cursor_box places the text cursor on that grid, prescale_factors picks how often to repeat a
 * pixel across and down, and prescale enlarges the image and paints the cursor over it. The image
 * itself is not changed, so the same frame can be drawn again with the cursor blinked off.
 */
#include "pc/frontend/window/frame_painter.h"

#include <algorithm>

#include "pc/display_colours.h"
#include "pc/text_cells.h"

namespace pc::frontend {
namespace {

std::uint32_t argb(Rgb c) {
  return 0xFF000000u | static_cast<std::uint32_t>(c.r) << 16 |
         static_cast<std::uint32_t>(c.g) << 8 | c.b;
}

int ceil_div(int a, int b) {
  return (a + b - 1) / b;
}

}  // namespace

std::optional<CursorBox> cursor_box(const TextScreen& text, const Image& image, Adapter adapter) {
  if (!text.cursor_visible || text.columns <= 0 || text.rows <= 0) return std::nullopt;
  if (text.cursor_column < 0 || text.cursor_column >= text.columns || text.cursor_row < 0 ||
      text.cursor_row >= text.rows) {
    return std::nullopt;  // parked off the screen: the usual way to hide it
  }
  if (text.cursor_start_line > text.cursor_end_line) return std::nullopt;
  const int cell_width = image.width / text.columns;
  const int cell_height = image.height / text.rows;
  if (cell_width <= 0 || cell_height <= 0) return std::nullopt;
  const int first = std::clamp(text.cursor_start_line, 0, cell_height - 1);
  const int last = std::clamp(text.cursor_end_line, 0, cell_height - 1);
  const std::uint8_t attribute = text.attribute(text.cursor_column, text.cursor_row);
  // The cursor shows in the foreground colour of its cell (through the default palette).
  const Rgb colour = has_mono_display(adapter) ? monochrome_cell_colours(attribute, true).foreground
                                               : standard_colour(attribute & 0x0F);
  return CursorBox{{text.cursor_column * cell_width, text.cursor_row * cell_height + first,
                    cell_width, last - first + 1},
                   colour};
}

// The axes are rounded up separately. A 320x200 image for a 1440x1080 area gives 5 and 6, so
// 1600x1200 pixels that are then shrunk to fit.
Size prescale_factors(Size image, Size area) {
  if (image.width <= 0 || image.height <= 0) return {1, 1};
  return {std::max(1, ceil_div(area.width, image.width)),
          std::max(1, ceil_div(area.height, image.height))};
}

Prescaled prescale(const Image& image, Size factors, const std::optional<CursorBox>& cursor) {
  Prescaled out;
  out.size = {image.width * factors.width, image.height * factors.height};
  // Widened before the multiplication, so the pixel count is not computed in int.
  out.pixels.resize(static_cast<std::size_t>(out.size.width) * out.size.height);
  // Each image line is stretched once into this buffer and then copied factors.height times.
  std::vector<std::uint32_t> row(static_cast<std::size_t>(out.size.width));
  for (int y = 0; y < image.height; ++y) {
    const bool cursor_row =
        cursor && y >= cursor->area.y && y < cursor->area.y + cursor->area.height;
    for (int x = 0; x < image.width; ++x) {
      const bool in_cursor =
          cursor_row && x >= cursor->area.x && x < cursor->area.x + cursor->area.width;
      const std::uint32_t pixel = argb(in_cursor ? cursor->colour : image.at(x, y));
      std::fill_n(row.begin() + static_cast<std::ptrdiff_t>(x) * factors.width, factors.width,
                  pixel);
    }
    for (int copy = 0; copy < factors.height; ++copy) {
      const auto offset = (static_cast<std::size_t>(y) * factors.height + copy) * out.size.width;
      std::copy(row.begin(), row.end(), out.pixels.begin() + static_cast<std::ptrdiff_t>(offset));
    }
  }
  return out;
}

}  // namespace pc::frontend
