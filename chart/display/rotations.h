#pragma once
// Turning glyph bitmaps for vertical and upside-down text. Bitmaps are one
// bit per pixel, the most significant bit leftmost, rows of a fixed stride
// in bytes. Source bytes beyond the source buffer read as 0; destination
// bytes beyond the destination buffer (or its rows) are not written.

#include <array>
#include <cstdint>
#include <span>

namespace chart {

// Source pixel (x, y) of byte_columns x 8 columns by source_rows rows goes to
// destination pixel (y, destination_rows - 1 - x): turned 90 degrees
// counter-clockwise. The work goes in 8x8 blocks on a copy of the source
// whose rows are rounded up to a multiple of 8 with zero rows, so the
// destination bytes beyond column source_rows come out clear.
void rotate_ccw(std::span<const std::uint8_t> source, int source_stride, int source_rows,
                int byte_columns, std::span<std::uint8_t> destination, int destination_stride,
                int destination_rows);

// Source pixel (x, y) goes to destination pixel (destination_stride x 8 - 1 -
// y, x): turned 90 degrees clockwise; destination rows beyond
// destination_rows are not written. Zero-padded to whole blocks as above.
void rotate_cw(std::span<const std::uint8_t> source, int source_stride, int source_rows,
               int byte_columns, std::span<std::uint8_t> destination, int destination_stride,
               int destination_rows);

// The destination holds rows x bytes_per_row bytes packed, the source turned
// by 180 degrees: its first byte is the bit-reversed last byte of the
// source's last row.
void rotate_180(std::span<const std::uint8_t> source, int source_stride, int rows,
                int bytes_per_row, std::span<std::uint8_t> destination);

// The rotation of a text direction 0..3, all with the arguments of
// rotate_ccw (rotate_180 takes source_rows as its rows and byte_columns as
// its bytes per row).
using RotationRoutine = void (*)(std::span<const std::uint8_t> source, int source_stride,
                                 int source_rows, int byte_columns,
                                 std::span<std::uint8_t> destination, int destination_stride,
                                 int destination_rows);
void rotate_180_routine(std::span<const std::uint8_t> source, int source_stride, int source_rows,
                        int byte_columns, std::span<std::uint8_t> destination,
                        int destination_stride, int destination_rows);
inline constexpr std::array<RotationRoutine, 4> kRotationTable{rotate_ccw, rotate_ccw,
                                                               rotate_180_routine, rotate_cw};

}  // namespace chart
