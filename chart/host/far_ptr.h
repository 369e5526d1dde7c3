#pragma once
// Far pointers of the chart engine.
//
// The engine addresses two kinds of memory with one pointer type:
//  - the virtual PC's real-mode memory, as segment:offset (the BIOS data area,
//    the ROM glyph tables that INT 10h AX=1130h returns in ES:BP, the 8x8 table
//    at F000h:FA6Eh, video memory at A000h, B000h, B800h);
//  - blocks of the host runtime's memory manager (host_alloc), as block number
//    and byte offset: every engine record, the data store, the text pool, font
//    files read into memory.
// All zero bytes is the null pointer, so zero-filled records hold null pointers.
//
// Arithmetic moves the offset only. A real-mode offset wraps within its
// 64 KiB segment, as a far pointer's offset does on the PC; a host offset is
// plain, and every access through it is checked against its block's bounds
// (see host_memory.h and memory_utils.h): bytes outside a live block read as 0
// and are never written.

#include <compare>
#include <cstdint>
#include <type_traits>

namespace chart {

enum class FarSpace : std::uint8_t {
  null = 0,
  real = 1,  // the virtual PC's memory: base is the segment
  host = 2,  // a host memory block: base is its block number
};

struct FarPtr {
  FarSpace space = FarSpace::null;
  std::uint32_t base = 0;
  std::uint32_t offset = 0;

  static constexpr FarPtr null() { return {FarSpace::null, 0, 0}; }
  static constexpr FarPtr real(std::uint16_t segment, std::uint16_t offset) {
    return {FarSpace::real, segment, offset};
  }
  static constexpr FarPtr host_block(std::uint32_t block, std::uint32_t offset = 0) {
    return {FarSpace::host, block, offset};
  }

  constexpr bool is_null() const { return space == FarSpace::null; }
  constexpr bool is_real() const { return space == FarSpace::real; }
  constexpr bool is_host() const { return space == FarSpace::host; }
  constexpr std::uint16_t segment() const { return static_cast<std::uint16_t>(base); }
  constexpr std::uint16_t real_offset() const { return static_cast<std::uint16_t>(offset); }

  // The pointer `bytes` further on (or back, when negative).
  constexpr FarPtr operator+(std::int32_t bytes) const {
    FarPtr moved = *this;
    const std::uint32_t sum = offset + static_cast<std::uint32_t>(bytes);
    moved.offset = space == FarSpace::real ? (sum & 0xFFFFu) : sum;
    return moved;
  }
  constexpr FarPtr operator-(std::int32_t bytes) const { return *this + (-bytes); }

  constexpr bool operator==(const FarPtr&) const = default;
};

static_assert(std::is_trivially_copyable_v<FarPtr>);
static_assert(std::is_aggregate_v<FarPtr>);

}  // namespace chart
