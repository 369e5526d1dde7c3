#pragma once
// The per-mode tables every drawing operation works from: extents, colour-map
// row, memory layout, video segment and bank limit, and the mode classes that
// the engine switches between.

#include <array>
#include <cstdint>
#include <optional>

namespace chart {

class Engine;

// Mode classes: what ChartState::mode_class holds and set_mode_class takes.
namespace mode_class {
inline constexpr std::int16_t kText = 0;           // BIOS mode 7 on a monochrome display, else 3
inline constexpr std::int16_t kCga4Colour = 1;     // CGA 320x200x4 (BIOS mode 4)
inline constexpr std::int16_t kTwoColourHigh = 2;  // CGA 640x200 (6) or Hercules 720x348
inline constexpr std::int16_t kEga = 3;            // 640x350x16 (10h; 0Fh on a monochrome display)
inline constexpr std::int16_t kVga = 4;            // 640x480x16 (12h; 11h on a monochrome display)
inline constexpr std::int16_t kStartModeAbove12h = 5;  // only the class of a start mode above 12h
inline constexpr std::int16_t k640x400 = 6;        // engine mode 8 (BIOS mode 40h), explicit only
inline constexpr std::int16_t kNotGiven = -14232;  // the class last set
inline constexpr std::int16_t kNoneYet = 255;      // DriverState::current_class before the first request
// 8000h + m: BIOS mode m explicitly.
inline constexpr std::uint16_t kExplicit = 0x8000;
constexpr std::int16_t explicit_mode(std::uint8_t bios_mode) {
  return static_cast<std::int16_t>(kExplicit | bios_mode);
}
constexpr bool is_explicit(std::int16_t m) {
  return (static_cast<std::uint16_t>(m) & 0xFF00u) == kExplicit;
}
}  // namespace mode_class

// BIOS and engine mode numbers the tables know.
namespace bios_mode {
inline constexpr std::uint16_t kText80 = 0x03;
inline constexpr std::uint16_t kCga320 = 0x04;
inline constexpr std::uint16_t kCga320Grey = 0x05;
inline constexpr std::uint16_t kCga640 = 0x06;
inline constexpr std::uint16_t kMonoText = 0x07;
inline constexpr std::uint16_t k640x400 = 0x08;   // the driver's number; set as BIOS mode 40h
inline constexpr std::uint16_t kHercules = 0x09;  // the driver's number; switched by the engine
inline constexpr std::uint16_t kEga320 = 0x0D;
inline constexpr std::uint16_t kEga640x200 = 0x0E;
inline constexpr std::uint16_t kEgaMono = 0x0F;
inline constexpr std::uint16_t kEga640x350 = 0x10;
inline constexpr std::uint16_t kVgaMono = 0x11;
inline constexpr std::uint16_t kVga640x480 = 0x12;
inline constexpr std::uint8_t kBios640x400 = 0x40;  // what INT 10h is given for mode 8
}  // namespace bios_mode

// Layout words: the low byte selects the address rule, the high byte the
// pixel format.
namespace layout {
inline constexpr std::uint16_t kNone = 0x0000;  // no graphics mode on: the raster driver writes nothing
inline constexpr std::uint8_t kAddressCga2Bit = 0;  // two banks, 4 pixels a byte
inline constexpr std::uint8_t kAddressCga1Bit = 2;  // two banks, 8 pixels a byte
inline constexpr std::uint8_t kAddressLinear = 4;   // EGA/VGA, through the graphics controller
inline constexpr std::uint8_t kAddressFourBank = 6; // Hercules, 640x400
inline constexpr std::uint8_t kFormat1Bit = 0;
inline constexpr std::uint8_t kFormat2Bit = 1;
inline constexpr std::uint8_t kFormatPlanar = 2;
constexpr std::uint8_t address_rule(std::uint16_t word) { return static_cast<std::uint8_t>(word); }
constexpr std::uint8_t pixel_format(std::uint16_t word) {
  return static_cast<std::uint8_t>(word >> 8);
}
}  // namespace layout

struct ModeRow {
  std::uint16_t bios_mode;  // the lowest mode of the row
  std::int16_t max_x;
  std::int16_t max_y;
  std::uint8_t colour_row;
  std::uint16_t layout;
  std::uint8_t memory_kind;
};

struct MemoryKind {
  std::uint16_t segment;
  std::uint16_t bank_limit;
};

inline constexpr int kModeRowCount = 10;
inline constexpr std::array<ModeRow, kModeRowCount> kModeRows{{
    {0x04, 319, 199, 0, 0x0100, 0},  // CGA 320x200x4 (4, 5)
    {0x06, 639, 199, 1, 0x0002, 1},  // CGA 640x200x2
    {0x09, 719, 347, 1, 0x0006, 2},  // Hercules 720x348
    {0x08, 639, 399, 1, 0x0006, 3},  // 640x400x2
    {0x0D, 319, 199, 2, 0x0204, 4},  // EGA 320x200x16
    {0x0E, 639, 199, 2, 0x0204, 4},  // EGA 640x200x16
    {0x0F, 639, 349, 1, 0x0004, 4},  // EGA 640x350 mono
    {0x10, 639, 349, 2, 0x0204, 4},  // EGA 640x350x16
    {0x11, 639, 479, 1, 0x0004, 4},  // VGA 640x480x2
    {0x12, 639, 479, 2, 0x0204, 4},  // VGA 640x480x16
}};

inline constexpr std::array<MemoryKind, 5> kMemoryKinds{{
    {0xB800, 0x3FB0},  // CGA 320x200
    {0xB800, 0x3FB0},  // CGA 640x200
    {0xB000, 0x7FA6},  // Hercules
    {0xB800, 0x7FB0},  // 640x400
    {0xA000, 0xFF00},  // EGA/VGA
}};

// Colour-map rows: a drawing colour 0..15 to the value written in the mode.
// Each engine keeps its own copy, since palette application rewrites entries
// of the active row in place.
using ColourMapRow = std::array<std::uint8_t, 16>;
using ColourMapRows = std::array<ColourMapRow, 3>;
inline constexpr ColourMapRows kColourMapRows{{
    {0, 1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2, 3},       // CGA 320x200x4
    {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},       // the 2-colour modes
    {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15},  // the 16-colour modes
}};

// The mode index of a BIOS (or driver) mode the tables describe: 4 and 5
// give 0, 6 gives 1, 9 gives 2, 8 gives 3, 0Dh..12h give 4..9; nothing for
// any other mode.
std::optional<int> mode_index_of(std::uint16_t mode);

// The class of a BIOS mode: 0-3 and 7-0Ch text (0), 4 and 5 class 1, 6 class
// 2, 0Dh-10h class 3, 11h and 12h class 4, above 12h class 5.
std::int16_t class_of_bios_mode(std::uint16_t mode);

// Loads the tables and the DriverState fields for a mode without switching
// the hardware. Returns false, changing nothing, for a mode the tables do not
// describe.
bool load_mode_tables(Engine& engine, std::uint16_t mode);

// The colour-map row of the current mode (palette application may rewrite it).
ColourMapRow& active_colour_row(Engine& engine);

}  // namespace chart
