/*
 * Writes up to eight pixels at a time into video memory, through one of two layouts behind the
 * same interface. The planar layout programs the graphics controller, so its writes count on
 * begin() having set write mode 2, and end() restores the full bit mask and the default mode. The
 * banked layout merges bits in software and keeps the empty brackets it inherits.
 */
#include "sim/raster.h"

#include "pc/machine/machine.h"

namespace sim {
namespace {

constexpr std::uint16_t kGraphicsControllerIndex = 0x3CE;
constexpr std::uint16_t kGraphicsControllerData = 0x3CF;
constexpr std::uint8_t kModeRegister = 5;
constexpr std::uint8_t kBitMaskRegister = 8;
constexpr std::uint8_t kWriteMode2 = 0x02;
constexpr std::uint8_t kDefaultMode = 0x00;
constexpr std::uint8_t kAllBits = 0xFF;
constexpr std::uint16_t kPlaneSegment = 0xA000;
constexpr int kPlaneBytesPerRow = 80;
constexpr int kBankSize = 0x2000;

class PlanarRaster final : public Raster {
 public:
  explicit PlanarRaster(pc::Machine& machine) : machine_(machine) {}

  void begin() override { select(kModeRegister, kWriteMode2); }
  void end() override {
    select(kBitMaskRegister, kAllBits);
    select(kModeRegister, kDefaultMode);
  }
  // Write mode 2: the colour's bits go to the four planes, under the bit mask;
  // the read before loads the latches that keep the other pixels.
  void write_bits(int byte_column, int y, std::uint8_t mask, std::uint8_t colour) override {
    const auto offset = static_cast<std::uint16_t>(y * kPlaneBytesPerRow + byte_column);
    select(kBitMaskRegister, mask);
    machine_.read8(kPlaneSegment, offset);
    machine_.write8(kPlaneSegment, offset, colour);
  }

 private:
  // Index before data: the data port reaches whichever register the index port last named.
  void select(std::uint8_t index, std::uint8_t value) {
    machine_.out8(kGraphicsControllerIndex, index);
    machine_.out8(kGraphicsControllerData, value);
  }
  pc::Machine& machine_;
};

class BankedRaster final : public Raster {
 public:
  BankedRaster(pc::Machine& machine, std::uint16_t segment, int banks, int bytes_per_row)
      : machine_(machine), segment_(segment), banks_(banks), bytes_per_row_(bytes_per_row) {}

  void write_bits(int byte_column, int y, std::uint8_t mask, std::uint8_t colour) override {
    // Neighbouring rows lie in different banks. With 2 banks of 80-byte rows, y = 5 is row 2 of
    // bank 1: 0x2000 + 160 + byte_column.
    const auto offset = static_cast<std::uint16_t>((y % banks_) * kBankSize +
                                                   (y / banks_) * bytes_per_row_ + byte_column);
    const std::uint8_t old = machine_.read8(segment_, offset);
    // Any nonzero colour sets the masked pixels and 0 clears them; the rest keep their old bits.
    const std::uint8_t bits = colour ? mask : 0;
    machine_.write8(segment_, offset, static_cast<std::uint8_t>((old & ~mask) | bits));
  }

 private:
  pc::Machine& machine_;
  std::uint16_t segment_;
  int banks_;
  int bytes_per_row_;
};

}  // namespace

std::unique_ptr<Raster> MakePlanarRaster(pc::Machine& machine) {
  return std::make_unique<PlanarRaster>(machine);
}

std::unique_ptr<Raster> MakeBankedRaster(pc::Machine& machine, std::uint16_t segment, int banks,
                                         int bytes_per_row) {
  return std::make_unique<BankedRaster>(machine, segment, banks, bytes_per_row);
}

}  // namespace sim
