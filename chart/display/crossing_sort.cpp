/*
 * Sorts packed byte records in place without unpacking them. Records reads keys and swaps whole
 * records, so a tag travels with its point, while sort_range partitions by index and recurses on
 * the smaller part.
 */
#include "chart/display/crossing_sort.h"

#include <algorithm>
#include <utility>

namespace chart {
namespace {

struct Key {
  std::int16_t y;
  std::int16_t x;
  bool operator<(const Key& other) const { return y != other.y ? y < other.y : x < other.x; }
};

class Records {
 public:
  Records(std::span<std::uint8_t> bytes, std::size_t size) : bytes_(bytes), size_(size) {}

  Key key(std::size_t index) const {
    const std::uint8_t* record = bytes_.data() + index * size_;
    return {word(record + 2), word(record)};
  }
  void swap(std::size_t a, std::size_t b) {
    std::swap_ranges(bytes_.begin() + static_cast<std::ptrdiff_t>(a * size_),
                     bytes_.begin() + static_cast<std::ptrdiff_t>((a + 1) * size_),
                     bytes_.begin() + static_cast<std::ptrdiff_t>(b * size_));
  }

 private:
  // Assembles the little-endian word byte by byte, so alignment does not matter; FFh FFh becomes
  // -1.
  static std::int16_t word(const std::uint8_t* at) {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(at[0] | (at[1] << 8)));
  }
  std::span<std::uint8_t> bytes_;
  std::size_t size_;
};

void sort_range(Records& records, std::size_t first, std::size_t last) {
  while (first < last) {
    // The pivot is a copied key, so swaps that move its record do not affect the comparisons.
    const Key pivot = records.key(first + (last - first) / 2);
    std::size_t i = first;
    std::size_t j = last;
    for (;;) {
      while (i < last && records.key(i) < pivot) ++i;
      while (j > first && pivot < records.key(j)) --j;
      if (i > j) break;
      if (i < j) records.swap(i, j);
      // Both scans stop on keys equal to the pivot; stepping past them guarantees progress among
      // duplicates.
      ++i;
      // The index is unsigned and would wrap below zero if first is 0.
      if (j == first) break;
      --j;
      if (i > j) break;
    }
    // first..j and i..last are disjoint: the order of sorting them does not
    // change the result, so the smaller goes into the nested call.
    const bool left_part = j > first;
    const bool right_part = i < last;
    const std::size_t left_size = left_part ? j - first : 0;
    const std::size_t right_size = right_part ? last - i : 0;
    if (left_size < right_size) {
      if (left_part) sort_range(records, first, j);
      if (!right_part) return;
      first = i;
    } else {
      if (right_part) sort_range(records, i, last);
      if (!left_part) return;
      last = j;
    }
  }
}

}  // namespace

void sort_crossings(std::span<std::uint8_t> records, std::size_t count, std::size_t record_size) {
  // A shorter record cannot hold both x and y.
  if (record_size < 4) return;
  count = std::min(count, records.size() / record_size);
  // Also keeps count - 1 from wrapping when count is 0.
  if (count < 2) return;
  Records view(records, record_size);
  sort_range(view, 0, count - 1);
}

}  // namespace chart
