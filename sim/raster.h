#pragma once
// The memory layouts of the graphics modes, as bytes of eight pixels: the
// EGA/VGA planes through the graphics controller, and the interleaved banks of
// the CGA and Hercules two-colour modes.

#include <cstdint>
#include <memory>

namespace pc {
class Machine;
}

namespace sim {

class Raster {
 public:
  virtual ~Raster() = default;
  // Brackets one drawing operation; the hardware is in its default state
  // outside the brackets.
  virtual void begin() {}
  virtual void end() {}
  // Sets the pixels of `mask` (bit 7 the leftmost) in the byte at
  // (byte_column, y) to the device colour; the caller has clipped both.
  virtual void write_bits(int byte_column, int y, std::uint8_t mask, std::uint8_t colour) = 0;
};

// 16-colour planes at A000h, 80 bytes a row, drawn with write mode 2.
std::unique_ptr<Raster> MakePlanarRaster(pc::Machine& machine);
// One bit a pixel in `banks` interleaved banks of 2000h bytes: CGA (two banks
// at B800h, 80 bytes a row) and Hercules (four banks at B000h, 90 bytes a row).
std::unique_ptr<Raster> MakeBankedRaster(pc::Machine& machine, std::uint16_t segment, int banks,
                                         int bytes_per_row);

}  // namespace sim
