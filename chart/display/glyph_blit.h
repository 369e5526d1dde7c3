#pragma once
// Drawing a one-bit glyph bitmap into video memory in one colour: set bits
// take the colour, zero bits leave the screen (the background is
// transparent). Glyph rows are `stride` bytes, the most significant bit the
// leftmost pixel.

#include <cstdint>
#include <span>

namespace chart {

class Engine;

// Draws glyph columns first_column .. first_column + width - 1 of `rows`
// glyph rows with column first_column at pixel x, from the screen row whose
// first byte is at row_offset downward. colour is the colour number, or the
// colour byte (00h, 55h, AAh, FFh) in the four-colour layout; in the one-bit
// layouts colour 0 clears the pixels and any other sets them. No clipping:
// the caller trims first_column, width and rows to the clip rectangle. Glyph
// bytes beyond `glyph` read as 0. In the planar modes the caller brackets
// the drawing with gc_write_mode2 and gc_write_mode0.
void blit_glyph(Engine& engine, std::uint16_t row_offset, std::int16_t x, std::uint16_t colour,
                int first_column, int width, int rows, int stride,
                std::span<const std::uint8_t> glyph);

}  // namespace chart
