/*
 * Stretches one-bit pattern rows into inverted two-bit rows by way of widen_bits.
 */
#include "chart/display/pattern_widening.h"

#include <algorithm>

#include "chart/display/pixel_address.h"

namespace chart {

void widen_pattern(std::span<const std::uint8_t> source, std::span<std::uint8_t> destination,
                   std::size_t count) {
  // Halving the destination size keeps each byte pair whole.
  count = std::min({count, source.size(), destination.size() / 2});
  for (std::size_t i = 0; i < count; ++i) {
    // Source F0h widens to FF00h and inverts to 00FFh, stored as 00h, FFh.
    const auto skipped = static_cast<std::uint16_t>(~widen_bits(source[i]));
    destination[2 * i] = static_cast<std::uint8_t>(skipped >> 8);
    destination[2 * i + 1] = static_cast<std::uint8_t>(skipped);
  }
}

}  // namespace chart
