#pragma once
// The raster driver's access to the video segment of the current mode: plain
// reads and writes, read-modify-write under a mask for the packed layouts,
// and the planar write (bit mask, latch read, colour) of write mode 2.

#include <cstdint>

#include "chart/display/pixel_address.h"
#include "pc/machine/machine.h"

namespace chart {

class Engine;

class VideoMemory {
 public:
  explicit VideoMemory(Engine& engine);

  std::uint8_t read(std::uint16_t offset) const { return machine_.read8(segment_, offset); }
  void write(std::uint16_t offset, std::uint8_t value) const { machine_.write8(segment_, offset, value); }
  // byte = (byte & ~mask) | (colour_byte & mask)
  void merge(std::uint16_t offset, std::uint8_t mask, std::uint8_t colour_byte) const {
    write(offset, static_cast<std::uint8_t>((read(offset) & ~mask) | (colour_byte & mask)));
  }
  // Write mode 2: the bits under the bit mask take the colour; the read loads
  // the latches so that the other bits keep their pixels.
  void set_bit_mask(std::uint8_t mask) const {
    machine_.out8(kGraphicsDataPort, mask);  // the index register stays at the bit mask
  }
  void planar_write(std::uint16_t offset, std::uint8_t colour) const {
    (void)read(offset);
    write(offset, colour);
  }
  // One pixel (or the pixels of `address.mask`) in the colour byte of its
  // format.
  void write_pixel(const PixelAddress& address, std::uint8_t colour_byte) const {
    if (address.format == pixel_format_code::kLinear) {
      set_bit_mask(address.mask);
      planar_write(address.offset, colour_byte);
    } else {
      merge(address.offset, address.mask, colour_byte);
    }
  }

 private:
  static constexpr std::uint16_t kGraphicsDataPort = 0x3CF;
  pc::Machine& machine_;
  std::uint16_t segment_;
};

}  // namespace chart
