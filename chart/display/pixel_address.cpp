/*
 * Turns pixel coordinates into a byte offset and bit mask for the layout in DriverState.
 * pixel_address adds the byte within the row to row_start and takes the mask from the low bits of
 * x; clip_pixel_address puts a bounds test in front. colour_byte and widen_bits fit colours and
 * bit patterns to the pixel formats.
 */
#include "chart/display/pixel_address.h"

namespace chart {
namespace {

constexpr std::uint16_t kCgaRowBytes = 80;

}  // namespace

std::uint8_t format_of(const DriverState& driver) {
  switch (layout::address_rule(driver.layout)) {
    case layout::kAddressCga2Bit: return pixel_format_code::kTwoBit;
    case layout::kAddressLinear: return pixel_format_code::kLinear;
    default: return pixel_format_code::kOneBit;
  }
}

int pixels_per_byte(std::uint8_t format) { return format == pixel_format_code::kTwoBit ? 4 : 8; }

// Row 3 in the CGA layouts is row 1 of the odd bank: 2000h + 80 = 2050h. With four banks and 90
// bytes a line, row 5 gives 2000h + 90 = 205Ah.
std::uint16_t row_start(const DriverState& driver, std::int16_t y) {
  std::int32_t offset = 0;
  switch (layout::address_rule(driver.layout)) {
    case layout::kAddressCga2Bit:
    case layout::kAddressCga1Bit: offset = (y & 1) * kBankStep + (y >> 1) * kCgaRowBytes; break;
    case layout::kAddressLinear: offset = y * driver.bytes_per_line; break;
    default: offset = (y & 3) * kBankStep + (y >> 2) * driver.bytes_per_line; break;
  }
  return static_cast<std::uint16_t>(offset);
}

PixelAddress pixel_address(const DriverState& driver, std::int16_t x, std::int16_t y) {
  PixelAddress address;
  address.format = format_of(driver);
  if (address.format == pixel_format_code::kTwoBit) {
    address.offset = static_cast<std::uint16_t>(row_start(driver, y) + (x >> 2));
    // x = 5 lies in byte 1 with mask 30h.
    address.mask = static_cast<std::uint8_t>(0xC0 >> (2 * (x & 3)));
  } else {
    address.offset = static_cast<std::uint16_t>(row_start(driver, y) + (x >> 3));
    address.mask = static_cast<std::uint8_t>(0x80 >> (x & 7));
  }
  return address;
}

std::optional<PixelAddress> clip_pixel_address(const DriverState& driver, std::int16_t x,
                                               std::int16_t y) {
  // max_x and max_y themselves count as inside.
  if (x < driver.clip_left || x > driver.max_x || y < driver.clip_top || y > driver.max_y) {
    return std::nullopt;
  }
  return pixel_address(driver, x, y);
}

std::uint8_t colour_byte(std::uint8_t format, std::uint16_t colour) {
  switch (format) {
    // Multiplying by 55h copies the colour into all four pixels: 2 gives AAh.
    case pixel_format_code::kTwoBit: return static_cast<std::uint8_t>((colour & 3) * 0x55);
    case pixel_format_code::kOneBit: return (colour & 1) ? 0xFF : 0x00;
    default: return static_cast<std::uint8_t>(colour);
  }
}

std::uint16_t widen_bits(std::uint8_t bits) {
  std::uint16_t wide = 0;
  // Bits enter from the right, highest first: A0h becomes CC00h.
  for (int bit = 7; bit >= 0; --bit) {
    wide = static_cast<std::uint16_t>(wide << 2);
    if (bits & (1 << bit)) wide |= 3;
  }
  return wide;
}

}  // namespace chart
