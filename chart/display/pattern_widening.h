#pragma once
// Fill-pattern rows for the four-colour layout.

#include <cstdint>
#include <span>

namespace chart {

// For each of count source bytes two destination bytes: the eight pixels each
// doubled to two bits (bit 7 becomes bits 7-6 of the first byte, bit 0 bits
// 1-0 of the second), then inverted, so that a 1 bit marks a pixel that is
// not drawn. Stops at the end of either buffer.
void widen_pattern(std::span<const std::uint8_t> source, std::span<std::uint8_t> destination,
                   std::size_t count);

}  // namespace chart
