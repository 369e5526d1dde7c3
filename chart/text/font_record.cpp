/*
 * Builds the start-up records of the ROM fonts from fixed metrics.
 */
#include "chart/text/font_record.h"

namespace chart {

FontRecord rom_font_record(int slot) {
  FontRecord record;
  record.strip_bytes_per_row = 1;
  record.fixed_width = 8;
  record.kind = font_kind::kBitmap;
  record.cell_width = 8;
  record.first_char = 0;
  switch (slot) {
    case 0:
      record.glyph_data = FarPtr::real(kRom8x8Segment, kRom8x8Offset);
      record.glyph_height = 8;
      // init_rom_fonts raises this to 255 when the BIOS has an upper table.
      record.last_char = 127;
      record.ascent = 7;
      record.line_height = 8;
      break;
    case 1:
      // glyph_data stays null here until init_rom_fonts fetches the table or substitutes the 8x8
      // font.
      record.glyph_height = 14;
      record.last_char = 255;
      record.ascent = 11;
      record.line_height = 13;
      break;
    default:
      record.glyph_height = 16;
      record.last_char = 255;
      record.ascent = 13;
      record.line_height = 15;
      break;
  }
  return record;
}

}  // namespace chart
