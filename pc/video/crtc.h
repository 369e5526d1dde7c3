#pragma once
// A CRT controller's registers as its index/data port pair reaches them
// (3B4h/3B5h or 3D4h/3D5h). The timing registers are stored but not modelled;
// the scan-out reads the display extents, start address, row offset and
// cursor from here.

#include <array>
#include <cstdint>

namespace pc {

enum CrtcRegister : std::uint8_t {
  kCrtcHorizontalDisplayEnd = 0x01,
  kCrtcOverflow = 0x07,  // EGA/VGA: bit 8 (and on a VGA bit 9) of the vertical display end
  kCrtcMaxScanLine = 0x09,
  kCrtcCursorStart = 0x0A,
  kCrtcCursorEnd = 0x0B,
  kCrtcStartHigh = 0x0C,
  kCrtcStartLow = 0x0D,
  kCrtcCursorHigh = 0x0E,
  kCrtcCursorLow = 0x0F,
  kCrtcVerticalDisplayEnd = 0x12,  // EGA/VGA
  kCrtcOffset = 0x13,              // EGA/VGA: words (byte mode) a row
  kCrtcUnderline = 0x14,           // EGA/VGA
  kCrtcModeControl = 0x17,         // EGA/VGA
};

// EGA/VGA register 09h.
struct MaxScanLineRegister {
  std::uint8_t raw = 0;
  int lines_per_row() const { return (raw & 0x1F) + 1; }
  bool double_scan() const { return (raw & 0x80) != 0; }  // VGA
};

// EGA/VGA register 17h.
struct CrtcModeControlRegister {
  std::uint8_t raw = 0;
  // Clear: odd scan lines come from a second bank 2000h further on, as on a CGA.
  bool cga_banks() const { return (raw & 0x01) == 0; }
  bool byte_mode() const { return (raw & 0x40) != 0; }  // else word mode
};

class Crtc {
 public:
  static constexpr int kMaxRegisters = 25;

  // `readable` has bit n set for each register a program can read back.
  Crtc(int register_count, std::uint32_t readable)
      : register_count_(register_count), readable_(readable) {}

  void write_index(std::uint8_t value) { index_ = value & 0x1F; }
  std::uint8_t index() const { return index_; }
  void write_data(std::uint8_t value) { set(index_, value); }
  std::uint8_t read_data() const {
    return index_ < register_count_ && ((readable_ >> index_) & 1) ? regs_[index_] : 0xFF;
  }
  void set(int index, std::uint8_t value) {
    if (index >= 0 && index < register_count_) regs_[index] = value;
  }
  std::uint8_t reg(int index) const { return regs_[index]; }

  std::uint16_t start_address() const {
    return static_cast<std::uint16_t>(regs_[kCrtcStartHigh] << 8 | regs_[kCrtcStartLow]);
  }
  std::uint16_t cursor_address() const {
    return static_cast<std::uint16_t>(regs_[kCrtcCursorHigh] << 8 | regs_[kCrtcCursorLow]);
  }

 private:
  int register_count_;
  std::uint32_t readable_;
  std::array<std::uint8_t, kMaxRegisters> regs_{};
  std::uint8_t index_ = 0;
};

// A 6845's readable registers (cursor address and light pen), and an EGA's.
inline constexpr std::uint32_t kCrtc6845Readable = 0x0003C000;
inline constexpr std::uint32_t kCrtcEgaReadable = 0x0003F000;
inline constexpr std::uint32_t kCrtcVgaReadable = 0x01FFFFFF;

}  // namespace pc
