/*
 * Copies the upper half of the 8x8 ROM font into the machine's RAM and points an interrupt vector
 * at the copy.
 */
#include "pc/bios/graphics_characters.h"

#include "pc/bios/rom_fonts.h"
#include "pc/machine/machine.h"

namespace pc::graphics_characters {

void install(Machine& machine) {
  // Glyph 128 starts at byte 1024 of the table.
  const auto glyphs = rom_font_8x8().subspan(kFirst * kGlyphBytes, kCount * kGlyphBytes);
  for (std::size_t i = 0; i < glyphs.size(); ++i) {
    machine.write8(kSegment, static_cast<std::uint16_t>(kOffset + i), glyphs[i]);
  }
  machine.write16(0, kVectorOffset, kOffset);
  machine.write16(0, static_cast<std::uint16_t>(kVectorOffset + 2), kSegment);
}

}  // namespace pc::graphics_characters
