/*
 * Finds a character's bits in a bitmap font and copies them out for drawing. locate_glyph only
 * works out an address, a bit column and a size; copy_glyph takes that result and fetches the rows
 * one by one through copy_far_bytes. Bits are never shifted to a byte boundary, so users of the
 * copy must skip first_column bits in each row.
 */
#include "chart/text/glyph_source.h"

#include <algorithm>

#include "chart/engine.h"

namespace chart {

std::optional<GlyphLocation> locate_glyph(Engine& engine, const FontRecord& font, std::uint8_t c) {
  if (!font.holds(c)) return std::nullopt;
  GlyphLocation glyph;
  glyph.height = font.glyph_height;
  glyph.stride = font.strip_bytes_per_row;
  if (font.fixed_width > 0) {
    FarPtr table = font.glyph_data;
    int code = c - font.first_char;
    if (!font.upper_glyph_data.is_null() && c >= 128) {
      table = font.upper_glyph_data;
      code = c - 128;
    }
    // Glyphs lie end to end: in an 8x14 font starting at character 0, code 65 gives 65 * 14 * 8 =
    // 7280 bits, so byte 910, column 0.
    const std::int32_t bit = code * font.glyph_height * font.fixed_width;
    glyph.rows = table + bit / 8;
    glyph.first_column = bit % 8;
    glyph.width = font.fixed_width;
    return glyph;
  }
  // Index entries are two-byte words, and the last character needs one more entry after its own.
  // Starts 19 and 27 give byte 2, column 3, width 8.
  const std::int32_t entry = (c - font.first_char) * 2;
  const std::uint16_t start = peek_word(engine, font.index_table + entry);
  const std::uint16_t end = peek_word(engine, font.index_table + entry + 2);
  glyph.rows = font.glyph_data + start / 8;
  glyph.first_column = start % 8;
  glyph.width = end > start ? end - start : 0;
  return glyph;
}

int glyph_width(Engine& engine, const FontRecord& font, std::uint8_t c) {
  const auto glyph = locate_glyph(engine, font, c);
  return glyph ? glyph->width : 0;
}

void copy_far_bytes(Engine& engine, FarPtr at, std::uint8_t* out, std::size_t count) {
  if (at.is_real()) {
    for (std::size_t i = 0; i < count; ++i) {
      out[i] = engine.machine().read8(at.segment(),
                                      static_cast<std::uint16_t>(at.real_offset() + i));
    }
    return;
  }
  // Zeroing first covers null pointers and blocks shorter than count.
  std::fill(out, out + count, 0);
  if (!at.is_host()) return;
  const auto bytes = engine_host_memory(engine).bytes_to_end(at);
  std::copy_n(bytes.begin(), std::min(count, bytes.size()), out);
}

GlyphBits copy_glyph(Engine& engine, const GlyphLocation& glyph) {
  GlyphBits bits;
  bits.first_column = glyph.first_column;
  bits.width = std::max(glyph.width, 0);
  bits.height = std::max(glyph.height, 0);
  // Column 3 with width 8 spans two bytes: (3 + 8 + 7) / 8 = 2.
  bits.stride = (glyph.first_column + bits.width + 7) / 8;
  bits.bytes.assign(static_cast<std::size_t>(bits.stride) * static_cast<std::size_t>(bits.height), 0);
  for (int row = 0; row < bits.height; ++row) {
    copy_far_bytes(engine, glyph.rows + row * glyph.stride,
                   bits.bytes.data() + static_cast<std::size_t>(row * bits.stride),
                   static_cast<std::size_t>(bits.stride));
  }
  return bits;
}

}  // namespace chart
