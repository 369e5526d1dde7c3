/*
 * Ties the parts of the virtual PC together: memory, ports, interrupts, time and keys all pass
 * through Machine, which hands each request to the video system, speaker, DOS or the current host.
 * Construction builds the parts and then sets the power-on memory. Waits move the virtual clock
 * before the host hears of them, and key requests turn to the host only when the keyboard buffer
 * is empty. A program's end is an exception that passes through whatever call is under way.
 */
#include "pc/machine/machine.h"

#include <algorithm>
#include <iostream>

#include "pc/bios/bios_data_area.h"
#include "pc/bios/graphics_characters.h"
#include "pc/bios/rom_fonts.h"
#include "pc/dos/dos.h"
#include "pc/machine/program_exit.h"

namespace pc {
namespace {

// The machine on its own, with no frontend: keys come only from what a test
// pushed into the keyboard buffer, and DOS output is only recorded.
class StandaloneHost final : public HostIo {
 public:
  KeyPress wait_key(Machine& machine) override {
    std::cerr << "The program waits for a key, but no key is left.\n";
    // Throws, so no key has to be returned.
    machine.exit(3);
  }
  std::optional<KeyPress> poll_key(Machine&) override { return std::nullopt; }
  void waited(Machine&, std::uint64_t) override {}
  void console_out(std::uint8_t) override {}
};

}  // namespace

// VideoSystem receives this machine while later members are still unset; power_on runs in the
// body, once all of them exist.
Machine::Machine(MachineConfig config)
    : config_(std::move(config)),
      memory_(kMemorySize),
      video_(std::make_unique<VideoSystem>(*this)),
      dos_(std::make_unique<Dos>(config_.dos_directory)),
      standalone_host_(std::make_unique<StandaloneHost>()),
      host_(standalone_host_.get()) {
  power_on();
}

// Defined here because the header only forward-declares Dos, and unique_ptr needs the complete
// type to delete it.
Machine::~Machine() = default;

void Machine::power_on() {
  const std::uint16_t video_bits =
      has_mono_display(config_.adapter) ? bda::kEquipmentMono80 : bda::kEquipmentColour80;
  write16(bda::kSegment, bda::kEquipment, video_bits);
  const auto font = rom_font_8x8();
  load_rom(linear(rom::kFont8x8Segment, rom::kFont8x8Offset), font.first(128 * 8));
  if (!has_ega_vga(config_.adapter)) graphics_characters::install(*this);
  // Comes last, so the video system starts with the equipment word and the ROM font already in
  // memory.
  video_->power_on();
}

std::uint16_t Machine::read16(std::uint16_t segment, std::uint16_t offset) {
  const std::uint8_t low = read8(segment, offset);
  const std::uint8_t high = read8(segment, static_cast<std::uint16_t>(offset + 1));
  return static_cast<std::uint16_t>(low | (high << 8));
}

void Machine::write16(std::uint16_t segment, std::uint16_t offset, std::uint16_t value) {
  write8(segment, offset, static_cast<std::uint8_t>(value));
  write8(segment, static_cast<std::uint16_t>(offset + 1), static_cast<std::uint8_t>(value >> 8));
}

void Machine::fill_linear(std::uint32_t address, std::uint32_t count, std::uint8_t even,
                          std::uint8_t odd) {
  address &= kMemorySize - 1;
  // Comparing with the room left avoids overflow in address + count. From BFFF0h there is room for
  // 10h bytes; a fill of 20h takes the loop below instead.
  if (is_video(address) && count <= kVideoWindowEnd - address) {
    video_->fill_memory(address, count, even, odd);
    return;
  }
  // Bytes go one by one, so a fill may cross between RAM, video memory and ROM, each with its own
  // rule. The turns count from the start of the fill, not from even addresses.
  for (std::uint32_t i = 0; i < count; ++i) write_linear(address + i, (i & 1) ? odd : even);
}

// Copies straight into memory_, since write_linear drops writes to ROM. Bytes past the end of the
// 1 MiB are cut off, not wrapped to address 0.
void Machine::load_rom(std::uint32_t address, std::span<const std::uint8_t> bytes) {
  address &= kMemorySize - 1;
  const std::size_t count = std::min<std::size_t>(bytes.size(), kMemorySize - address);
  std::copy_n(bytes.begin(), count, memory_.data() + address);
}

std::uint8_t Machine::in8(std::uint16_t port) {
  // Time moves before the device is asked, so a loop that only polls a port still makes progress.
  clock_.advance(kPortReadNs);
  if (port == kSpeakerPort) return speaker_.port61();
  return video_->read_port(port);  // 0FFh where no adapter answers: the bus floats high
}

// The low byte goes first: with an index and data port pair, it selects the register that the high
// byte then fills.
void Machine::out16(std::uint16_t port, std::uint16_t value) {
  out8(port, static_cast<std::uint8_t>(value));
  out8(static_cast<std::uint16_t>(port + 1), static_cast<std::uint8_t>(value >> 8));
}

void Machine::interrupt(std::uint8_t number, Regs& regs) {
  // Recorded before dispatch, because handlers overwrite AX with their results.
  if (recording_interrupts_) recorded_interrupts_.push_back({number, regs.ax, regs.bx});
  switch (number) {
    case 0x10:
      video_->bios_interrupt(regs);
      break;
    case 0x11:
      equipment_interrupt(regs);
      break;
    case 0x16:
      keyboard_interrupt(regs);
      break;
    case 0x21:
      dos_->interrupt(*this, regs);
      break;
    default:
      break;  // no handler: the vector points at an IRET
  }
}

void Machine::equipment_interrupt(Regs& regs) { regs.ax = read16(bda::kSegment, bda::kEquipment); }

void Machine::keyboard_interrupt(Regs& regs) {
  switch (regs.ah()) {
    case 0x00:
    case 0x10:
      regs.ax = read_key().bios_word();
      break;
    case 0x01:
    case 0x11:
      // The key stays in the buffer for a later read. Enter gives AX = 1C0Dh with the zero flag
      // clear; with no key the flag is set and AX is left alone.
      if (const auto key = peek_key()) {
        regs.ax = key->bios_word();
        regs.set_zero(false);
      } else {
        regs.set_zero(true);
      }
      break;
    case 0x02:
    case 0x12:
      regs.set_al(0);  // no shift keys held
      break;
    default:
      break;
  }
}

void Machine::delay(std::uint32_t milliseconds) {
  // Widened before multiplying: 5000 ms is 5,000,000,000 ns, more than 32 bits hold.
  const std::uint64_t ns = static_cast<std::uint64_t>(milliseconds) * 1'000'000;
  clock_.advance(ns);
  host_->waited(*this, ns);
}

void Machine::busy_wait(std::uint32_t iterations) {
  const std::uint64_t ns = static_cast<std::uint64_t>(iterations) * kBusyLoopIterationNs;
  clock_.advance(ns);
  host_->waited(*this, ns);
}

KeyPress Machine::read_key() {
  if (!keyboard_.empty()) return keyboard_.pop();
  // The host's key goes straight to the caller without entering the buffer. The host may also end
  // the program here, so this call may not return.
  return host_->wait_key(*this);
}

std::optional<KeyPress> Machine::peek_key() {
  if (!keyboard_.empty()) return keyboard_.peek();
  if (const auto key = host_->poll_key(*this)) {
    // A polled key is buffered so that the next read_key returns it; otherwise peeking would lose
    // it.
    keyboard_.push(*key);
    return key;
  }
  return std::nullopt;
}

// Null brings back the standalone host. The pointer is not owned, so a host must outlive its use
// here or be replaced first.
void Machine::set_host(HostIo* host) { host_ = host ? host : standalone_host_.get(); }

void Machine::console_out(std::uint8_t ch) {
  console_ += static_cast<char>(ch);
  host_->console_out(ch);
}

void Machine::exit(int code) { throw ProgramExit{code}; }

}  // namespace pc
