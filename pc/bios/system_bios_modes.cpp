// The system BIOS's modes on a CGA and on an MDA (or a Hercules card, which it
// takes for an MDA): the 6845's parameters, then the mode register.
#include <array>

#include "pc/bios/mode_setup.h"
#include "pc/machine/machine.h"

namespace pc {
namespace {

using CrtcTable = std::array<std::uint8_t, 16>;

// Entry n goes to 6845 register n. Here register 1 gives 28h = 40 columns, register 6 gives 19h =
// 25 rows, and register 9 gives the last scan line of a row, 7, so 25 rows of 8 lines make 200.
constexpr CrtcTable kCgaText40 = {0x38, 0x28, 0x2D, 0x0A, 0x1F, 0x06, 0x19, 0x1C,
                                  0x02, 0x07, 0x06, 0x07, 0x00, 0x00, 0x00, 0x00};
constexpr CrtcTable kCgaText80 = {0x71, 0x50, 0x5A, 0x0A, 0x1F, 0x06, 0x19, 0x1C,
                                  0x02, 0x07, 0x06, 0x07, 0x00, 0x00, 0x00, 0x00};
// Rows of two scan lines (register 9 is 1), 64h = 100 of them, again make 200 lines.
constexpr CrtcTable kCgaGraphics = {0x38, 0x28, 0x2D, 0x0A, 0x7F, 0x06, 0x64, 0x70,
                                    0x02, 0x01, 0x06, 0x07, 0x00, 0x00, 0x00, 0x00};
constexpr CrtcTable kMonochromeText = {0x61, 0x50, 0x52, 0x0F, 0x19, 0x06, 0x19, 0x19,
                                       0x02, 0x0D, 0x0B, 0x0C, 0x00, 0x00, 0x00, 0x00};

constexpr std::uint16_t kCgaCrtcPort = 0x3D4;
constexpr std::uint16_t kCgaModePort = 0x3D8;
constexpr std::uint16_t kCgaColourPort = 0x3D9;
constexpr std::uint16_t kCgaExtendedModePort = 0x3DE;
constexpr std::uint16_t kMonoCrtcPort = 0x3B4;
constexpr std::uint16_t kMonoModePort = 0x3B8;
constexpr std::uint8_t kVideoEnable = 0x08;

// The 6845 takes a register number at its index port and the value at the next port up, so each
// pair must stay in this order.
void load_crtc(Machine& machine, std::uint16_t port, const CrtcTable& table) {
  for (std::size_t reg = 0; reg < table.size(); ++reg) {
    machine.out8(port, static_cast<std::uint8_t>(reg));
    machine.out8(static_cast<std::uint16_t>(port + 1), table[reg]);
  }
}

}  // namespace

std::optional<BiosVideoMode> set_up_cga_mode(Machine& machine, std::uint8_t mode) {
  BiosVideoMode b;
  b.number = mode;
  const CrtcTable* table = &kCgaGraphics;
  switch (mode) {
    case 0x00: case 0x01:
      b.columns = 40;
      b.page_size = 0x0800;
      // Bit 2 turns the colour burst off, which sets mode 0 apart from mode 1.
      b.mode_select = mode == 0 ? 0x2C : 0x28;
      table = &kCgaText40;
      break;
    case 0x02: case 0x03:
      b.mode_select = mode == 2 ? 0x2D : 0x29;
      table = &kCgaText80;
      break;
    case 0x04: case 0x05:
      b.text = false;
      b.columns = 40;
      b.page_size = 0x4000;
      b.mode_select = mode == 4 ? 0x2A : 0x2E;
      b.clear_word = 0;
      break;
    case 0x06:
      b.text = false;
      b.page_size = 0x4000;
      b.mode_select = 0x1E;
      b.cga_palette = 0x3F;
      b.clear_word = 0;
      break;
    // Shares the 200-line CRTC table; the extended mode port below makes the difference. 640x400
    // at one bit per pixel takes 32000 bytes, which fits in the 8000h cleared.
    case 0x40:
      b.text = false;
      b.cell_height = 16;
      b.page_size = 0x8000;
      b.mode_select = 0x1E;
      b.cga_palette = 0x3F;
      b.clear_bytes = 0x8000;
      b.clear_word = 0;
      break;
    default:
      return std::nullopt;
  }
  // The picture stays off while the CRTC holds a mix of old and new values: mode 3 writes 21h here
  // and 29h at the end.
  machine.out8(kCgaModePort, static_cast<std::uint8_t>(b.mode_select & ~kVideoEnable));
  load_crtc(machine, kCgaCrtcPort, *table);
  // Written for each mode, so that leaving mode 40h also clears the bit.
  machine.out8(kCgaExtendedModePort, mode == 0x40 ? 0x01 : 0x00);
  machine.out8(kCgaColourPort, b.cga_palette);
  machine.out8(kCgaModePort, b.mode_select);
  return b;
}

std::optional<BiosVideoMode> set_up_monochrome_mode(Machine& machine, std::uint8_t mode) {
  if (mode != 0x07) return std::nullopt;
  BiosVideoMode b;
  b.number = 7;
  b.cell_height = 14;
  b.segment = 0xB000;
  b.crtc_port = kMonoCrtcPort;
  b.cursor_shape = 0x0B0C;
  // 80 x 25 cells of two bytes take 4000 bytes, within the 4096 cleared.
  b.clear_bytes = 0x1000;
  machine.out8(kMonoModePort, 0x01);  // high-resolution clock, video off while loading
  load_crtc(machine, kMonoCrtcPort, kMonochromeText);
  machine.out8(kMonoModePort, b.mode_select);
  return b;
}

}  // namespace pc
