/*
 * Rotates one-bit-per-pixel bitmaps by 90 degrees either way or by 180 degrees, reading the
 * leftmost pixel from the top bit. The quarter turns work on squares of 8x8 pixels: source_block
 * gathers eight rows of one byte column, transposed turns each pixel column into a byte, and
 * put_byte stores it. All reads and writes go through byte_at and put_byte, which bound them to
 * the spans. Destination bytes that no source square reaches keep their old contents.
 */
#include "chart/display/rotations.h"


namespace chart {
namespace {

std::uint8_t byte_at(std::span<const std::uint8_t> bytes, long index) {
  // An index outside the span reads as blank pixels; put_byte likewise drops such writes.
  return index >= 0 && static_cast<std::size_t>(index) < bytes.size()
             ? bytes[static_cast<std::size_t>(index)]
             : 0;
}

void put_byte(std::span<std::uint8_t> bytes, long index, std::uint8_t value) {
  if (index >= 0 && static_cast<std::size_t>(index) < bytes.size()) {
    bytes[static_cast<std::size_t>(index)] = value;
  }
}

// The 8 source bytes of byte column `column` in rows 8 x block .. + 7, rows
// at or beyond source_rows reading as zero rows.
std::array<std::uint8_t, 8> source_block(std::span<const std::uint8_t> source, int stride,
                                         int rows, int column, int block) {
  std::array<std::uint8_t, 8> bytes{};
  for (int k = 0; k < 8; ++k) {
    const int row = 8 * block + k;
    // Checked against the row count and not just the span, so that data stored after the last row
    // does not show up in the padding.
    if (row < rows) bytes[static_cast<std::size_t>(k)] = byte_at(source, static_cast<long>(row) * stride + column);
  }
  return bytes;
}

// Destination byte holding, for source pixel column `bit` (0 leftmost), the
// block's eight rows, the first row in the bit given by `row_bit`.
template <class RowBit>
std::uint8_t transposed(const std::array<std::uint8_t, 8>& block, int bit, RowBit row_bit) {
  std::uint8_t value = 0;
  for (int k = 0; k < 8; ++k) {
    if (block[static_cast<std::size_t>(k)] & (0x80 >> bit)) value |= row_bit(k);
  }
  return value;
}

// Rounds up so that a partial square is still rotated: 14 rows make 2 blocks.
int blocks_of(int rows) { return rows > 0 ? (rows + 7) / 8 : 0; }

}  // namespace

void rotate_ccw(std::span<const std::uint8_t> source, int source_stride, int source_rows,
                int byte_columns, std::span<std::uint8_t> destination, int destination_stride,
                int destination_rows) {
  const int blocks = blocks_of(source_rows);
  for (int column = 0; column < byte_columns; ++column) {
    for (int block = 0; block < blocks && block < destination_stride; ++block) {
      const auto bytes = source_block(source, source_stride, source_rows, column, block);
      for (int bit = 0; bit < 8; ++bit) {
        // The leftmost source column lands in the bottom row: with 16 destination rows, column 0
        // goes to row 15 and column 15 to row 0. Columns that would fall above row 0 are dropped.
        const int row = destination_rows - 1 - (8 * column + bit);
        if (row < 0) continue;
        put_byte(destination, static_cast<long>(row) * destination_stride + block,
                 transposed(bytes, bit, [](int k) { return static_cast<std::uint8_t>(0x80 >> k); }));
      }
    }
  }
}

void rotate_cw(std::span<const std::uint8_t> source, int source_stride, int source_rows,
               int byte_columns, std::span<std::uint8_t> destination, int destination_stride,
               int destination_rows) {
  const int blocks = blocks_of(source_rows);
  for (int column = 0; column < byte_columns; ++column) {
    for (int block = 0; block < blocks && block < destination_stride; ++block) {
      const auto bytes = source_block(source, source_stride, source_rows, column, block);
      // The top source rows end up at the right edge, so block 0 fills the last byte of each row.
      // With 14 source rows and a stride of 2, the two padding rows become blank pixels at the
      // left.
      const int destination_column = destination_stride - 1 - block;
      for (int bit = 0; bit < 8; ++bit) {
        const int row = 8 * column + bit;
        if (row >= destination_rows) continue;
        // Bit 0 takes the first row of the block, the mirror of the order in rotate_ccw, because
        // the top row must end up rightmost.
        put_byte(destination, static_cast<long>(row) * destination_stride + destination_column,
                 transposed(bytes, bit, [](int k) { return static_cast<std::uint8_t>(1 << k); }));
      }
    }
  }
}

void rotate_180(std::span<const std::uint8_t> source, int source_stride, int rows,
                int bytes_per_row, std::span<std::uint8_t> destination) {
  for (int row = 0; row < rows; ++row) {
    for (int byte = 0; byte < bytes_per_row; ++byte) {
      // Walks the source backwards from its last used byte: with 3 rows of 2 bytes and a stride of
      // 2, the first destination byte comes from index 5. The destination is packed at
      // bytes_per_row, whatever the source stride.
      const long from = static_cast<long>(rows - 1 - row) * source_stride + (bytes_per_row - 1 - byte);
      const std::uint8_t value = byte_at(source, from);
      std::uint8_t reversed = 0;
      for (int bit = 0; bit < 8; ++bit) {
        // The pixels within the byte must be mirrored too: C0h becomes 03h.
        if (value & (1 << bit)) reversed |= static_cast<std::uint8_t>(0x80 >> bit);
      }
      put_byte(destination, static_cast<long>(row) * bytes_per_row + byte, reversed);
    }
  }
}

// Gives rotate_180 the same parameter list as the quarter turns; the destination stride and row
// count are ignored, so the output is packed at byte_columns.
void rotate_180_routine(std::span<const std::uint8_t> source, int source_stride, int source_rows,
                        int byte_columns, std::span<std::uint8_t> destination, int, int) {
  rotate_180(source, source_stride, source_rows, byte_columns, destination);
}

}  // namespace chart
