#pragma once
// The display adapters of the machine, as the rest of the virtual PC sees them:
// their window of memory at A0000h..BFFFFh, their ports, their BIOS (INT 10h)
// and what their displays show.

#include <cstdint>
#include <memory>
#include <optional>

#include "pc/machine/registers.h"
#include "pc/video/ega_vga/ega_vga_card.h"
#include "pc/video/image.h"
#include "pc/video/screen.h"
#include "pc/video/video_card.h"

namespace pc {

class Machine;
class VideoBios;

class VideoSystem {
  // `access` on the primary card, by its own type when it is an EGA or VGA
  // (a final class: no virtual call). Defined before the bus functions use it.
  template <class Access>
  decltype(auto) on_primary(Access&& access) {
    return ega_vga_ ? access(*ega_vga_) : access(*primary_);
  }

 public:
  explicit VideoSystem(Machine& machine);
  ~VideoSystem();

  // Puts the video BIOS's ROM tables in place and starts the power-on text mode,
  // with the BIOS data area's video fields and the equipment word's video bits.
  void power_on();

  // The bus: every byte and port access of a program passes here, so these
  // go straight to the cards.
  std::uint8_t read_memory(std::uint32_t address) {
    if (const auto value = on_primary([&](auto& card) { return card.read_memory(address); })) {
      return *value;
    }
    if (secondary_) {
      if (const auto value = secondary_->read_memory(address)) return *value;
    }
    return 0xFF;  // no card decodes it: the bus floats high
  }
  void write_memory(std::uint32_t address, std::uint8_t value) {
    on_primary([&](auto& card) { card.write_memory(address, value); });
    if (secondary_) secondary_->write_memory(address, value);
  }
  // The cards' VideoCard::fill_memory.
  void fill_memory(std::uint32_t address, std::uint32_t count, std::uint8_t even, std::uint8_t odd) {
    primary_->fill_memory(address, count, even, odd);
    if (secondary_) secondary_->fill_memory(address, count, even, odd);
  }
  // 0FFh where no adapter decodes the port.
  std::uint8_t read_port(std::uint16_t port);
  // Ignored where no adapter answers.
  void write_port(std::uint16_t port, std::uint8_t value) {
    on_primary([&](auto& card) { card.write_port(port, value); });
    if (secondary_) secondary_->write_port(port, value);
  }

  // INT 10h.
  void bios_interrupt(Regs& regs);

  IndexedImage render(Screen screen) const;
  std::optional<TextScreen> text(Screen screen) const;

 private:
  VideoCard* card(Screen screen) const {
    return screen == Screen::primary ? primary_.get() : secondary_.get();
  }

  std::unique_ptr<VideoCard> primary_;
  // The primary card when it is an EGA or VGA, reached without a virtual
  // call: programs draw into its planes byte by byte through the bus.
  EgaVgaCard* ega_vga_ = nullptr;
  std::unique_ptr<VideoCard> secondary_;
  std::unique_ptr<VideoBios> bios_;
};

}  // namespace pc
