/*
 * Holds the attribute registers, written through one port that takes index and data in turn, and a
 * table of the colour value for each of the 16 pixel numbers. Each accepted register write
 * rebuilds the whole table.
 */
#include "pc/video/ega_vga/attribute_controller.h"

namespace pc {

AttributeController::AttributeController(bool vga) : vga_(vga) {
  regs_[kColourPlaneEnable] = 0x0F;
  derive();
}

void AttributeController::write(std::uint8_t value) {
  if (expecting_index_) {
    index_byte_ = value & 0x3F;
  } else {
    write_register(index_byte_ & 0x1F, value);
  }
  expecting_index_ = !expecting_index_;
}

std::uint8_t AttributeController::read_data() const {
  const int index = index_byte_ & 0x1F;
  return index < register_count() ? regs_[index] : 0x00;
}

void AttributeController::write_register(int index, std::uint8_t value) {
  if (index < 0 || index >= register_count()) return;
  regs_[index] = index < 16 ? static_cast<std::uint8_t>(value & 0x3F) : value;
  derive();
}

void AttributeController::derive() {
  const std::uint8_t enabled_planes = regs_[kColourPlaneEnable] & 0x0F;
  const std::uint8_t select = vga_ ? regs_[kColourSelect] : 0;
  for (int pixel = 0; pixel < 16; ++pixel) {
    // A disabled plane's bit counts as zero: with planes 07h, pixel 13 uses register 5.
    std::uint8_t value = regs_[pixel & enabled_planes];
    if (vga_) {
      if (mode_control().palette_bits_5_4_from_colour_select()) {
        value = static_cast<std::uint8_t>((value & 0x0F) | ((select & 0x03) << 4));
      }
      // Select bits 2-3 become bits 6-7. With select 06h and bits 5-4 replaced too, 3Fh becomes
      // 6Fh.
      value = static_cast<std::uint8_t>(value | ((select & 0x0C) << 4));
    }
    output_[pixel] = value;
  }
}

}  // namespace pc
