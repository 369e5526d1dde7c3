/*
 * Moves bytes and words through far pointers. The one-byte peek and poke choose between the
 * virtual PC's bus and a host block. Words are built from two such calls, and copies and fills
 * fall back on them when no direct span of host memory can be had.
 */
#include "chart/host/memory_utils.h"

#include <algorithm>

#include "chart/engine.h"

namespace chart {
namespace {

host::HostMemory& memory(Engine& engine) {
  return engine.runtime().memory();
}

}  // namespace

std::uint8_t peek_byte(Engine& engine, std::uint16_t segment, std::uint16_t offset) {
  return engine.machine().read8(segment, offset);
}

std::uint8_t peek_byte(Engine& engine, FarPtr at) {
  if (at.is_real()) return engine.machine().read8(at.segment(), at.real_offset());
  const auto bytes = memory(engine).bytes(at, 1);
  if (bytes.empty()) {
    memory(engine).note_stray_access();
    return 0;
  }
  return bytes[0];
}

// Each half is looked up by itself, so a word that starts on the last byte of a host block keeps
// its low byte and reads 0 as its high byte. Bytes 34h, 12h give 1234h.
std::uint16_t peek_word(Engine& engine, FarPtr at) {
  const std::uint8_t low = peek_byte(engine, at);
  const std::uint8_t high = peek_byte(engine, at + 1);
  return static_cast<std::uint16_t>(low | (high << 8));
}

void poke_byte(Engine& engine, std::uint16_t segment, std::uint16_t offset, std::uint8_t value) {
  engine.machine().write8(segment, offset, value);
}

void poke_byte(Engine& engine, FarPtr at, std::uint8_t value) {
  if (at.is_real()) {
    engine.machine().write8(at.segment(), at.real_offset(), value);
    return;
  }
  const auto bytes = memory(engine).bytes(at, 1);
  if (bytes.empty()) {
    memory(engine).note_stray_access();
    return;
  }
  bytes[0] = value;
}

void poke_word(Engine& engine, std::uint16_t segment, std::uint16_t offset, std::uint16_t value) {
  poke_word(engine, FarPtr::real(segment, offset), value);
}

void poke_word(Engine& engine, FarPtr at, std::uint16_t value) {
  poke_byte(engine, at, static_cast<std::uint8_t>(value));
  poke_byte(engine, at + 1, static_cast<std::uint8_t>(value >> 8));
}

void far_copy(Engine& engine, FarPtr source, FarPtr destination, std::uint32_t count) {
  if (count == 0) return;
  if (source.is_host() && destination.is_host()) {
    const auto from = memory(engine).bytes(source, count);
    const auto to = memory(engine).bytes(destination, count);
    // An empty span on either side falls through to the loop below, where each byte is checked and
    // counted by itself.
    if (!from.empty() && !to.empty()) {
      // Byte by byte, first byte first, also where the two overlap.
      for (std::uint32_t i = 0; i < count; ++i) to[i] = from[i];
      return;
    }
  }
  for (std::uint32_t i = 0; i < count; ++i) {
    const auto step = static_cast<std::int32_t>(i);
    poke_byte(engine, destination + step, peek_byte(engine, source + step));
  }
}

void fill_bytes(Engine& engine, FarPtr destination, std::uint32_t count, std::uint8_t value) {
  if (count == 0) return;
  // A real-mode destination skips the span and goes byte by byte over the bus, which is how video
  // memory reaches the adapter.
  if (destination.is_host()) {
    const auto to = memory(engine).bytes(destination, count);
    if (!to.empty()) {
      std::fill(to.begin(), to.end(), value);
      return;
    }
  }
  for (std::uint32_t i = 0; i < count; ++i) {
    poke_byte(engine, destination + static_cast<std::int32_t>(i), value);
  }
}

}  // namespace chart
