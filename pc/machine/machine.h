#pragma once
// The virtual PC: real-mode memory, I/O ports, software interrupts, the
// interrupt flag, the clock, keyboard and speaker, and program exit.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "pc/machine/clock.h"
#include "pc/machine/host_io.h"
#include "pc/machine/keyboard.h"
#include "pc/machine/machine_config.h"
#include "pc/machine/registers.h"
#include "pc/machine/speaker.h"
#include "pc/machine/zeroed_array.h"
#include "pc/video/video_system.h"

namespace pc {

class Dos;

class Machine {
 public:
  static constexpr std::uint32_t kMemorySize = 0x100000;

  explicit Machine(MachineConfig config = {});
  ~Machine();
  Machine(const Machine&) = delete;
  Machine& operator=(const Machine&) = delete;

  const MachineConfig& config() const { return config_; }

  // --- Memory. A0000h..BFFFFh belong to the display adapters; C0000h.. is ROM.
  static constexpr std::uint32_t linear(std::uint16_t segment, std::uint16_t offset) {
    return ((static_cast<std::uint32_t>(segment) << 4) + offset) & (kMemorySize - 1);
  }
  std::uint8_t read8(std::uint16_t segment, std::uint16_t offset) {
    return read_linear(linear(segment, offset));
  }
  void write8(std::uint16_t segment, std::uint16_t offset, std::uint8_t value) {
    write_linear(linear(segment, offset), value);
  }
  // Little-endian words; the offset of the second byte wraps within the segment.
  std::uint16_t read16(std::uint16_t segment, std::uint16_t offset);
  void write16(std::uint16_t segment, std::uint16_t offset, std::uint16_t value);
  std::uint8_t read_linear(std::uint32_t address) {
    address &= kMemorySize - 1;
    if (is_video(address)) return video_->read_memory(address);
    return memory_[address];
  }
  void write_linear(std::uint32_t address, std::uint8_t value) {
    address &= kMemorySize - 1;
    if (is_video(address)) {
      video_->write_memory(address, value);
    } else if (!is_rom(address)) {
      memory_[address] = value;
    }
  }
  // `count` bytes from `address` on, `even` and `odd` by turns (a word
  // stored again and again): the same as writing each.
  void fill_linear(std::uint32_t address, std::uint32_t count, std::uint8_t even, std::uint8_t odd);
  // Power-on contents of ROM (writes by programs to ROM are ignored).
  void load_rom(std::uint32_t address, std::span<const std::uint8_t> bytes);

  // --- I/O ports.
  std::uint8_t in8(std::uint16_t port);
  void out8(std::uint16_t port, std::uint8_t value) {
    if (port == kSpeakerPort) {
      speaker_.write_port61(value, clock_.now_ns());
    } else {
      video_->write_port(port, value);  // a port no adapter decodes takes nothing
    }
  }
  // A word out: the low byte to `port`, the high byte to `port + 1`.
  void out16(std::uint16_t port, std::uint16_t value);

  // --- Software interrupts: 10h video, 11h equipment, 16h keyboard, 21h DOS.
  void interrupt(std::uint8_t number, Regs& regs);
  // While recording is on, every software interrupt's number and AX as issued,
  // oldest first (tests check the order of BIOS calls with it).
  struct InterruptCall {
    std::uint8_t number = 0;
    std::uint16_t ax = 0;
    std::uint16_t bx = 0;
    bool operator==(const InterruptCall&) const = default;
  };
  void record_interrupts(bool on) {
    recording_interrupts_ = on;
    recorded_interrupts_.clear();
  }
  const std::vector<InterruptCall>& recorded_interrupts() const { return recorded_interrupts_; }
  void cli() { interrupts_enabled_ = false; }
  void sti() { interrupts_enabled_ = true; }
  bool interrupts_enabled() const { return interrupts_enabled_; }

  // --- Time. Waits advance the virtual clock; the frontend paces them.
  VirtualClock& clock() { return clock_; }
  const VirtualClock& clock() const { return clock_; }
  void delay(std::uint32_t milliseconds);
  // A tight counting loop of `iterations` steps.
  void busy_wait(std::uint32_t iterations);

  // --- Keyboard: the BIOS buffer, refilled by the frontend when it runs dry.
  Keyboard& keyboard() { return keyboard_; }
  KeyPress read_key();
  std::optional<KeyPress> peek_key();

  Speaker& speaker() { return speaker_; }
  const Speaker& speaker() const { return speaker_; }
  VideoSystem& video() { return *video_; }
  const VideoSystem& video() const { return *video_; }
  Dos& dos() { return *dos_; }

  // The frontend's side. Without one, a key wait ends the program with code 3.
  void set_host(HostIo* host);
  HostIo& host() { return *host_; }
  // Every byte DOS has printed so far (code page 866).
  const std::string& console_output() const { return console_; }
  void console_out(std::uint8_t ch);

  // Ends the program: unwinds to the frontend, which returns the code.
  [[noreturn]] void exit(int code);

 private:
  static constexpr std::uint32_t kVideoWindowStart = 0xA0000;
  static constexpr std::uint32_t kVideoWindowEnd = 0xC0000;
  static constexpr std::uint16_t kSpeakerPort = 0x61;
  static bool is_video(std::uint32_t address) {
    return address >= kVideoWindowStart && address < kVideoWindowEnd;
  }
  bool is_rom(std::uint32_t address) const { return address >= 0xC0000; }
  void power_on();
  void equipment_interrupt(Regs& regs);
  void keyboard_interrupt(Regs& regs);

  MachineConfig config_;
  ZeroedArray<std::uint8_t> memory_;
  bool interrupts_enabled_ = true;
  bool recording_interrupts_ = false;
  std::vector<InterruptCall> recorded_interrupts_;
  VirtualClock clock_;
  Keyboard keyboard_;
  Speaker speaker_;
  std::unique_ptr<VideoSystem> video_;
  std::unique_ptr<Dos> dos_;
  std::unique_ptr<HostIo> standalone_host_;
  HostIo* host_ = nullptr;
  std::string console_;
};

}  // namespace pc
