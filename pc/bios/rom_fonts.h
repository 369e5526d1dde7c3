#pragma once
// The ROM glyph tables in code page 866: 256 glyphs of 8 pixels' width, one
// byte per row with the leftmost pixel in bit 7.

#include <cstdint>
#include <span>

namespace pc {

std::span<const std::uint8_t, 256 * 8> rom_font_8x8();
std::span<const std::uint8_t, 256 * 14> rom_font_8x14();
std::span<const std::uint8_t, 256 * 16> rom_font_8x16();

}  // namespace pc
