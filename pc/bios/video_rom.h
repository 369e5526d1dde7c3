#pragma once
// The EGA/VGA video BIOS ROM at C000h: its option-ROM header and the glyph
// tables that INT 10h AX=1130h points at.

#include <cstdint>

namespace pc {

class Machine;

namespace video_rom {

inline constexpr std::uint16_t kSegment = 0xC000;
inline constexpr std::uint16_t kFont8x8 = 0x0100;   // 256 glyphs of 8 bytes
inline constexpr std::uint16_t kFont8x8Upper = kFont8x8 + 128 * 8;
inline constexpr std::uint16_t kFont8x14 = 0x0900;  // 256 glyphs of 14 bytes
inline constexpr std::uint16_t kFont8x16 = 0x1700;  // 256 glyphs of 16 bytes (VGA)

// Puts the ROM in place; the 8x16 glyphs only on a VGA.
void load(Machine& machine, bool vga);

}  // namespace video_rom
}  // namespace pc
