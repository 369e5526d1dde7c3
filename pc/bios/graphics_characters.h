#pragma once
// The glyphs of characters 128..255 in graphics modes on the adapters without
// a video BIOS (CGA, Hercules, MDA). The system ROM's 8x8 table at
// F000h:FA6Eh holds characters 0..127 only; the start-up of these machines
// loaded a code page 866 table of 8x8 glyphs for 128..255 into RAM and
// pointed interrupt vector 1Fh at it, where programs look for that table.
// An EGA or VGA has its own fonts (INT 10h AX=1130h), and there the vector
// stays 0000h:0000h.

#include <cstdint>

namespace pc {

class Machine;

namespace graphics_characters {

inline constexpr std::uint8_t kVector = 0x1F;
inline constexpr std::uint16_t kVectorOffset = kVector * 4;  // in segment 0: offset, then segment
// The top kilobyte of conventional memory, just below the video window at
// A0000h: RAM that the interrupt vectors, the BIOS data area, the ROM at
// C0000h and above, and the programs' own low memory leave alone.
inline constexpr std::uint16_t kSegment = 0x9FC0;
inline constexpr std::uint16_t kOffset = 0x0000;
inline constexpr int kFirst = 128;
inline constexpr int kCount = 128;
inline constexpr int kGlyphBytes = 8;

// Loads the table (the ROM font's 8x8 glyphs of 128..255) and sets the vector.
void install(Machine& machine);

}  // namespace graphics_characters
}  // namespace pc
