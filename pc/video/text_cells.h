#pragma once
// Rules shared by the text modes of every adapter: how an attribute byte
// splits into colours, the monochrome attributes, and the cursor's lines.

#include <cstdint>

#include "pc/video/screen.h"
#include "pc/video/text_painter.h"

namespace pc {

// A colour attribute: the low nibble is the foreground; with blinking enabled
// bit 7 blinks the character (shown here in its visible phase) and the
// background has eight colours, else bit 7 is the background's intensity.
struct ColourAttribute {
  std::uint8_t foreground;
  std::uint8_t background;
};
constexpr ColourAttribute split_attribute(std::uint8_t attribute, bool blink) {
  return {static_cast<std::uint8_t>(attribute & 0x0F),
          static_cast<std::uint8_t>((attribute >> 4) & (blink ? 0x07 : 0x0F))};
}

// The MDA's attributes: 00h, 08h, 80h and 88h are blank, 70h (and 78h, F0h,
// F8h) reverse video; every other attribute is normal video (lit on black,
// bright with bit 3), underlined when its foreground bits are 001.
// The colours are numbers in kMonochromePalette.
CellColours monochrome_cell_colours(std::uint8_t attribute, bool blink);

struct CursorLines {
  int start = 6;
  int end = 7;
  bool visible = true;
};

// A BIOS cursor shape (start line in the high byte, end line in the low byte;
// bit 5 of the start hides it) on a cell of `cell_height` lines. Shapes given
// for the 8-line cell of a CGA are moved down on taller cells the way the
// EGA/VGA BIOS emulates them: lines from 4 on keep their distance from the
// cell's bottom, so the underline cursor 6-7 stays an underline.
CursorLines bios_cursor_lines(std::uint16_t shape, int cell_height);

// What a CRT controller's cursor start and end registers show.
CursorLines crtc_cursor_lines(std::uint8_t start, std::uint8_t end);

class Crtc;
// Puts the cursor that `crtc` shows into `screen`, whose columns and rows are set.
void set_cursor_from_crtc(TextScreen& screen, const Crtc& crtc);

}  // namespace pc
