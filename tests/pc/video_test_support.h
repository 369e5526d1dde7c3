#pragma once
// Small helpers the display tests share: BIOS calls and register writes as a
// program makes them.

#include <cstdint>

#include "pc/pc.h"

namespace video_test {

inline pc::Regs int10(pc::Machine& machine, std::uint16_t ax, std::uint16_t bx = 0,
                      std::uint16_t cx = 0, std::uint16_t dx = 0) {
  pc::Regs regs;
  regs.ax = ax;
  regs.bx = bx;
  regs.cx = cx;
  regs.dx = dx;
  machine.interrupt(0x10, regs);
  return regs;
}

inline void set_mode(pc::Machine& machine, std::uint8_t mode) { int10(machine, mode); }

inline std::uint8_t bios_mode(pc::Machine& machine) { return machine.read8(0x40, 0x49); }

inline void graphics_register(pc::Machine& machine, std::uint8_t index, std::uint8_t value) {
  machine.out8(0x3CE, index);
  machine.out8(0x3CF, value);
}

inline void map_mask(pc::Machine& machine, std::uint8_t planes) {
  machine.out8(0x3C4, 2);
  machine.out8(0x3C5, planes);
}

// One pixel as the chart engine's raster driver writes it: write mode 2, the
// bit mask, a read for the latches, then the colour.
inline void put_planar_pixel(pc::Machine& machine, int x, int y, std::uint8_t colour,
                             int bytes_per_row = 80) {
  const auto offset = static_cast<std::uint16_t>(y * bytes_per_row + x / 8);
  graphics_register(machine, 5, 2);
  graphics_register(machine, 8, static_cast<std::uint8_t>(0x80 >> (x & 7)));
  machine.read8(0xA000, offset);
  machine.write8(0xA000, offset, colour);
  graphics_register(machine, 8, 0xFF);
  graphics_register(machine, 5, 0);
}

// The byte of one plane, read through read map select.
inline std::uint8_t plane_byte(pc::Machine& machine, int plane, std::uint16_t offset) {
  graphics_register(machine, 4, static_cast<std::uint8_t>(plane));
  const std::uint8_t value = machine.read8(0xA000, offset);
  graphics_register(machine, 4, 0);
  return value;
}

inline void poke_text(pc::Machine& machine, std::uint16_t segment, int column, int row,
                      std::string_view cp866, std::uint8_t attribute = 0x07) {
  for (std::size_t i = 0; i < cp866.size(); ++i) {
    const auto offset = static_cast<std::uint16_t>((row * 80 + column + static_cast<int>(i)) * 2);
    machine.write8(segment, offset, static_cast<std::uint8_t>(cp866[i]));
    machine.write8(segment, static_cast<std::uint16_t>(offset + 1), attribute);
  }
}

}  // namespace video_test
