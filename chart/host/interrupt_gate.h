#pragma once
// The one gate through which the engine calls BIOS and DOS: software
// interrupts with a register block, and the pending data segment that hands
// a buffer to DOS at DS:DX.

#include <cstdint>
#include <span>

#include "chart/host/far_ptr.h"

namespace chart {

class Engine;

// The register block of call_interrupt: AX..DI, BP, DS and ES go in and come
// out (ES:BP carries the ROM font pointer of INT 10h AX=1130h; DS comes out as
// the interrupt saw it). One block may serve as both input and output.
struct InterruptRegs {
  std::uint16_t ax = 0, bx = 0, cx = 0, dx = 0, si = 0, di = 0;
  std::uint16_t bp = 0, ds = 0, es = 0;
};

// The buffer that the next call_interrupt hands to DOS as its data segment:
// a real-mode segment (0: none), or a host buffer (empty: none), which DOS
// then addresses at DS:DX with DX an offset into it, never reaching past its
// end. Consumed (cleared) by the very next call.
struct InterruptGateState {
  std::uint16_t pending_segment = 0;
  std::span<std::uint8_t> pending_block{};
};

// Sets the pending data segment to a real-mode segment.
void set_pending_data_segment(Engine& engine, std::uint16_t segment);
// Sets the pending data segment to a host buffer (DX then counts from its start).
void set_pending_data_block(Engine& engine, std::span<std::uint8_t> block);

// Loads the registers from `in` (DS from the pending data segment when one is
// set), issues software interrupt `number` on the virtual PC, stores the
// registers into `out` and returns the flags (bit 0, carry: DOS failed).
std::uint16_t call_interrupt(Engine& engine, std::uint8_t number, const InterruptRegs& in,
                             InterruptRegs& out);

// DOS (INT 21h) with AH = function and DX = value; returns AX.
std::uint16_t int21_call(Engine& engine, std::uint8_t function, std::uint16_t value);

}  // namespace chart
