/*
 * Turns each BIOS keystroke into one byte, or two for an extended key, with a one-code buffer that
 * both reading and peeking check first.
 */
#include "sim/key_input.h"

#include "pc/machine/machine.h"

namespace sim {
namespace {

constexpr std::uint8_t kKeyboardInterrupt = 0x16;
constexpr std::uint16_t kReadKey = 0x0000;
constexpr std::uint16_t kPeekKey = 0x0100;

}  // namespace

std::uint8_t KeyInput::ReadKey() {
  if (pending_scan_) {
    const std::uint8_t scan = *pending_scan_;
    pending_scan_.reset();
    return scan;
  }
  pc::Regs regs;
  regs.ax = kReadKey;
  machine_.interrupt(kKeyboardInterrupt, regs);
  // Up arrives as AL 0, AH 'H': this call returns 0, the next 'H'.
  if (regs.al() == 0) pending_scan_ = regs.ah();
  return regs.al();
}

bool KeyInput::KeyPressed() {
  if (pending_scan_) return true;
  pc::Regs regs;
  regs.ax = kPeekKey;
  machine_.interrupt(kKeyboardInterrupt, regs);
  return !regs.zero();
}

}  // namespace sim
