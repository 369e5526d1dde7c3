#pragma once
// The hardware palette: the tables PAL_ENTRY changes, and their application
// after every switch to graphics.

#include <array>
#include <cstdint>

namespace chart {

class Engine;
class FunctionTable;

struct PaletteTables {
  // Enhanced and VGA displays: attribute palette registers 0..15.
  std::array<std::uint8_t, 16> ega{0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x14, 0x07,
                                   0x38, 0x39, 0x3A, 0x3B, 0x3C, 0x3D, 0x3E, 0x3F};
  // CGA 320x200: the colour-map row of the four-colour mode.
  std::array<std::uint8_t, 16> four_colour{0, 1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2, 3};
  // The two-colour modes.
  std::array<std::uint8_t, 16> two_colour{0x00, 0x3F, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01,
                                          0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01};
};

// Programs the palette of the current mode from the tables and sets the
// default colour to the palette foreground; nothing on a monochrome display
// or in a mode without a palette.
void apply_palette(Engine& engine);

// Attribute palette register `index` = value & 3Fh (INT 10h AX=1000h).
void set_palette_entry(Engine& engine, std::uint8_t index, std::uint8_t value);

// PAL_ENTRY, SET_CGAPAL.
void register_palette_functions(FunctionTable& table);

}  // namespace chart
