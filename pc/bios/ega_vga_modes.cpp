/*
 * Works out, from a display and a mode number, the register values and the BIOS's own record of
 * that mode, without touching the card. The number is first reduced to a shape, the shape is
 * checked against the display, and one builder per family of shapes then fills in an EgaVgaMode.
 * Builders start from the defaults of the two structs and set what differs, so a changed default
 * reaches the modes that don't set that field. The memory map, segment, CRT controller port and
 * palette of a mode are set in separate places and have to agree.
 */
#include "pc/bios/ega_vga_modes.h"

namespace pc {
namespace {

using Palette = std::array<std::uint8_t, 16>;
using GraphicsRegisters = std::array<std::uint8_t, 9>;

// 200-line modes: bits 0-2 colour, bit 4 intensity.
constexpr Palette kCgaPalette = {0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07,
                                 0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17};
// 320x200 four colours: background, bright cyan, magenta and white.
constexpr Palette kCgaFourColourPalette = {0x00, 0x13, 0x15, 0x17, 0x02, 0x04, 0x06, 0x07,
                                           0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17};
// Mode 6 enables plane 0 alone, so just the first two entries are reached.
constexpr Palette kCgaTwoColourPalette = {0x00, 0x17, 0x17, 0x17, 0x17, 0x17, 0x17, 0x17,
                                          0x17, 0x17, 0x17, 0x17, 0x17, 0x17, 0x17, 0x17};
// Monochrome: bit 3 video, bit 4 intensity.
constexpr Palette kMonoTextPalette = {0x00, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08,
                                      0x10, 0x18, 0x18, 0x18, 0x18, 0x18, 0x18, 0x18};
// With planes 0 and 2 enabled the reachable entries are 0, 1, 4 and 5: black, 08h for video, and
// 18h for video with intensity.
constexpr Palette kMonoGraphicsPalette = {0x00, 0x08, 0x00, 0x00, 0x18, 0x18, 0x00, 0x00,
                                          0x00, 0x08, 0x00, 0x00, 0x00, 0x18, 0x00, 0x00};
// All four planes stay enabled in mode 11h, so a pixel with any plane bit set shows as 3Fh.
constexpr Palette kTwoColourPalette = {0x00, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F,
                                       0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F};

// Graphics controller registers 0..8.
constexpr GraphicsRegisters kColourTextGraphics = {0, 0, 0, 0, 0, 0x10, 0x0E, 0x00, 0xFF};
// Register 6 places the video memory and must match the segment in the BIOS record: 0Ah here maps
// B000h, 0Eh, 0Fh and 0Dh map B800h, and 05h maps A000h.
constexpr GraphicsRegisters kMonoTextGraphics = {0, 0, 0, 0, 0, 0x10, 0x0A, 0x00, 0xFF};
constexpr GraphicsRegisters kFourColourGraphics = {0, 0, 0, 0, 0, 0x30, 0x0F, 0x00, 0xFF};
constexpr GraphicsRegisters kTwoColourGraphics = {0, 0, 0, 0, 0, 0x00, 0x0D, 0x00, 0xFF};
constexpr GraphicsRegisters kPlanarGraphics = {0, 0, 0, 0, 0, 0x00, 0x05, 0x0F, 0xFF};

// Modes that share a shape differ just in their number and CGA mode select value; the registers
// loaded are the same.
enum class Shape {
  text40,         // modes 0, 1
  text80,         // modes 2, 3
  text_mono,      // mode 7
  four_colour,    // modes 4, 5
  two_colour,     // mode 6
  planar320,      // 0Dh
  planar640x200,  // 0Eh
  mono_graphics,  // 0Fh
  planar640x350,  // 10h
  two_colour480,  // 11h
  planar640x480,  // 12h
};

// The whole byte is compared, so a number with bit 7 set, such as 83h, finds no shape.
std::optional<Shape> shape_of(std::uint8_t mode) {
  switch (mode) {
    case 0x00: case 0x01: return Shape::text40;
    case 0x02: case 0x03: return Shape::text80;
    case 0x04: case 0x05: return Shape::four_colour;
    case 0x06: return Shape::two_colour;
    case 0x07: return Shape::text_mono;
    case 0x0D: return Shape::planar320;
    case 0x0E: return Shape::planar640x200;
    case 0x0F: return Shape::mono_graphics;
    case 0x10: return Shape::planar640x350;
    case 0x11: return Shape::two_colour480;
    case 0x12: return Shape::planar640x480;
    default: return std::nullopt;
  }
}

bool display_has(EgaVgaDisplay display, Shape shape) {
  switch (display) {
    case EgaVgaDisplay::vga_colour:
    case EgaVgaDisplay::vga_mono:
      return true;
    // A monochrome EGA has modes 7 and 0Fh alone; the enhanced display below has neither of them,
    // nor the two 480-line modes.
    case EgaVgaDisplay::ega_mono:
      return shape == Shape::text_mono || shape == Shape::mono_graphics;
    case EgaVgaDisplay::ega_enhanced:
      return shape != Shape::text_mono && shape != Shape::mono_graphics &&
             shape != Shape::two_colour480 && shape != Shape::planar640x480;
    case EgaVgaDisplay::ega_cga:
      // The 200-line setting has no 350-line modes.
      return shape == Shape::text40 || shape == Shape::text80 || shape == Shape::four_colour ||
             shape == Shape::two_colour || shape == Shape::planar320 || shape == Shape::planar640x200;
  }
  // Reached only by a value that none of the cases names.
  return false;
}

// A 200-line graphics mode: double-scanned to 400 lines on a VGA.
void two_hundred_lines(bool vga, std::uint8_t lines_per_row, EgaVgaModeRegisters& r) {
  // Bit 0 is set in both values, which keeps the CRT controller at 3D4h, the default port in the
  // BIOS record.
  r.misc_output = vga ? 0x63 : 0x23;
  r.scan_lines = vga ? 400 : 200;
  // Bit 7 doubles each line on the VGA and bit 6 is bit 9 of the line compare. Two lines a row
  // give C1h there, so a row takes four scan lines and 400 lines hold 100 rows; without a VGA it
  // is 01h, and 200 lines hold the same 100 rows.
  r.max_scan_line = static_cast<std::uint8_t>((vga ? 0xC0 : 0x00) | (lines_per_row - 1));
  r.underline = 0x00;
  r.dac = DacTable::cga;
}

// What the display decides in every mode.
struct DisplayTraits {
  EgaVgaDisplay display;
  bool vga;
  std::uint8_t text_cell;         // scan lines a text row
  // The other line compare bits are written as 0, so 40h makes it 512, past the end of even a
  // 480-line picture, and the screen is not split.
  std::uint8_t vga_line_compare;  // bit 9 of the line compare, on a VGA
};

// Modes 0..3: 40 or 80 columns in colour.
void colour_text(const DisplayTraits& d, std::uint8_t mode, bool wide, EgaVgaMode& m) {
  BiosVideoMode& b = m.bios;
  EgaVgaModeRegisters& r = m.registers;
  // Indexed by mode 0..3. Bit 0 is set for 80 columns and bit 2 for the black-and-white modes 0
  // and 2.
  constexpr std::uint8_t kModeSelect[4] = {0x2C, 0x28, 0x2D, 0x29};
  b.columns = wide ? 80 : 40;
  b.cell_height = d.text_cell;
  b.page_size = wide ? 0x1000 : 0x0800;
  b.mode_select = kModeSelect[mode & 3];
  b.clear_bytes = 0x8000;
  r.misc_output = d.vga ? 0x67 : d.display == EgaVgaDisplay::ega_enhanced ? 0xA7 : 0x23;
  // Bit 3 of the first value halves the dot clock, so 40 columns fill the same width as 80.
  r.sequencer = {static_cast<std::uint8_t>(wide ? 0x01 : 0x09), 0x03, 0x00, 0x02};
  r.columns = b.columns;
  // 25 rows of 8 lines make 200 and of 14 make 350; the VGA's 400 is 25 rows of 16.
  r.scan_lines = static_cast<std::uint16_t>(d.vga ? 400 : d.text_cell * 25);
  r.max_scan_line = static_cast<std::uint8_t>(d.vga_line_compare | (d.text_cell - 1));
  r.row_offset = static_cast<std::uint8_t>(b.columns / 2);
  // An 8-line cell means the 200-line display, which takes its intensity from bit 4; the others
  // get six-bit colours.
  r.palette = d.text_cell == 8 ? kCgaPalette : kEnhancedPalette;
  r.attribute_mode = 0x08;
  r.graphics = kColourTextGraphics;
}

// Mode 7.
void monochrome_text(const DisplayTraits& d, EgaVgaMode& m) {
  BiosVideoMode& b = m.bios;
  EgaVgaModeRegisters& r = m.registers;
  b.cell_height = d.text_cell;
  b.segment = 0xB000;
  b.crtc_port = 0x3B4;
  b.cursor_shape = 0x0B0C;
  b.clear_bytes = 0x8000;
  // Bit 0 is clear in both values, so the registers are loaded through 3B4h; the port in the BIOS
  // record above must say the same.
  r.misc_output = d.vga ? 0x66 : 0xA6;
  r.sequencer = {0x00, 0x03, 0x00, 0x02};  // nine-dot characters
  r.scan_lines = d.vga ? 400 : 350;
  r.max_scan_line = static_cast<std::uint8_t>(d.vga_line_compare | (d.text_cell - 1));
  // The underline falls on the last line of the cell: 13 of 0..13 on the EGA, 15 of 0..15 on the
  // VGA.
  r.underline = static_cast<std::uint8_t>(d.text_cell - 1);
  r.palette = kMonoTextPalette;
  r.attribute_mode = 0x0E;
  r.graphics = kMonoTextGraphics;
  r.dac = DacTable::mono;
}

// Modes 4..6: the CGA's four- and two-colour graphics in its banks.
void cga_graphics(const DisplayTraits& d, std::uint8_t mode, bool four, EgaVgaMode& m) {
  BiosVideoMode& b = m.bios;
  EgaVgaModeRegisters& r = m.registers;
  b.text = false;
  b.columns = four ? 40 : 80;
  b.page_size = 0x4000;
  b.mode_select = four ? (mode == 4 ? 0x2A : 0x2E) : 0x1E;
  b.cga_palette = four ? 0x30 : 0x3F;
  b.clear_bytes = 0x8000;
  b.clear_word = 0;
  // Two lines a row, because the CGA keeps even and odd lines in separate banks; the mode control
  // values below have bit 0 clear, which makes the line within the row choose the bank.
  two_hundred_lines(d.vga, 2, r);
  r.sequencer = four ? std::array<std::uint8_t, 4>{0x09, 0x03, 0x00, 0x02}
                     : std::array<std::uint8_t, 4>{0x01, 0x01, 0x00, 0x06};
  r.columns = b.columns;
  r.row_offset = four ? 0x14 : 0x28;
  r.mode_control = four ? 0xA2 : 0xC2;  // CGA banks; word or byte addressing
  r.palette = four ? kCgaFourColourPalette : kCgaTwoColourPalette;
  r.attribute_mode = 0x01;
  // Two-bit pixels reach palette entries 0 to 3, one-bit pixels entries 0 and 1.
  r.colour_plane_enable = four ? 0x03 : 0x01;
  r.graphics = four ? kFourColourGraphics : kTwoColourGraphics;
}

// Modes 0Dh and 0Eh: 16 colours in planes, 320 or 640 by 200.
void planar_200_lines(const DisplayTraits& d, bool wide, EgaVgaMode& m) {
  BiosVideoMode& b = m.bios;
  EgaVgaModeRegisters& r = m.registers;
  b.text = false;
  b.columns = wide ? 80 : 40;
  b.segment = 0xA000;
  // A page is the picture's size in one plane, rounded up: 320x200 takes 8000 bytes and gets 2000h
  // (8192), 640x200 takes 16000 and gets 4000h (16384).
  b.page_size = wide ? 0x4000 : 0x2000;
  b.clear_bytes = 0x10000;
  b.clear_word = 0;
  two_hundred_lines(d.vga, 1, r);
  r.sequencer = {static_cast<std::uint8_t>(wide ? 0x01 : 0x09), 0x0F, 0x00, 0x06};
  r.columns = b.columns;
  r.row_offset = static_cast<std::uint8_t>(b.columns / 2);
  r.mode_control = 0xE3;
  r.palette = kCgaPalette;
  r.attribute_mode = 0x01;
  r.graphics = kPlanarGraphics;
}

// Modes 0Fh and 10h: 640x350, monochrome or in 16 colours.
void planar_350_lines(const DisplayTraits& d, bool mono, EgaVgaMode& m) {
  BiosVideoMode& b = m.bios;
  EgaVgaModeRegisters& r = m.registers;
  b.text = false;
  b.cell_height = 14;
  b.segment = 0xA000;
  // 80 bytes by 350 lines is 28000, which fits in 8000h (32768).
  b.page_size = 0x8000;
  // Has to agree with bit 0 of the miscellaneous output below: A2h has it clear for 3B4h, A3h and
  // A7h have it set for 3D4h.
  b.crtc_port = mono ? 0x3B4 : 0x3D4;
  b.clear_bytes = 0x10000;
  b.clear_word = 0;
  r.misc_output = mono ? 0xA2 : d.vga ? 0xA3 : 0xA7;
  r.sequencer = {0x01, 0x0F, 0x00, 0x06};
  r.scan_lines = 350;
  r.max_scan_line = d.vga_line_compare;
  r.underline = mono ? 0x0D : 0x0F;
  r.mode_control = 0xE3;
  r.palette = mono ? kMonoGraphicsPalette : kEnhancedPalette;
  r.attribute_mode = mono ? 0x0B : 0x01;
  r.colour_plane_enable = mono ? 0x05 : 0x0F;  // video and intensity planes
  r.graphics = kPlanarGraphics;
  r.dac = mono ? DacTable::mono : DacTable::enhanced;
}

// Modes 11h and 12h, the VGA's own: 640x480 in two or 16 colours.
void planar_480_lines(bool two_colour, EgaVgaMode& m) {
  BiosVideoMode& b = m.bios;
  EgaVgaModeRegisters& r = m.registers;
  b.text = false;
  b.rows = 30;
  b.cell_height = 16;
  b.segment = 0xA000;
  // 80 bytes by 480 lines is 38400, which fits in A000h (40960).
  b.page_size = 0xA000;
  b.clear_bytes = 0x10000;
  b.clear_word = 0;
  r.misc_output = 0xE3;
  r.sequencer = {0x01, 0x0F, 0x00, 0x06};
  r.scan_lines = 480;
  r.max_scan_line = 0x40;
  r.underline = 0x00;
  r.mode_control = 0xE3;
  r.palette = two_colour ? kTwoColourPalette : kEnhancedPalette;
  r.attribute_mode = 0x01;
  r.graphics = kPlanarGraphics;
}

DisplayTraits traits_of(EgaVgaDisplay display) {
  const bool vga = is_vga_display(display);
  // 14 lines stands for both 350-line EGA displays, the monochrome and the enhanced one.
  std::uint8_t text_cell = 14;
  if (vga) {
    text_cell = 16;
  } else if (display == EgaVgaDisplay::ega_cga) {
    text_cell = 8;
  }
  return {.display = display,
          .vga = vga,
          .text_cell = text_cell,
          .vga_line_compare = static_cast<std::uint8_t>(vga ? 0x40 : 0x00)};
}

// The shape must already have passed display_has, as the builders don't check the display again.
// Paired shapes share a builder, and the flag passed to it tells them apart.
EgaVgaMode build(EgaVgaDisplay display, std::uint8_t mode, Shape shape) {
  const DisplayTraits d = traits_of(display);
  EgaVgaMode m;
  m.bios.number = mode;
  switch (shape) {
    case Shape::text40:
    case Shape::text80:
      colour_text(d, mode, shape == Shape::text80, m);
      break;
    case Shape::text_mono:
      monochrome_text(d, m);
      break;
    case Shape::four_colour:
    case Shape::two_colour:
      cga_graphics(d, mode, shape == Shape::four_colour, m);
      break;
    case Shape::planar320:
    case Shape::planar640x200:
      planar_200_lines(d, shape == Shape::planar640x200, m);
      break;
    case Shape::mono_graphics:
    case Shape::planar640x350:
      planar_350_lines(d, shape == Shape::mono_graphics, m);
      break;
    case Shape::two_colour480:
    case Shape::planar640x480:
      planar_480_lines(shape == Shape::two_colour480, m);
      break;
  }
  return m;
}

}  // namespace

std::optional<EgaVgaMode> ega_vga_mode(EgaVgaDisplay display, std::uint8_t mode) {
  const auto shape = shape_of(mode);
  // The order matters: an unknown number has no shape to look at. Mode 12h on an enhanced EGA has
  // a shape but fails the second test, so it too returns nothing.
  if (!shape || !display_has(display, *shape)) return std::nullopt;
  return build(display, mode, *shape);
}

}  // namespace pc
