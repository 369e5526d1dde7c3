#pragma once
// One display adapter on the bus: the part of A0000h..BFFFFh it decodes, the
// ports it decodes, and the picture its display shows.

#include <cstdint>
#include <optional>

#include "pc/video/image.h"
#include "pc/video/screen.h"

namespace pc {

class VideoCard {
 public:
  virtual ~VideoCard() = default;

  // A read of a linear address in the video window; nothing when the card does
  // not decode the address.
  virtual std::optional<std::uint8_t> read_memory(std::uint32_t address) = 0;
  // A write; ignored where the card does not decode the address.
  virtual void write_memory(std::uint32_t address, std::uint8_t value) = 0;
  // `count` writes from `address` on, of `even` and `odd` by turns (a word
  // stored again and again, as the BIOS clears the screen): the same as
  // writing each byte, in order.
  virtual void fill_memory(std::uint32_t address, std::uint32_t count, std::uint8_t even,
                           std::uint8_t odd) {
    for (std::uint32_t i = 0; i < count; ++i) write_memory(address + i, (i & 1) ? odd : even);
  }

  // The ports a card decodes are the ones these two answer, and nothing else
  // states them. A read of a port the card decodes gives its answer (0FFh
  // for a write-only register: the bus floats high); nothing, and no effect,
  // where it does not decode the port. Where two cards decode one port, both
  // see the access (see VideoSystem::read_port).
  virtual std::optional<std::uint8_t> read_port(std::uint16_t port) = 0;
  // A port write; ignored where the card does not decode the port.
  virtual void write_port(std::uint16_t port, std::uint8_t value) = 0;

  // The display's picture at the mode's own resolution, decoded into the
  // palette of the colours it can show.
  virtual IndexedImage render() const = 0;
  // A text mode's cells, with the cursor as the card's CRT controller holds
  // it; nothing in a graphics mode.
  virtual std::optional<TextScreen> text() const = 0;
};

}  // namespace pc
