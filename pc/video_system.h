#pragma once
// The display adapters of the machine, as the rest of the virtual PC sees them:
// their window of memory at A0000h..BFFFFh, their ports, their BIOS (INT 10h)
// and what their displays show.

#include <cstdint>
#include <memory>
#include <optional>

#include "pc/image.h"
#include "pc/registers.h"
#include "pc/screen.h"

namespace pc {

class Machine;

class VideoSystem {
 public:
  explicit VideoSystem(Machine& machine);
  ~VideoSystem();

  // Puts the video BIOS's ROM tables in place and starts the power-on text mode,
  // with the BIOS data area's video fields and the equipment word's video bits.
  void power_on();

  std::uint8_t read_memory(std::uint32_t address);
  void write_memory(std::uint32_t address, std::uint8_t value);
  // Whether some adapter answers this port.
  bool claims_port(std::uint16_t port) const;
  std::uint8_t read_port(std::uint16_t port);
  void write_port(std::uint16_t port, std::uint8_t value);

  // INT 10h.
  void bios_interrupt(Regs& regs);

  Image render(Screen screen) const;
  std::optional<TextScreen> text(Screen screen) const;

 private:
  struct Impl;
  Machine& machine_;
  std::unique_ptr<Impl> impl_;
};

}  // namespace pc
