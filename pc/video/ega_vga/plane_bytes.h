#pragma once
// Four EGA/VGA plane bytes side by side in one word: plane n in bits 8n..8n+7.
// Latches, plane contents, write data and masks all travel in this form, so
// that one 32-bit operation works on every plane at once.

#include <cstdint>

namespace pc {

using PlaneBytes = std::uint32_t;

inline constexpr int kPlaneCount = 4;

// The same byte in every plane.
constexpr PlaneBytes spread_byte(std::uint8_t value) {
  return static_cast<PlaneBytes>(value) * 0x01010101u;
}

// FFh in each plane whose bit is set in `planes` (bit 0 = plane 0), 00h elsewhere.
constexpr PlaneBytes spread_planes(std::uint8_t planes) {
  return ((planes & 1u) ? 0x000000FFu : 0u) | ((planes & 2u) ? 0x0000FF00u : 0u) |
         ((planes & 4u) ? 0x00FF0000u : 0u) | ((planes & 8u) ? 0xFF000000u : 0u);
}

constexpr std::uint8_t plane_byte(PlaneBytes bytes, int plane) {
  return static_cast<std::uint8_t>(bytes >> (8 * plane));
}

constexpr PlaneBytes with_plane_byte(PlaneBytes bytes, int plane, std::uint8_t value) {
  const int shift = 8 * plane;
  return (bytes & ~(0xFFu << shift)) | (static_cast<PlaneBytes>(value) << shift);
}

}  // namespace pc
