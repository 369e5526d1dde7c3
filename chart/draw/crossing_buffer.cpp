/*
 * Manages the engine's single block of fixed-size records and reads or writes 16-bit words inside
 * it. Opening allocates the block and notes its dimensions, edge_buffer_bytes exposes it as a
 * span, and closing frees it. The word accessors work on any such span and know nothing of the
 * engine.
 */
#include "chart/draw/crossing_buffer.h"

#include <algorithm>
#include <limits>

#include "chart/engine.h"

namespace chart {
namespace {

constexpr std::size_t kWordBytes = 2;

std::size_t word_at(std::size_t record_size, std::size_t index, std::size_t word) {
  return index * record_size + word * kWordBytes;
}

}  // namespace

int edge_buffer_open(Engine& engine, std::uint32_t capacity, std::uint16_t record_size) {
  CrossingBuffer& buffer = engine.drawing.crossings;
  if (!buffer.block.is_null()) return 1;
  // Cleared before the allocation, so it is 0 even when the block is refused.
  buffer.used = 0;
  // Sizes beyond 32 bits are asked for as the largest, which the host refuses
  // like any block of 64505 bytes or more.
  const std::uint64_t bytes = static_cast<std::uint64_t>(capacity) * record_size;
  // Without the clamp, 131072 records of 32768 bytes would wrap to a request for 0 bytes.
  const auto request = static_cast<std::uint32_t>(
      std::min<std::uint64_t>(bytes, std::numeric_limits<std::uint32_t>::max()));
  const FarPtr block = engine_alloc(engine, request);
  if (block.is_null()) return 0;
  buffer.block = block;
  // A granted block holds fewer than 64505 bytes, so the capacity of records
  // of at least one byte fits 16 bits.
  buffer.capacity = record_size == 0 ? 0 : static_cast<std::uint16_t>(capacity);
  buffer.record_size = record_size;
  return 1;
}

void edge_buffer_close(Engine& engine) {
  CrossingBuffer& buffer = engine.drawing.crossings;
  engine_free(engine, buffer.block);
  // Resetting the pointer is what lets the next open allocate again.
  buffer = CrossingBuffer{};
}

std::span<std::uint8_t> edge_buffer_bytes(Engine& engine) {
  const CrossingBuffer& buffer = engine.drawing.crossings;
  if (buffer.block.is_null()) return {};
  return engine_host_memory(engine).bytes(
      buffer.block, static_cast<std::uint32_t>(buffer.capacity) * buffer.record_size);
}

std::int16_t record_word(std::span<const std::uint8_t> records, std::size_t record_size,
                         std::size_t index, std::size_t word) {
  const std::size_t at = word_at(record_size, index, word);
  // With two 6-byte records, word 2 of record 1 starts at byte 10 and just fits; record 2 starts
  // at 12 and reads as 0.
  if (at + kWordBytes > records.size()) return 0;
  // The cast restores the sign: bytes FEh, FFh give -2.
  return static_cast<std::int16_t>(records[at] | (records[at + 1] << 8));
}

void set_record_word(std::span<std::uint8_t> records, std::size_t record_size, std::size_t index,
                     std::size_t word, std::int16_t value) {
  const std::size_t at = word_at(record_size, index, word);
  if (at + kWordBytes > records.size()) return;
  const auto bits = static_cast<std::uint16_t>(value);
  records[at] = static_cast<std::uint8_t>(bits);
  records[at + 1] = static_cast<std::uint8_t>(bits >> 8);
}

}  // namespace chart
