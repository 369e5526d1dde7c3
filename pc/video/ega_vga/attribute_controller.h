#pragma once
// The EGA/VGA attribute controller (port 3C0h; VGA reads at 3C1h): the
// sixteen palette registers that turn a pixel's four plane bits into a colour
// value, and the text attribute options. Port 3C0h takes an index and a data
// byte in turn; reading the input status register puts it back to the index.

#include <array>
#include <cstdint>

namespace pc {

// Register 10h: attribute mode control.
struct AttributeModeRegister {
  std::uint8_t raw = 0;
  bool graphics() const { return (raw & 0x01) != 0; }
  bool monochrome() const { return (raw & 0x02) != 0; }     // text underline by attribute
  bool line_graphics() const { return (raw & 0x04) != 0; }  // 9th dot of C0h..DFh repeats the 8th
  bool blink() const { return (raw & 0x08) != 0; }          // else bit 7 is background intensity
  bool palette_bits_5_4_from_colour_select() const { return (raw & 0x80) != 0; }  // VGA
};

class AttributeController {
 public:
  enum Register : std::uint8_t {
    kPalette0 = 0x00,
    kModeControl = 0x10,
    kOverscan = 0x11,
    kColourPlaneEnable = 0x12,
    kPelPanning = 0x13,
    kColourSelect = 0x14,  // VGA
  };

  explicit AttributeController(bool vga);

  // A write to port 3C0h: index or data, by the flip-flop.
  void write(std::uint8_t value);
  // A read of the input status register.
  void reset_flip_flop() { expecting_index_ = true; }
  std::uint8_t read_index() const { return index_byte_; }
  std::uint8_t read_data() const;
  void write_register(int index, std::uint8_t value);
  std::uint8_t reg(int index) const { return regs_[index]; }

  // The palette address source bit: while it is clear the CPU owns the
  // palette and the display shows no picture.
  bool display_enabled() const { return (index_byte_ & 0x20) != 0; }
  AttributeModeRegister mode_control() const { return {regs_[kModeControl]}; }
  // The colour value of a pixel's four bits: a 6-bit display value on an
  // EGA, the DAC index on a VGA.
  std::uint8_t colour_of(std::uint8_t pixel) const { return output_[pixel & 0x0F]; }

 private:
  void derive();
  int register_count() const { return vga_ ? 0x15 : 0x14; }

  bool vga_;
  std::array<std::uint8_t, 0x15> regs_{};
  bool expecting_index_ = true;
  std::uint8_t index_byte_ = 0;
  std::array<std::uint8_t, 16> output_{};
};

}  // namespace pc
