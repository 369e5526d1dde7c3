#pragma once
// The EGA/VGA graphics controller (ports 3CEh index, 3CFh data): how a CPU
// byte and the latches become the four plane bytes of a write, and what a
// read returns. All inline: the bus takes it for every byte a program reads
// or writes in a planar mode. The values derived from a register are
// recomputed when that register is written, so that the per-byte path is a
// handful of word operations and a register write (the bit mask, once a
// pixel) stays cheap.

#include <array>
#include <cstdint>

#include "pc/video/ega_vga/plane_bytes.h"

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

  GraphicsController() {
    for (int index = 0; index < kRegisterCount; ++index) derive(index);
  }

  void write_index(std::uint8_t value) { index_ = value & 0x0F; }
  std::uint8_t index() const { return index_; }
  void write_data(std::uint8_t value) { write_register(index_, value); }
  std::uint8_t read_data() const { return index_ < kRegisterCount ? regs_[index_] : 0xFF; }
  void write_register(int index, std::uint8_t value) {
    if (index < 0 || index >= kRegisterCount) return;  // no such register: the write goes nowhere
    regs_[index] = value;
    derive(index);
  }
  std::uint8_t reg(int index) const { return regs_[index]; }

  // The plane bytes that a CPU write of `cpu_byte` stores, given the latches
  // (the map mask is the sequencer's, applied by the caller).
  PlaneBytes write(PlaneBytes latches, std::uint8_t cpu_byte) const {
    PlaneBytes data = 0;
    PlaneBytes mask = bit_mask_;
    switch (write_mode_) {
      case 0:
        // The rotated byte in every plane, but set/reset in the planes it is enabled for.
        data = (spread_byte(rotate(cpu_byte)) & ~enable_set_reset_) | (set_reset_ & enable_set_reset_);
        break;
      case 1:
        return latches;  // the latches as they are: bit mask and function play no part
      case 2:
        data = spread_planes(cpu_byte & 0x0F);  // the low nibble is the colour
        break;
      default:
        // Write mode 3: set/reset is the colour, the rotated byte ANDed with the bit mask the mask.
        data = set_reset_;
        mask &= spread_byte(rotate(cpu_byte));
        break;
    }
    data = combine(data, latches);
    return (data & mask) | (latches & ~mask);
  }
  // The byte a CPU read returns once the latches hold the addressed plane
  // bytes; read mode 0 returns the byte of `plane`.
  std::uint8_t read(PlaneBytes latches, int plane) const {
    if (!read_compares_) return plane_byte(latches, plane);
    // Read mode 1: a bit is set where every plane that counts matches the compare colour.
    const PlaneBytes differs = (latches ^ colour_compare_) & colour_care_;
    const std::uint8_t any = static_cast<std::uint8_t>(differs | (differs >> 8) | (differs >> 16) |
                                                       (differs >> 24));
    return static_cast<std::uint8_t>(~any);
  }

  // Whether a write to register `index` changes how CPU addresses reach the
  // planes (read map select, odd/even reads, the memory map).
  static constexpr bool feeds_memory_access(int index) {
    return index == kReadMapSelect || index == kMode || index == kMisc;
  }

  GraphicsModeRegister mode() const { return {regs_[kMode]}; }
  GraphicsMiscRegister misc() const { return {regs_[kMisc]}; }
  int read_plane() const { return regs_[kReadMapSelect] & 0x03; }

 private:
  // Recomputes the values derived from register `index`.
  void derive(int index) {
    const std::uint8_t value = regs_[index];
    switch (index) {
      case kSetReset: set_reset_ = spread_planes(value & 0x0F); break;
      case kEnableSetReset: enable_set_reset_ = spread_planes(value & 0x0F); break;
      case kColourCompare: colour_compare_ = spread_planes(value & 0x0F); break;
      case kColourDontCare: colour_care_ = spread_planes(value & 0x0F); break;
      case kBitMask: bit_mask_ = spread_byte(value); break;
      case kDataRotate: {
        const DataRotateRegister rotate{value};
        rotate_count_ = rotate.rotate_count();
        function_ = rotate.function();
        break;
      }
      case kMode:
        write_mode_ = mode().write_mode();
        read_compares_ = mode().read_compares();
        break;
      default: break;  // read map select and misc feed no derived value here
    }
  }
  std::uint8_t rotate(std::uint8_t value) const {
    return static_cast<std::uint8_t>((value >> rotate_count_) | (value << ((8 - rotate_count_) & 7)));
  }
  PlaneBytes combine(PlaneBytes data, PlaneBytes latches) const {
    switch (function_) {
      case LogicalFunction::replace: return data;
      case LogicalFunction::and_latches: return data & latches;
      case LogicalFunction::or_latches: return data | latches;
      case LogicalFunction::xor_latches: return data ^ latches;
    }
    return data;
  }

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
