/*
 * Works out the rectangle and colour of a text mode's cursor in image pixels, or nothing when no
 * cursor shows. The checks come first because the divisions and the attribute lookup rely on them.
 */
#include "pc/frontend/window_run/cursor_box.h"

#include <algorithm>

#include "pc/video/display_colours.h"
#include "pc/video/text_cells.h"

namespace pc::frontend {

std::optional<CursorBox> cursor_box(const TextScreen& text, const Image& image, Adapter adapter) {
  if (!text.cursor_visible || text.columns <= 0 || text.rows <= 0) return std::nullopt;
  if (text.cursor_column < 0 || text.cursor_column >= text.columns || text.cursor_row < 0 ||
      text.cursor_row >= text.rows) {
    return std::nullopt;  // parked off the screen: the usual way to hide it
  }
  if (text.cursor_start_line > text.cursor_end_line) return std::nullopt;
  // A 640 by 400 image with 80 columns and 25 rows has cells of 8 by 16.
  const int cell_width = image.width / text.columns;
  const int cell_height = image.height / text.rows;
  if (cell_width <= 0 || cell_height <= 0) return std::nullopt;
  // Lines past the cell are pulled to its last one: in a 16-line cell, 14 to 20 becomes 14 to 15,
  // a box 2 pixels high.
  const int first = std::clamp(text.cursor_start_line, 0, cell_height - 1);
  const int last = std::clamp(text.cursor_end_line, 0, cell_height - 1);
  const std::uint8_t attribute = text.attribute(text.cursor_column, text.cursor_row);
  // The cursor shows in the foreground colour of its cell (through the default palette).
  const Rgb colour = has_mono_display(adapter)
                         ? kMonochromePalette[monochrome_cell_colours(attribute, true).foreground]
                                               : standard_colour(attribute & 0x0F);
  return CursorBox{{text.cursor_column * cell_width, text.cursor_row * cell_height + first,
                    cell_width, last - first + 1},
                   colour};
}

}  // namespace pc::frontend
