/*
 * Both lookups yield far pointers to glyphs in the machine's memory and copy none.
 */
#include "chart/display/rom_font_fetch.h"

#include "chart/engine.h"

namespace chart {

FarPtr rom_font(Engine& engine, std::uint8_t code) {
  InterruptRegs regs;
  regs.ax = 0x1130;
  regs.bx = static_cast<std::uint16_t>(code << 8);
  call_interrupt(engine, 0x10, regs, regs);
  if (regs.es == 0 && regs.bp == 0) return FarPtr::null();
  return FarPtr::real(regs.es, regs.bp);
}

FarPtr graphics_characters_table(Engine& engine) {
  // A vector takes four bytes, offset word first: 1Fh has its offset at 0000h:007Ch and its
  // segment at 0000h:007Eh.
  const FarPtr vector = FarPtr::real(0, kGraphicsCharactersVector * 4);
  const std::uint16_t offset = peek_word(engine, vector);
  const std::uint16_t segment = peek_word(engine, vector + 2);
  if (segment == 0 && offset == 0) return FarPtr::null();
  return FarPtr::real(segment, offset);
}

}  // namespace chart
