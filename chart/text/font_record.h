#pragma once
// The font record: a header that describes a font and points at its tables.
// A loaded font's record is one host block holding the header followed
// directly by its tables, in the order index table, second table, glyph data.
// The three ROM fonts' records belong to the engine and point into the
// virtual PC's ROM.
//
// Bitmap fonts keep all glyphs side by side in one bit strip, rows of
// strip_bytes_per_row bytes, the most significant bit of a byte the leftmost
// pixel; character c occupies strip columns index[c - first] up to, not
// including, index[c - first + 1]. The ROM fonts (fixed_width 8) store each
// glyph as glyph_height consecutive bytes instead. A scalable font is a
// stroke font, drawn by the scaled renderer.

#include <cstdint>
#include <type_traits>

#include "chart/host/far_ptr.h"
#include "chart/text/text_attrs.h"

namespace chart {

namespace font_kind {
inline constexpr std::int16_t kBitmap = 0;
inline constexpr std::int16_t kScalable = 1;
}  // namespace font_kind

struct FontRecord {
  // One unsigned 16-bit entry per character from first to last plus a closing
  // entry: a bitmap font's strip columns, a scalable font's stroke word
  // numbers. Null in the ROM fonts.
  FarPtr index_table;
  // A scalable font's advance widths, one per character; in a bitmap font it
  // points to the end of the index table and is not used.
  FarPtr second_table;
  // The glyph strip, the stroke words, or the ROM table.
  FarPtr glyph_data;
  // The 8x8 ROM font only: the upper table of the glyphs of characters
  // 128..255, which the table of characters 0..127 does not hold. Null in
  // every other font.
  FarPtr upper_glyph_data;
  // Bitmap: bytes of one strip row; ROM fonts: 1; scalable: 100.
  std::uint16_t strip_bytes_per_row = 0;
  // Rows per glyph (scalable: units of the stroke grid).
  std::int16_t glyph_height = 0;
  std::uint16_t first_char = 0;
  std::uint16_t last_char = 0;
  std::int16_t cell_width = 0;  // of the widest character cell, in pixels
  std::int16_t ascent = 0;      // rows from the top of a glyph to its baseline
  std::int16_t line_height = 0; // ascent plus descent
  // 8 in the ROM fonts (every glyph 8 pixels wide); 0 in loaded fonts.
  std::int16_t fixed_width = 0;
  std::int16_t kind = font_kind::kBitmap;
  TextAttrs attrs;

  bool scalable() const { return kind == font_kind::kScalable; }
  bool holds(std::uint16_t c) const { return c >= first_char && c <= last_char; }
  // Entries of the index table: last - first + 2.
  std::uint32_t index_entries() const {
    return last_char >= first_char ? static_cast<std::uint32_t>(last_char - first_char) + 2u : 0u;
  }
};

static_assert(std::is_trivially_copyable_v<FontRecord>);

// The records of the ROM fonts as the program starts: the 8x8 font in the
// system ROM table at F000h:FA6Eh (characters 0..127), and the 8x14 and
// 8x16 fonts, whose tables the video BIOS gives once text is first needed.
inline constexpr std::uint16_t kRom8x8Segment = 0xF000;
inline constexpr std::uint16_t kRom8x8Offset = 0xFA6E;

FontRecord rom_font_record(int slot);

}  // namespace chart
