/*
 * Writes horizontal runs of pixels into video memory a byte at a time, as solid blocks over
 * several rows or as one row of a repeating pattern. Both entry points leave at once when the
 * raster is inactive, then take the first byte's offset and the pixel format from pixel_address.
 * The format picks the path: linear sets the bit mask and does a planar write, the others merge
 * under a mask. The bit mask outlasts each write, so linear code must set it before writing.
 */
#include "chart/display/spans.h"

#include "chart/display/video_memory.h"
#include "chart/engine.h"

namespace chart {
namespace {

// An edge-mask index: the pixel position, doubled in the two-bit layout.
std::size_t mask_index(std::uint8_t format, int pixels) {
  return static_cast<std::size_t>(format == pixel_format_code::kTwoBit ? 2 * pixels : pixels);
}

void write_under_mask(const VideoMemory& video, std::uint8_t format, std::uint16_t offset,
                      std::uint8_t mask, std::uint8_t fill) {
  if (format == pixel_format_code::kLinear) {
    video.set_bit_mask(mask);
    video.planar_write(offset, fill);
  } else {
    video.merge(offset, mask, fill);
  }
}

}  // namespace

void raster_fill(Engine& engine, std::int16_t x, std::int16_t y, std::int16_t width,
                 std::uint16_t colour, std::int16_t rows) {
  const DriverState& driver = engine.display.driver;
  if (!raster_active(driver) || width <= 0 || rows <= 0) return;
  const VideoMemory video(engine);
  const PixelAddress start = pixel_address(driver, x, y);
  const std::uint8_t format = start.format;
  const int per_byte = pixels_per_byte(format);
  const int position = x & (per_byte - 1);
  const std::uint8_t left = kLeftMask[mask_index(format, position)];
  const std::uint8_t fill = colour_byte(format, colour);
  // With 8 pixels per byte, x = 5 and width = 20 give position 5 and remaining 17: three pixels in
  // the first byte, two whole bytes and one pixel in the last.
  const int remaining = width + position - per_byte;
  const int whole_bytes = remaining > 0 ? remaining / per_byte : 0;
  const int last_pixels = remaining > 0 ? remaining % per_byte : 0;
  const std::uint8_t right = kRightMask[mask_index(format, last_pixels)];

  std::uint16_t row_offset = start.offset;
  for (std::int16_t row = 0; row < rows; ++row) {
    std::uint16_t offset = row_offset;
    write_under_mask(video, format, offset, left, fill);
    ++offset;
    // The left edge left its own mask set, so a linear run must open all bits before the plain
    // writes.
    if (whole_bytes > 0) {
      // In write mode 2 with every bit in the mask the latches play no part.
      if (format == pixel_format_code::kLinear) video.set_bit_mask(0xFF);
      for (int i = 0; i < whole_bytes; ++i) video.write(offset++, fill);
    }
    // offset is now just past the whole bytes; a span ending on a byte boundary must not touch
    // that byte.
    if (last_pixels > 0) write_under_mask(video, format, offset, right, fill);
    row_offset = row_down(driver, row_offset);
  }
}

void pattern_run(Engine& engine, std::int16_t x, std::int16_t y, std::uint16_t colour,
                 std::uint16_t byte_count, std::span<const std::uint8_t> pattern_row,
                 std::uint16_t row_length, std::uint16_t start_index, std::uint8_t right_mask,
                 std::uint8_t left_mask) {
  const DriverState& driver = engine.display.driver;
  if (!raster_active(driver)) return;
  const VideoMemory video(engine);
  const PixelAddress start = pixel_address(driver, x, y);
  const std::uint8_t format = start.format;
  std::size_t length = format == pixel_format_code::kTwoBit ? 2u * row_length : row_length;
  length = std::min(length, pattern_row.size());  // never past the caller's row
  if (length == 0) return;
  // The zero test above protects this modulo; a start beyond the row wraps, so 10 in a row of 4
  // becomes 2.
  std::size_t index = start_index % length;
  std::uint16_t offset = start.offset;
  // The 32-bit counter lets the loop end at a byte_count of 65535, where a 16-bit one would wrap
  // to 0.
  for (std::uint32_t i = 0; i <= byte_count; ++i, ++offset) {
    const std::uint8_t pattern = pattern_row[index];
    index = (index + 1) % length;
    const bool first = i == 0;
    const bool last = i == byte_count;
    if (format == pixel_format_code::kTwoBit) {
      const auto outside = static_cast<std::uint8_t>((first ? left_mask : 0) | (last ? right_mask : 0));
      // A 1 bit in either operand leaves the pixel alone: pattern 0Fh with outside C0h keeps CFh,
      // so the colour lands under 30h.
      const auto keep = static_cast<std::uint8_t>(pattern | outside);
      video.merge(offset, static_cast<std::uint8_t>(~keep), static_cast<std::uint8_t>(colour));
      continue;
    }
    const auto inside =
        static_cast<std::uint8_t>((first ? left_mask : 0xFF) & (last ? right_mask : 0xFF));
    const auto bits = static_cast<std::uint8_t>(pattern & inside);
    if (bits == 0) continue;
    if (format == pixel_format_code::kLinear) {
      video.set_bit_mask(bits);
      video.planar_write(offset, static_cast<std::uint8_t>(colour));
    } else {
      video.merge(offset, bits, colour != 0 ? 0xFF : 0x00);
    }
  }
}

}  // namespace chart
