/*
 * Issues interrupts on the virtual machine from a register record and hands back the registers and
 * flags they leave. A caller may first set a pending data segment or block, which the next
 * call_interrupt uses and clears. Setting one drops the other, so at most one is pending.
 */
#include "chart/host/interrupt_gate.h"

#include "chart/engine.h"

namespace chart {

void set_pending_data_segment(Engine& engine, std::uint16_t segment) {
  engine.interrupt_gate.pending_segment = segment;
  engine.interrupt_gate.pending_block = {};
}

void set_pending_data_block(Engine& engine, std::span<std::uint8_t> block) {
  engine.interrupt_gate.pending_segment = 0;
  engine.interrupt_gate.pending_block = block;
}

std::uint16_t call_interrupt(Engine& engine, std::uint8_t number, const InterruptRegs& in,
                             InterruptRegs& out) {
  pc::Machine& machine = engine.machine();
  InterruptGateState& gate = engine.interrupt_gate;
  pc::Regs regs;
  regs.ax = in.ax;
  regs.bx = in.bx;
  regs.cx = in.cx;
  regs.dx = in.dx;
  regs.si = in.si;
  regs.di = in.di;
  regs.bp = in.bp;
  // A pending segment of 0 means none was set, and in.ds is used.
  regs.ds = gate.pending_segment != 0 ? gate.pending_segment : in.ds;
  regs.es = in.es;
  regs.host_ds = gate.pending_block;
  regs.flags = machine.interrupts_enabled() ? pc::kInterruptFlag : 0;
  // Cleared before the interrupt runs, so the setting serves this call alone and not one made
  // while it is being handled.
  gate = {};
  machine.interrupt(number, regs);
  // From here on in is no longer read, so out may be the same object, as in int21_call.
  out.ax = regs.ax;
  out.bx = regs.bx;
  out.cx = regs.cx;
  out.dx = regs.dx;
  out.si = regs.si;
  out.di = regs.di;
  out.bp = regs.bp;
  out.ds = regs.ds;
  out.es = regs.es;
  return regs.flags;
}

std::uint16_t int21_call(Engine& engine, std::uint8_t function, std::uint16_t value) {
  InterruptRegs regs;
  // The function number goes into AH and AL is zero: 0x09 gives 0x0900.
  regs.ax = static_cast<std::uint16_t>(function << 8);
  regs.dx = value;
  call_interrupt(engine, 0x21, regs, regs);
  return regs.ax;
}

}  // namespace chart
