/*
 * Translates attribute bytes into palette numbers, and cursor shapes or CRTC registers into cursor
 * lines and a position. The functions keep no state; set_cursor_from_crtc() alone changes its
 * argument.
 */
#include "pc/video/text_cells.h"

#include "pc/video/crtc.h"
#include "pc/video/display_colours.h"

namespace pc {

CellColours monochrome_cell_colours(std::uint8_t attribute, bool blink) {
  const bool bright = (attribute & 0x08) != 0;
  // The mask drops bit 3 (bright) and bit 7, which are judged separately: 09h matches no case and
  // comes out bright and underlined.
  switch (attribute & 0x77) {
    case 0x00:  // non-display
      return {kMonoBlackIndex, kMonoBlackIndex, false};
    case 0x70: {  // reverse video
      const bool bright_background = !blink && (attribute & 0x80) != 0;
      return {kMonoBlackIndex, bright_background ? kMonoBrightIndex : kMonoNormalIndex, false};
    }
    default:  // normal video, whatever the background bits say
      return {bright ? kMonoBrightIndex : kMonoNormalIndex, kMonoBlackIndex,
              (attribute & 0x07) == 0x01};
  }
}

CursorLines bios_cursor_lines(std::uint16_t shape, int cell_height) {
  int start = (shape >> 8) & 0x1F;
  int end = shape & 0x1F;
  const bool visible = (shape & 0x2000) == 0;
  // A shape with a line beyond 7 is taken as meant for the tall cell and left alone. On 14 lines
  // the shift is 5, so 6-7 becomes 11-12.
  if (cell_height > 8 && start <= 7 && end <= 7) {
    const int shift = cell_height - 9;
    if (start >= 4) start += shift;
    if (end >= 4) end += shift;
  }
  return {start, end, visible};
}

CursorLines crtc_cursor_lines(std::uint8_t start, std::uint8_t end) {
  return {start & 0x1F, end & 0x1F, (start & 0x20) == 0};
}

}  // namespace pc

namespace pc {

void set_cursor_from_crtc(TextScreen& screen, const Crtc& crtc) {
  // Both addresses count cells: cursor 165 with start 80 gives 85, which is column 5 of row 1. A
  // position outside the page hides the cursor and parks it at 0, 0.
  const int position = crtc.cursor_address() - crtc.start_address();
  const CursorLines lines = crtc_cursor_lines(crtc.reg(kCrtcCursorStart), crtc.reg(kCrtcCursorEnd));
  const bool on_screen = position >= 0 && position < screen.columns * screen.rows;
  screen.cursor_column = on_screen ? position % screen.columns : 0;
  screen.cursor_row = on_screen ? position / screen.columns : 0;
  screen.cursor_visible = lines.visible && on_screen;
  screen.cursor_start_line = lines.start;
  screen.cursor_end_line = lines.end;
}

}  // namespace pc
