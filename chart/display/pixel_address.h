#pragma once
// The address rules of the memory layouts: where pixel (x, y) lies in the
// video segment, its mask within the byte, and how an offset moves one row
// down or up, with the bank wraps of the interleaved layouts.
//
//   layout 0  CGA 320x200x4   (y & 1) x 2000h + (y >> 1) x 80 + x / 4
//   layout 2  CGA 640x200x2   (y & 1) x 2000h + (y >> 1) x 80 + x / 8
//   layout 4  EGA/VGA         y x bytes_per_line + x / 8
//   layout 6  Hercules, 640x400  (y & 3) x 2000h + (y >> 2) x bytes_per_line + x / 8
//
// Within a byte the leftmost pixel is the most significant bit.

#include <array>
#include <cstdint>
#include <optional>

#include "chart/display/driver_state.h"

namespace chart {

// The pixel format code of an address: how the byte holds its pixels.
namespace pixel_format_code {
inline constexpr std::uint8_t kTwoBit = 0;  // layout 0
inline constexpr std::uint8_t kOneBit = 2;  // layouts 2 and 6
inline constexpr std::uint8_t kLinear = 4;  // layout 4, through the graphics controller
}  // namespace pixel_format_code

struct PixelAddress {
  std::uint16_t offset = 0;  // in screen_segment
  std::uint8_t mask = 0;     // the pixel's bits within the byte
  std::uint8_t format = 0;   // pixel_format_code
  bool operator==(const PixelAddress&) const = default;
};

// Edge masks of spans, indexed by the pixel position in the byte (in the
// two-bit layout by twice the position): pixels from p to the end of the
// byte, and the first n pixels of the byte.
inline constexpr std::array<std::uint8_t, 8> kLeftMask{0xFF, 0x7F, 0x3F, 0x1F, 0x0F, 0x07, 0x03, 0x01};
inline constexpr std::array<std::uint8_t, 8> kRightMask{0x00, 0x80, 0xC0, 0xE0, 0xF0, 0xF8, 0xFC, 0xFE};

// The offset in the segment at which the interleaved layouts' banks start.
inline constexpr std::uint16_t kBankStep = 0x2000;

std::uint8_t format_of(const DriverState& driver);
// Pixels per byte of the layout: 4 in the two-bit layout, else 8.
int pixels_per_byte(std::uint8_t format);

// The address of (x, y) in the current layout, for any x and y (callers clip).
PixelAddress pixel_address(const DriverState& driver, std::int16_t x, std::int16_t y);
// The same, or nothing when (x, y) lies outside the clip rectangle.
std::optional<PixelAddress> clip_pixel_address(const DriverState& driver, std::int16_t x,
                                               std::int16_t y);
// The offset of the first byte of pixel row y.
std::uint16_t row_start(const DriverState& driver, std::int16_t y);

// One row down or up from an offset: 2000h with the bank wrap in the
// interleaved layouts (down: at or above bank_limit, bank_limit is taken off,
// landing on the next row of the first bank; up: below 0, a further
// 10000h - bank_limit is taken off, landing on the previous row of the last
// bank), bytes_per_line in layout 4.
// Inline: the line stepper takes one of these for every pixel.
inline bool interleaved(const DriverState& driver) {
  return layout::address_rule(driver.layout) != layout::kAddressLinear;
}
inline std::uint16_t row_down(const DriverState& driver, std::uint16_t offset) {
  if (!interleaved(driver)) return static_cast<std::uint16_t>(offset + driver.bytes_per_line);
  auto next = static_cast<std::uint16_t>(offset + kBankStep);
  if (next >= driver.bank_limit) next = static_cast<std::uint16_t>(next - driver.bank_limit);
  return next;
}
inline std::uint16_t row_up(const DriverState& driver, std::uint16_t offset) {
  if (!interleaved(driver)) return static_cast<std::uint16_t>(offset - driver.bytes_per_line);
  auto previous = static_cast<std::uint16_t>(offset - kBankStep);
  const auto wrap = static_cast<std::uint16_t>(0x10000 - driver.bank_limit);
  if (previous >= wrap) previous = static_cast<std::uint16_t>(previous - wrap);
  return previous;
}

// One pixel right or left, moving to the neighbouring byte at its edge.
inline void step_right(PixelAddress& address) {
  const int width = address.format == pixel_format_code::kTwoBit ? 2 : 1;
  address.mask = static_cast<std::uint8_t>(address.mask >> width);
  if (address.mask == 0) {
    address.mask = width == 2 ? 0xC0 : 0x80;
    ++address.offset;
  }
}
inline void step_left(PixelAddress& address) {
  const int width = address.format == pixel_format_code::kTwoBit ? 2 : 1;
  const unsigned shifted = static_cast<unsigned>(address.mask) << width;
  if (shifted > 0xFF) {
    address.mask = width == 2 ? 0x03 : 0x01;
    --address.offset;
  } else {
    address.mask = static_cast<std::uint8_t>(shifted);
  }
}

// The byte that a colour fills: 00h/FFh for one bit per pixel (colour & 1),
// 00h/55h/AAh/FFh for two bits (colour & 3); the colour number in layout 4.
std::uint8_t colour_byte(std::uint8_t format, std::uint16_t colour);

// The 16 bits of `bits` each doubled: bit 7 becomes bits 15-14.
std::uint16_t widen_bits(std::uint8_t bits);

}  // namespace chart
