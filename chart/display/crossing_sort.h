#pragma once
// Sorting the crossing records of the polygon fill: records of 4 bytes (x, y)
// or 6 bytes (x, y, tag), signed 16-bit little-endian words, by y, then x.

#include <cstdint>
#include <span>

namespace chart {

// Sorts `count` records in place by (y, x), compared as signed values; the
// tag plays no part and the order of equal (y, x) is not preserved.
// Quicksort with Hoare partitioning about the middle record; fewer than 2
// records are left as they are, and the smaller part is sorted first in a
// nested call so the nesting stays shallow. Records past the buffer are not
// touched (count is cut to what it holds).
void sort_crossings(std::span<std::uint8_t> records, std::size_t count, std::size_t record_size);

}  // namespace chart
