/*
 * Draws one character cell at a time into an indexed picture from a ROM font. The constructor
 * fixes the cell size and picks the font; paint() changes only the image, so cells may be painted
 * in any order.
 */
#include "pc/video/text_painter.h"

#include "pc/bios/rom_fonts.h"

namespace pc {

TextPainter::TextPainter(int cell_width, int cell_height, bool line_graphics, int underline_line)
    : cell_width_(cell_width),
      cell_height_(cell_height),
      line_graphics_(line_graphics),
      underline_line_(underline_line) {
  if (cell_height <= 8) {
    glyphs_ = rom_font_8x8();
    glyph_height_ = 8;
  } else if (cell_height <= 14) {
    glyphs_ = rom_font_8x14();
    glyph_height_ = 14;
  } else {
    glyphs_ = rom_font_8x16();
    glyph_height_ = 16;
  }
}

void TextPainter::paint(IndexedImage& image, int column, int row, std::uint8_t character,
                        CellColours colours) const {
  const int left = column * cell_width_;
  const int top = row * cell_height_;
  // A cell that would cross the right or bottom edge is skipped whole, not clipped.
  if (left + cell_width_ > image.width || top + cell_height_ > image.height) return;
  const bool extend = line_graphics_ && character >= 0xC0 && character <= 0xDF;
  const std::size_t glyph = static_cast<std::size_t>(character) * glyph_height_;
  for (int line = 0; line < cell_height_; ++line) {
    // A 10-line cell shows the first 10 rows of a 14-line glyph; cells above 16 lines run past
    // theirs and get no glyph bits there.
    std::uint8_t bits = line < glyph_height_ ? glyphs_[glyph + line] : 0;
    if (colours.underline && line == underline_line_) bits = 0xFF;
    std::uint8_t* out = image.row(top + line) + left;
    for (int x = 0; x < 8; ++x) out[x] = (bits & (0x80 >> x)) ? colours.foreground : colours.background;
    for (int x = 8; x < cell_width_; ++x) {
      // On the underline line bits is already FFh, so bit 0 is set and the underline reaches
      // across the ninth column.
      const bool on = (extend || (colours.underline && line == underline_line_)) && (bits & 0x01);
      out[x] = on ? colours.foreground : colours.background;
    }
  }
}

}  // namespace pc
