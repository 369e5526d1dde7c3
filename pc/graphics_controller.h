#pragma once
// The EGA/VGA graphics controller (ports 3CEh index, 3CFh data): how a CPU
// byte and the latches become the four plane bytes of a write, and what a
// read returns. Values derived from the registers are recomputed on every
// register write, so that the per-byte path is a handful of word operations.

#include <array>
#include <cstdint>

#include "pc/plane_bytes.h"

namespace pc {

enum class LogicalFunction : std::uint8_t { replace = 0, and_latches = 1, or_latches = 2, xor_latches = 3 };

// Register 3: data rotate and function select.
struct DataRotateRegister {
  std::uint8_t raw = 0;
  int rotate_count() const { return raw & 0x07; }
  LogicalFunction function() const { return static_cast<LogicalFunction>((raw >> 3) & 0x03); }
};

// Register 5: graphics mode.
struct GraphicsModeRegister {
  std::uint8_t raw = 0;
  int write_mode() const { return raw & 0x03; }
  bool read_compares() const { return (raw & 0x08) != 0; }  // read mode 1
  bool odd_even() const { return (raw & 0x10) != 0; }       // reads address planes by address bit 0
  bool interleaved_shift() const { return (raw & 0x20) != 0; }  // two bits a pixel, as on a CGA
};

// Where the card's memory appears in the CPU's address space.
struct MemoryMap {
  std::uint32_t base = 0xA0000;
  std::uint32_t size = 0x20000;
};

// Register 6: miscellaneous.
struct GraphicsMiscRegister {
  std::uint8_t raw = 0;
  bool graphics() const { return (raw & 0x01) != 0; }
  bool chain_odd_even() const { return (raw & 0x02) != 0; }
  MemoryMap memory_map() const {
    switch ((raw >> 2) & 0x03) {
      case 0: return {0xA0000, 0x20000};
      case 1: return {0xA0000, 0x10000};
      case 2: return {0xB0000, 0x08000};
      default: return {0xB8000, 0x08000};
    }
  }
};

class GraphicsController {
 public:
  enum Register : std::uint8_t {
    kSetReset = 0,
    kEnableSetReset = 1,
    kColourCompare = 2,
    kDataRotate = 3,
    kReadMapSelect = 4,
    kMode = 5,
    kMisc = 6,
    kColourDontCare = 7,
    kBitMask = 8,
  };
  static constexpr int kRegisterCount = 9;

  GraphicsController() { derive(); }

  void write_index(std::uint8_t value) { index_ = value & 0x0F; }
  std::uint8_t index() const { return index_; }
  void write_data(std::uint8_t value) { write_register(index_, value); }
  std::uint8_t read_data() const { return index_ < kRegisterCount ? regs_[index_] : 0xFF; }
  void write_register(int index, std::uint8_t value);
  std::uint8_t reg(int index) const { return regs_[index]; }

  // The plane bytes that a CPU write of `cpu_byte` stores, given the latches
  // (the map mask is the sequencer's, applied by the caller).
  PlaneBytes write(PlaneBytes latches, std::uint8_t cpu_byte) const;
  // The byte a CPU read returns once the latches hold the addressed plane
  // bytes; read mode 0 returns the byte of `plane`.
  std::uint8_t read(PlaneBytes latches, int plane) const;

  GraphicsModeRegister mode() const { return {regs_[kMode]}; }
  GraphicsMiscRegister misc() const { return {regs_[kMisc]}; }
  int read_plane() const { return regs_[kReadMapSelect] & 0x03; }

 private:
  void derive();
  std::uint8_t rotate(std::uint8_t value) const {
    return static_cast<std::uint8_t>((value >> rotate_count_) | (value << ((8 - rotate_count_) & 7)));
  }
  PlaneBytes combine(PlaneBytes data, PlaneBytes latches) const;

  std::array<std::uint8_t, kRegisterCount> regs_{0, 0, 0, 0, 0, 0, 0, 0, 0xFF};
  std::uint8_t index_ = 0;

  // Derived from the registers.
  PlaneBytes set_reset_ = 0;
  PlaneBytes enable_set_reset_ = 0;
  PlaneBytes colour_compare_ = 0;
  PlaneBytes colour_care_ = 0;
  PlaneBytes bit_mask_ = 0;
  int rotate_count_ = 0;
  LogicalFunction function_ = LogicalFunction::replace;
  int write_mode_ = 0;
  bool read_compares_ = false;
};

}  // namespace pc
