#pragma once
// The crossing buffer: one block of fixed-size records that line recording
// fills with the (x, y) of each pixel it steps (two signed little-endian
// 16-bit words at the start of each record; the rest of a record belongs to
// its user). At most one exists at a time, only inside one polygon fill.

#include <cstdint>
#include <span>

#include "chart/host/far_ptr.h"

namespace chart {

class Engine;

struct CrossingBuffer {
  FarPtr block;                   // null while no buffer exists
  std::uint16_t capacity = 0;     // in records
  std::uint16_t used = 0;         // records written
  std::uint16_t record_size = 0;  // bytes, even
};

// Opens the buffer for `capacity` records of `record_size` bytes through
// engine_alloc; 1 when open, 0 when the block was refused (and (15, 2)
// reported). A size of 64505 bytes or more, or one beyond 16 bits, is refused
// like any other. When a buffer exists already, returns 1 and changes nothing.
int edge_buffer_open(Engine& engine, std::uint32_t capacity, std::uint16_t record_size);

// Frees the block and clears pointer, capacity, used count and record size.
void edge_buffer_close(Engine& engine);

// The buffer's bytes (capacity x record_size of them); empty while none.
std::span<std::uint8_t> edge_buffer_bytes(Engine& engine);

// Word `word` (0, 1, 2: x, y, tag) of record `index` of a record block.
std::int16_t record_word(std::span<const std::uint8_t> records, std::size_t record_size,
                         std::size_t index, std::size_t word);
void set_record_word(std::span<std::uint8_t> records, std::size_t record_size, std::size_t index,
                     std::size_t word, std::int16_t value);

}  // namespace chart
