#pragma once
// Horizontal spans written byte-wise with edge masks: solid blocks and the
// rows of fill patterns. No clipping; nothing is written while no graphics
// mode is on. In the planar modes the caller brackets the drawing with
// gc_write_mode2 and gc_write_mode0.

#include <cstdint>
#include <span>

namespace chart {

class Engine;

// `rows` spans of `width` pixels from (x, y) downward. The first byte is
// always written to its end, so width must be at least 8 (narrower blocks go
// through the line stepper).
void raster_fill(Engine& engine, std::int16_t x, std::int16_t y, std::int16_t width,
                 std::uint16_t colour, std::int16_t rows);

// The foreground bits of one fill-pattern row across byte_count + 1
// consecutive video bytes of one row, starting with the byte of (x, y). The
// pattern bytes are read cyclically from start_index: row_length bytes, or in
// the four-colour layout the widened row of 2 x row_length bytes, whose 1
// bits mark pixels that are not drawn. colour is the colour byte (00h, 55h,
// AAh, FFh) in the four-colour layout, the colour number otherwise.
// The edge masks: in the four-colour layout their 1 bits mark pixels outside
// the span; otherwise the pixels inside it. left_mask is for the first byte,
// right_mask for the last; a single byte takes both.
void pattern_run(Engine& engine, std::int16_t x, std::int16_t y, std::uint16_t colour,
                 std::uint16_t byte_count, std::span<const std::uint8_t> pattern_row,
                 std::uint16_t row_length, std::uint16_t start_index, std::uint8_t right_mask,
                 std::uint8_t left_mask);

}  // namespace chart
