#pragma once
// The ROM character sets of the video BIOS, and the table of characters
// 128..255 that interrupt vector 1Fh points at on machines without one.

#include <cstdint>

#include "chart/host/far_ptr.h"

namespace chart {

class Engine;

// Selectors of INT 10h AX=1130h.
namespace rom_font_code {
inline constexpr std::uint8_t k8x14 = 2;
inline constexpr std::uint8_t k8x8Upper = 4;  // characters 128..255
inline constexpr std::uint8_t k8x16 = 6;      // VGA
}  // namespace rom_font_code

// The address of a ROM character set (INT 10h AX=1130h, BH = code, returned
// in ES:BP); null when the adapter has no video BIOS to answer (ES:BP come
// back as 0000h:0000h).
FarPtr rom_font(Engine& engine, std::uint8_t code);

// The 8x8 glyphs of characters 128..255 that interrupt vector 1Fh points at
// (the machine's start-up sets it on the adapters without a video BIOS);
// null while the vector is 0000h:0000h.
inline constexpr std::uint8_t kGraphicsCharactersVector = 0x1F;
FarPtr graphics_characters_table(Engine& engine);

}  // namespace chart
