#pragma once
// Small integer helpers of the raster driver and mode loading, with the
// widths and roundings of the original registers made explicit.

#include <cstdint>

namespace chart {

// a x b / d with a 32-bit signed product and the 16-bit quotient taken to the
// nearest integer, halves away from zero (a remainder r with 2|r| >= |d|
// moves the quotient one step away from zero); 0 for d = 0.
std::int16_t mul_div_nearest(std::int16_t a, std::int16_t b, std::int16_t d);

// a / b for unsigned 16-bit values, one more when twice the remainder is at
// least b; 0 for b = 0.
std::uint16_t div_nearest(std::uint16_t a, std::uint16_t b);

// w with its 16 bits in reverse order (bit 15 becomes bit 0).
std::uint16_t reverse_bits16(std::uint16_t w);

// A phase or rotation count taken mod 16, in 0..15 for negative operands too.
constexpr int mod16(int value) { return ((value % 16) + 16) % 16; }

// w rotated left by n places (n taken mod 16).
constexpr std::uint16_t rotate_left16(std::uint16_t w, int n) {
  const int k = mod16(n);
  return static_cast<std::uint16_t>(k == 0 ? w : ((w << k) | (w >> (16 - k))));
}

}  // namespace chart
