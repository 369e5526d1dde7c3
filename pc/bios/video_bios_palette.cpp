// The BIOS's colour services: the CGA background and palette (AH 0Bh), which
// an EGA or VGA carries out through its palette registers, and the EGA/VGA
// palette and DAC functions (AH 10h).
#include "pc/bios/bios_data_area.h"
#include "pc/bios/ega_vga_modes.h"
#include "pc/bios/video_bios.h"
#include "pc/machine/machine.h"
#include "pc/video/video_system.h"

namespace pc {
namespace {

constexpr std::uint16_t kCgaColourPort = 0x3D9;
constexpr std::uint16_t kAttributePort = 0x3C0;
constexpr std::uint16_t kAttributeReadPort = 0x3C1;
constexpr std::uint16_t kDacReadIndexPort = 0x3C7;
constexpr std::uint16_t kDacWriteIndexPort = 0x3C8;
constexpr std::uint16_t kDacDataPort = 0x3C9;
constexpr std::uint8_t kOverscanRegister = 0x11;
constexpr std::uint8_t kModeControlRegister = 0x10;

// The modes whose palette values take bit 4 as intensity (the CGA's colours).
bool two_hundred_line_mode(std::uint8_t mode) {
  return (mode >= 4 && mode <= 6) || mode == 0x0D || mode == 0x0E;
}

}  // namespace

void VideoBios::write_attribute_register(std::uint8_t index, std::uint8_t value) {
  machine_.video().read_port(static_cast<std::uint16_t>(ega_vga_crtc_port_ + 6));  // the flip-flop to the index
  machine_.out8(kAttributePort, index);
  machine_.out8(kAttributePort, value);
  machine_.out8(kAttributePort, 0x20);  // the palette back to the display
}

std::uint8_t VideoBios::read_attribute_register(std::uint8_t index) {
  machine_.video().read_port(static_cast<std::uint16_t>(ega_vga_crtc_port_ + 6));
  machine_.out8(kAttributePort, index);
  const std::uint8_t value = machine_.video().read_port(kAttributeReadPort);
  machine_.video().read_port(static_cast<std::uint16_t>(ega_vga_crtc_port_ + 6));
  machine_.out8(kAttributePort, 0x20);
  return value;
}

void VideoBios::set_cga_colours(std::uint8_t function, std::uint8_t value) {
  if (function > 1 || active_ == Screen::secondary || family_ == Family::monochrome) return;
  std::uint8_t colour = bda8(bda::kCgaPalette);
  if (function == 0) {
    colour = static_cast<std::uint8_t>((colour & 0xE0) | (value & 0x1F));  // background/border, intensity
  } else {
    colour = static_cast<std::uint8_t>((colour & 0xDF) | ((value & 0x01) << 5));  // palette select
  }
  set_bda8(bda::kCgaPalette, colour);
  if (family_ == Family::cga) {
    machine_.out8(kCgaColourPort, colour);
    return;
  }
  // EGA/VGA: the same through the palette registers.
  const std::uint8_t mode = ega_vga_mode_;
  const bool text = mode <= 3 || mode == 7;
  const std::uint8_t irgb = colour & 0x0F;
  const std::uint8_t display_value = two_hundred_line_mode(mode) || display_ == EgaVgaDisplay::ega_cga
                                         ? static_cast<std::uint8_t>((irgb & 0x07) | ((irgb & 0x08) << 1))
                                         : kEnhancedPalette[irgb];
  if (function == 0) {
    write_attribute_register(kOverscanRegister, display_value);
    if (!text) write_attribute_register(0, display_value);
  }
  if (mode == 4 || mode == 5) {
    // Colours 1..3: green, red, brown or cyan, magenta, white, bright with bit 4.
    const std::uint8_t first = (colour & 0x20) ? 3 : 2;
    const std::uint8_t bright = (colour & 0x10) ? 0x10 : 0x00;
    for (std::uint8_t i = 0; i < 3; ++i) {
      write_attribute_register(static_cast<std::uint8_t>(i + 1),
                               static_cast<std::uint8_t>((first + 2 * i) | bright));
    }
  }
}

void VideoBios::palette_function(Regs& regs) {
  switch (regs.al()) {
    case 0x00:  // one palette register
      write_attribute_register(regs.bl(), regs.bh());
      break;
    case 0x01:  // the border
      write_attribute_register(kOverscanRegister, regs.bh());
      break;
    case 0x02:  // all sixteen and the border, from ES:DX
      for (std::uint8_t i = 0; i <= 16; ++i) {
        const std::uint8_t value = machine_.read8(regs.es, static_cast<std::uint16_t>(regs.dx + i));
        write_attribute_register(i == 16 ? kOverscanRegister : i, value);
      }
      break;
    case 0x03: {  // bit 7 of attributes: 0 background intensity, 1 blink
      const auto mode = ega_vga_mode(display_, ega_vga_mode_);
      if (!mode || regs.bl() > 1) break;
      const std::uint8_t control = mode->registers.attribute_mode;
      write_attribute_register(kModeControlRegister,
                               static_cast<std::uint8_t>(regs.bl() ? control | 0x08 : control & ~0x08));
      break;
    }
    case 0x07:  // read one palette register (VGA)
      if (vga()) regs.set_bh(read_attribute_register(regs.bl()));
      break;
    case 0x10:  // one DAC entry (VGA)
      if (!vga()) break;
      machine_.out8(kDacWriteIndexPort, regs.bl());
      machine_.out8(kDacDataPort, regs.dh());
      machine_.out8(kDacDataPort, regs.ch());
      machine_.out8(kDacDataPort, regs.cl());
      break;
    case 0x12:  // a block of DAC entries from ES:DX (VGA)
      if (!vga()) break;
      machine_.out8(kDacWriteIndexPort, regs.bl());
      for (std::uint32_t i = 0; i < 3u * regs.cx && i < 3u * 256; ++i) {
        machine_.out8(kDacDataPort, machine_.read8(regs.es, static_cast<std::uint16_t>(regs.dx + i)));
      }
      break;
    case 0x15:  // read one DAC entry (VGA)
      if (!vga()) break;
      machine_.out8(kDacReadIndexPort, regs.bl());
      regs.set_dh(machine_.video().read_port(kDacDataPort));
      regs.set_ch(machine_.video().read_port(kDacDataPort));
      regs.set_cl(machine_.video().read_port(kDacDataPort));
      break;
    default:
      break;
  }
}

}  // namespace pc
