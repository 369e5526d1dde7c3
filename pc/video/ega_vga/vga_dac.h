#pragma once
// The VGA's colour DAC: 256 entries of 6-bit red, green and blue, written at
// 3C8h (index) and 3C9h (three components in turn), read back after an index
// at 3C7h, with the pixel mask at 3C6h.

#include <array>
#include <cstdint>

#include "pc/video/display_colours.h"
#include "pc/video/image.h"

namespace pc {

class VgaDac {
 public:
  static constexpr int kEntries = 256;

  VgaDac();

  void write_pixel_mask(std::uint8_t value) { pixel_mask_ = value; }
  std::uint8_t pixel_mask() const { return pixel_mask_; }
  void write_index(std::uint8_t index);  // 3C8h
  void read_index(std::uint8_t index);   // 3C7h write
  std::uint8_t write_index_value() const { return write_index_; }
  // 3C7h read: 00h while the DAC is set up for writes, 03h for reads.
  std::uint8_t state() const { return reading_ ? 0x03 : 0x00; }
  void write_data(std::uint8_t value);  // 3C9h
  std::uint8_t read_data();             // 3C9h

  void set(int index, DacColour colour);
  DacColour entry(int index) const { return entries_[index & 0xFF]; }
  // The colour the DAC puts out for a pixel value, after the pixel mask.
  Rgb rgb(std::uint8_t value) const { return rgb_[value & pixel_mask_]; }

 private:
  std::array<DacColour, kEntries> entries_{};
  std::array<Rgb, kEntries> rgb_{};  // derived: each entry at 8 bits a component
  std::uint8_t pixel_mask_ = 0xFF;
  std::uint8_t write_index_ = 0;
  std::uint8_t read_index_ = 0;
  int component_ = 0;  // 0 red, 1 green, 2 blue
  std::array<std::uint8_t, 3> pending_{};
  bool reading_ = false;
};

}  // namespace pc
