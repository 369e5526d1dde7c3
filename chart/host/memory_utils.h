#pragma once
// Plain memory services over far pointers (far_ptr.h): bytes and words of the
// virtual PC's memory (through its bus, so video memory reaches the adapter)
// and of host blocks. Host-block accesses outside a live block do nothing,
// read as 0 and are counted (HostMemory::stray_accesses), as are accesses
// through a null pointer.

#include <cstdint>

#include "chart/host/far_ptr.h"

namespace chart {

class Engine;

std::uint8_t peek_byte(Engine& engine, std::uint16_t segment, std::uint16_t offset);
std::uint8_t peek_byte(Engine& engine, FarPtr at);
std::uint16_t peek_word(Engine& engine, FarPtr at);  // little-endian
void poke_byte(Engine& engine, std::uint16_t segment, std::uint16_t offset, std::uint8_t value);
void poke_byte(Engine& engine, FarPtr at, std::uint8_t value);
void poke_word(Engine& engine, std::uint16_t segment, std::uint16_t offset, std::uint16_t value);
void poke_word(Engine& engine, FarPtr at, std::uint16_t value);

// Copies `count` bytes, first byte first (an overlapping destination above the
// source thus repeats the leading bytes, as the byte loop does).
void far_copy(Engine& engine, FarPtr source, FarPtr destination, std::uint32_t count);
// Sets `count` bytes to `value`.
void fill_bytes(Engine& engine, FarPtr destination, std::uint32_t count, std::uint8_t value);

}  // namespace chart
