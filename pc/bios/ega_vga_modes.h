#pragma once
// The modes of the EGA and VGA video BIOS: which modes each display has, and
// the register values the BIOS loads for them.

#include <array>
#include <cstdint>
#include <optional>

#include "pc/bios/bios_video_mode.h"
#include "pc/video/ega_vga/ega_vga_card.h"

namespace pc {

// The default colours the VGA BIOS loads into the first 64 DAC entries.
enum class DacTable { enhanced, cga, mono };

struct EgaVgaModeRegisters {
  std::uint8_t misc_output = 0;
  std::array<std::uint8_t, 4> sequencer{};  // registers 1..4
  // The CRT controller's display registers (its timing registers are not modelled).
  std::uint8_t columns = 80;         // characters a row, of 8 or 9 dots
  std::uint16_t scan_lines = 400;    // scan lines from the top to the vertical display end
  std::uint8_t max_scan_line = 0;    // register 09h
  std::uint8_t row_offset = 0x28;    // register 13h
  std::uint8_t underline = 0x1F;     // register 14h
  std::uint8_t mode_control = 0xA3;  // register 17h
  std::array<std::uint8_t, 16> palette{};
  std::uint8_t attribute_mode = 0;   // attribute register 10h
  std::uint8_t colour_plane_enable = 0x0F;
  std::array<std::uint8_t, 9> graphics{};
  DacTable dac = DacTable::enhanced;
};

struct EgaVgaMode {
  BiosVideoMode bios;
  EgaVgaModeRegisters registers;
};

// The mode's set-up on this display, or nothing when the display lacks it.
std::optional<EgaVgaMode> ega_vga_mode(EgaVgaDisplay display, std::uint8_t mode);

// The default palette of the 16-colour modes on a 350- or 480-line display.
inline constexpr std::array<std::uint8_t, 16> kEnhancedPalette = {
    0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x14, 0x07, 0x38, 0x39, 0x3A, 0x3B, 0x3C, 0x3D, 0x3E, 0x3F};

}  // namespace pc
