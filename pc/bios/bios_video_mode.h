#pragma once
// What the video BIOS records of a mode once it has set it up: the BIOS data
// area's video fields and how the mode set clears the screen.

#include <cstdint>

namespace pc {

struct BiosVideoMode {
  std::uint8_t number = 3;
  bool text = true;
  std::uint8_t columns = 80;
  std::uint8_t rows = 25;
  std::uint8_t cell_height = 8;  // lines of a character (also of the BIOS's graphics text)
  std::uint16_t segment = 0xB800;
  std::uint16_t page_size = 0x1000;  // bytes
  std::uint16_t crtc_port = 0x3D4;
  std::uint16_t cursor_shape = 0x0607;  // start line in the high byte, end line in the low byte
  std::uint8_t mode_select = 0x29;      // the CGA/MDA mode register value (BDA 0065h)
  std::uint8_t cga_palette = 0x30;      // the CGA colour register value (BDA 0066h)
  std::uint32_t clear_bytes = 0x4000;   // a mode set fills this much from segment:0
  std::uint16_t clear_word = 0x0720;    // with this word: blank, light grey on black
};

}  // namespace pc
