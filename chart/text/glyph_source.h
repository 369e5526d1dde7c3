#pragma once
// Where a bitmap font keeps the glyph of a character, and a copy of its bits
// to draw or turn.

#include <cstdint>
#include <optional>
#include <vector>

#include "chart/host/far_ptr.h"
#include "chart/text/font_record.h"

namespace chart {

class Engine;

struct GlyphLocation {
  FarPtr rows;           // the byte of the glyph's first row that holds its first column
  int first_column = 0;  // of the glyph within that byte's row, from bit 7 of `rows`
  int width = 0;         // pixels
  int height = 0;        // rows
  int stride = 0;        // bytes from one row to the next
};

// The glyph of character c in a bitmap font; nothing when c lies outside the
// font. A ROM font (fixed width) starts the glyph at bit (c - first) x glyph
// height x width of its table (characters 128..255 of the 8x8 font in the
// upper table); a loaded font at strip column index[c - first], as wide as
// the next entry is further on (never negative).
std::optional<GlyphLocation> locate_glyph(Engine& engine, const FontRecord& font, std::uint8_t c);

// The width of character c in a bitmap font; 0 when c lies outside it.
int glyph_width(Engine& engine, const FontRecord& font, std::uint8_t c);

// A copy of a glyph's bits: `height` rows of `stride` bytes, the glyph from
// bit column `first_column` (0..7) of each row. Bytes beyond the font's
// block read as 0.
struct GlyphBits {
  std::vector<std::uint8_t> bytes;
  int first_column = 0;
  int width = 0;
  int height = 0;
  int stride = 0;
};
GlyphBits copy_glyph(Engine& engine, const GlyphLocation& glyph);

// Copies `count` bytes from `at` into `out`: from the virtual PC's memory, or
// from a host block as far as it reaches (the rest 0).
void copy_far_bytes(Engine& engine, FarPtr at, std::uint8_t* out, std::size_t count);

}  // namespace chart
