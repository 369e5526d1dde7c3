/*
 * Draws a glyph one screen byte at a time instead of pixel by pixel. For each byte that the glyph
 * touches, the eight glyph bits falling on it are gathered across glyph byte borders, trimmed at
 * the left and right ends, and written in the way the current pixel format needs. The glyph's
 * alignment is thus handled once, before the formats part.
 */
#include "chart/display/glyph_blit.h"

#include "chart/display/video_memory.h"
#include "chart/engine.h"

namespace chart {
namespace {

// Byte `index` of a glyph row; 0 outside the row or the glyph.
std::uint8_t glyph_byte(std::span<const std::uint8_t> glyph, std::size_t row_start, int index,
                        int stride) {
  if (index < 0 || index >= stride) return 0;
  const std::size_t at = row_start + static_cast<std::size_t>(index);
  return at < glyph.size() ? glyph[at] : 0;
}

// The 8 glyph bits from column `column` on (which may be negative).
std::uint8_t glyph_bits(std::span<const std::uint8_t> glyph, std::size_t row_start, int column,
                        int stride) {
  // The shift rounds down, so a negative column works too: column -3 gives byte -1 and shift 5,
  // which yields three zero bits followed by the first five bits of the row.
  const int byte = column >> 3;
  const int shift = column & 7;
  const unsigned pair = (static_cast<unsigned>(glyph_byte(glyph, row_start, byte, stride)) << 8) |
                        glyph_byte(glyph, row_start, byte + 1, stride);
  return static_cast<std::uint8_t>((pair << shift) >> 8);
}

}  // namespace

void blit_glyph(Engine& engine, std::uint16_t row_offset, std::int16_t x, std::uint16_t colour,
                int first_column, int width, int rows, int stride,
                std::span<const std::uint8_t> glyph) {
  const DriverState& driver = engine.display.driver;
  if (!raster_active(driver) || width <= 0 || rows <= 0 || stride <= 0) return;
  const VideoMemory video(engine);
  const std::uint8_t format = format_of(driver);
  const int left = x;
  const int right = x + width - 1;  // the last pixel drawn
  const int first_byte = left >> 3;
  const int last_byte = right >> 3;
  std::uint16_t destination = row_offset;
  for (int row = 0; row < rows; ++row) {
    const std::size_t row_start = static_cast<std::size_t>(row) * static_cast<std::size_t>(stride);
    for (int byte = first_byte; byte <= last_byte; ++byte) {
      // Screen pixels byte*8 .. byte*8+7 show glyph columns from this one on.
      const int column = byte * 8 - x + first_column;
      // With x = 13 and first_column 0, screen byte 1 starts at column -5: five blank bits, then
      // glyph columns 0 to 2 on pixels 13 to 15.
      std::uint8_t bits = glyph_bits(glyph, row_start, column, stride);
      // When first_column is above 0, the glyph can have set bits before it; they must not appear
      // left of x.
      if (byte == first_byte) bits &= kLeftMask[static_cast<std::size_t>(left & 7)];
      // With x = 13 and width 8 the last pixel is 20, so five pixels of byte 2 remain. When right
      // + 1 is a multiple of 8 the last byte is full and needs no trimming.
      if (byte == last_byte && ((right + 1) & 7) != 0) {
        bits &= kRightMask[static_cast<std::size_t>((right + 1) & 7)];
      }
      if (bits == 0) continue;
      if (format == pixel_format_code::kLinear) {
        const auto offset = static_cast<std::uint16_t>(destination + byte);
        // The mask picks the pixels and the written byte is the colour number, which holds only in
        // write mode 2.
        video.set_bit_mask(bits);
        video.planar_write(offset, static_cast<std::uint8_t>(colour));
      } else if (format == pixel_format_code::kOneBit) {
        const auto offset = static_cast<std::uint16_t>(destination + byte);
        video.merge(offset, bits, colour != 0 ? 0xFF : 0x00);
      } else {
        // Pixels take two bits here, so eight of them fill two bytes, the left four in the high
        // byte of the widened mask.
        const auto offset = static_cast<std::uint16_t>(destination + 2 * byte);
        const std::uint16_t wide = widen_bits(bits);
        video.merge(offset, static_cast<std::uint8_t>(wide >> 8), static_cast<std::uint8_t>(colour));
        video.merge(static_cast<std::uint16_t>(offset + 1), static_cast<std::uint8_t>(wide),
                    static_cast<std::uint8_t>(colour));
      }
    }
    // Rows that are neighbours on the screen need not be neighbours in memory, as in the
    // interleaved CGA layouts, so the step goes through row_down.
    destination = row_down(driver, destination);
  }
}

}  // namespace chart
