/*
 * Rounds integer quotients to the nearest value and reverses bit order, computing in wider types
 * before narrowing to 16 bits.
 */
#include "chart/display/driver_arithmetic.h"

#include <cstdlib>

namespace chart {

std::int16_t mul_div_nearest(std::int16_t a, std::int16_t b, std::int16_t d) {
  if (d == 0) return 0;
  const std::int32_t product = static_cast<std::int32_t>(a) * b;
  std::int32_t quotient = product / d;
  const std::int32_t remainder = product % d;
  if (2 * std::abs(remainder) >= std::abs(static_cast<std::int32_t>(d))) {
    // The sign comes from the operands because the quotient may be 0: 1 x -1 / 2 leaves remainder
    // -1 and gives -1.
    quotient += ((product < 0) != (d < 0)) ? -1 : 1;
  }
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(quotient));
}

std::uint16_t div_nearest(std::uint16_t a, std::uint16_t b) {
  if (b == 0) return 0;
  const std::uint32_t quotient = a / b;
  // Kept in 32 bits so that doubling it cannot wrap.
  const std::uint32_t remainder = a % b;
  return static_cast<std::uint16_t>(2 * remainder >= b ? quotient + 1 : quotient);
}

std::uint16_t reverse_bits16(std::uint16_t w) {
  std::uint16_t reversed = 0;
  for (int bit = 0; bit < 16; ++bit) {
    reversed = static_cast<std::uint16_t>((reversed << 1) | ((w >> bit) & 1));
  }
  return reversed;
}

}  // namespace chart
