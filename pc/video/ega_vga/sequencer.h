#pragma once
// The EGA/VGA sequencer (ports 3C4h index, 3C5h data): which planes a CPU
// write reaches, how CPU addresses meet the planes, and the dot clock.

#include <array>
#include <cstdint>

#include "pc/video/ega_vga/plane_bytes.h"

namespace pc {

// Register 1: clocking mode.
struct ClockingModeRegister {
  std::uint8_t raw = 0;
  bool eight_dot_characters() const { return (raw & 0x01) != 0; }  // else nine dots
  bool screen_off() const { return (raw & 0x20) != 0; }             // VGA
};

// Register 4: memory mode.
struct MemoryModeRegister {
  std::uint8_t raw = 0;
  // Clear: even addresses write planes 0 and 2, odd addresses planes 1 and 3.
  bool sequential() const { return (raw & 0x04) != 0; }
};

class Sequencer {
 public:
  enum Register : std::uint8_t {
    kReset = 0,
    kClockingMode = 1,
    kMapMask = 2,
    kCharacterMapSelect = 3,
    kMemoryMode = 4,
  };
  static constexpr int kRegisterCount = 5;

  Sequencer() { derive(); }

  void write_index(std::uint8_t value) { index_ = value & 0x07; }
  std::uint8_t index() const { return index_; }
  void write_data(std::uint8_t value) { write_register(index_, value); }
  std::uint8_t read_data() const { return index_ < kRegisterCount ? regs_[index_] : 0xFF; }
  void write_register(int index, std::uint8_t value) {
    if (index < 0 || index >= kRegisterCount) return;
    regs_[index] = value;
    derive();
  }
  std::uint8_t reg(int index) const { return regs_[index]; }

  // Whether a write to register `index` changes how CPU writes reach the
  // planes (the map mask, the memory mode).
  static constexpr bool feeds_memory_access(int index) {
    return index == kMapMask || index == kMemoryMode;
  }

  // FFh in the bytes of the planes that CPU writes reach.
  PlaneBytes write_planes() const { return write_planes_; }
  ClockingModeRegister clocking_mode() const { return {regs_[kClockingMode]}; }
  MemoryModeRegister memory_mode() const { return {regs_[kMemoryMode]}; }

 private:
  void derive() { write_planes_ = spread_planes(regs_[kMapMask] & 0x0F); }

  std::array<std::uint8_t, kRegisterCount> regs_{0x03, 0x00, 0x0F, 0x00, 0x06};
  std::uint8_t index_ = 0;
  PlaneBytes write_planes_ = 0;
};

}  // namespace pc
