/*
 * Each wrapper loads the registers for one DOS service, issues it through call_interrupt and turns
 * a set carry flag into its own failure value. The same register set goes in and comes out, so
 * results overwrite the request. Where a service takes a buffer, the wrapper first names its
 * segment or block as pending, which has to happen before the interrupt.
 */
#include "chart/host/dos_files.h"

#include <string>

#include "chart/engine.h"

namespace chart {
namespace {

constexpr std::uint8_t kDos = 0x21;
constexpr std::uint8_t kOpen = 0x3D;
constexpr std::uint8_t kClose = 0x3E;
constexpr std::uint8_t kRead = 0x3F;
constexpr std::uint8_t kSeek = 0x42;
constexpr std::uint8_t kReadOnly = 0x00;
constexpr std::uint8_t kFromStart = 0x00;

// The service number fills AH and the subfunction AL: 0x42 with 0 gives 0x4200.
std::uint16_t function(std::uint8_t ah, std::uint8_t al = 0) {
  return static_cast<std::uint16_t>(ah << 8 | al);
}

bool carry(std::uint16_t flags) {
  return (flags & pc::kCarryFlag) != 0;
}

}  // namespace

std::uint16_t file_open(Engine& engine, std::string_view path) {
  // The name goes to DOS zero-terminated, in a buffer of its own.
  std::string name(path);
  name.push_back('\0');
  set_pending_data_block(engine, {reinterpret_cast<std::uint8_t*>(name.data()), name.size()});
  InterruptRegs regs;
  regs.ax = function(kOpen, kReadOnly);
  // The pending block begins at the name's first byte, hence offset 0.
  regs.dx = 0;
  const std::uint16_t flags = call_interrupt(engine, kDos, regs, regs);
  return carry(flags) ? 0 : regs.ax;
}

std::int32_t file_read(Engine& engine, std::uint16_t handle, FarPtr buffer, std::uint16_t count) {
  InterruptRegs regs;
  regs.ax = function(kRead);
  regs.bx = handle;
  regs.cx = count;
  if (buffer.is_real()) {
    set_pending_data_segment(engine, buffer.segment());
    regs.ds = buffer.segment();
    regs.dx = buffer.real_offset();
  } else {
    host::HostMemory& memory = engine.runtime().memory();
    if (!memory.block_size(buffer)) {
      memory.note_stray_access();
      return -1;
    }
    // The span starts at the buffer's own offset, not at the block's start, so DX is 0 below.
    const auto block = memory.bytes_to_end(buffer);
    if (block.empty()) return 0;  // at the block's end: no room to read into
    set_pending_data_block(engine, block);
    regs.dx = 0;
  }
  const std::uint16_t flags = call_interrupt(engine, kDos, regs, regs);
  // Widening to 32 bits keeps a full read of 65535 bytes (FFFFh) apart from -1.
  return carry(flags) ? -1 : static_cast<std::int32_t>(regs.ax);
}

std::optional<std::uint32_t> file_seek(Engine& engine, std::uint16_t handle,
                                       std::uint32_t offset) {
  InterruptRegs regs;
  regs.ax = function(kSeek, kFromStart);
  regs.bx = handle;
  // Offset 12345h goes out as CX 1 and DX 2345h; the new position comes back split the same way,
  // in DX and AX.
  regs.cx = static_cast<std::uint16_t>(offset >> 16);
  regs.dx = static_cast<std::uint16_t>(offset);
  const std::uint16_t flags = call_interrupt(engine, kDos, regs, regs);
  if (carry(flags)) return std::nullopt;
  return static_cast<std::uint32_t>(regs.dx) << 16 | regs.ax;
}

void file_close(Engine& engine, std::uint16_t handle) {
  // 0 is what file_open returns on failure, so its result can be passed here untested.
  if (handle == 0) return;
  InterruptRegs regs;
  regs.ax = function(kClose);
  regs.bx = handle;
  call_interrupt(engine, kDos, regs, regs);
}

}  // namespace chart
