#pragma once
// What a frontend gives the virtual PC: keys, pacing of waits, console output.

#include <cstdint>
#include <optional>

#include "pc/machine/keyboard.h"

namespace pc {

class Machine;

class HostIo {
 public:
  virtual ~HostIo() = default;
  // The BIOS keyboard buffer is empty and a program waits for a key. May end
  // the program (Machine::exit) when no key will ever come.
  virtual KeyPress wait_key(Machine& machine) = 0;
  // A program asks whether a key is ready, without waiting.
  virtual std::optional<KeyPress> poll_key(Machine& machine) = 0;
  // The program waited `ns` of virtual time (a delay or a busy loop).
  virtual void waited(Machine& machine, std::uint64_t ns) = 0;
  // DOS character output, one code page 866 byte.
  virtual void console_out(std::uint8_t ch) = 0;
};

}  // namespace pc
