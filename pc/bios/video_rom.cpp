#include "pc/bios/video_rom.h"

#include <array>

#include "pc/bios/rom_fonts.h"
#include "pc/machine/machine.h"

namespace pc::video_rom {

void load(Machine& machine, bool vga) {
  // Signature, size in 512-byte blocks (16 KB on an EGA, 32 KB on a VGA), and
  // a far return where the initialisation entry would be.
  const std::array<std::uint8_t, 4> header = {0x55, 0xAA, static_cast<std::uint8_t>(vga ? 0x40 : 0x20),
                                              0xCB};
  machine.load_rom(Machine::linear(kSegment, 0), header);
  machine.load_rom(Machine::linear(kSegment, kFont8x8), rom_font_8x8());
  machine.load_rom(Machine::linear(kSegment, kFont8x14), rom_font_8x14());
  if (vga) machine.load_rom(Machine::linear(kSegment, kFont8x16), rom_font_8x16());
}

}  // namespace pc::video_rom
