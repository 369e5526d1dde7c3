/*
 * Serves bus accesses from a 4 KB buffer and a few stored registers, and decodes them into a
 * picture or a list of cells only when asked. The picture and the cells start from the same CRTC
 * address and wrap at the same 4 KB, so they show the same page. The clock is needed only for the
 * status port.
 */
#include "pc/video/mda_card.h"

#include "pc/video/display_colours.h"
#include "pc/video/monochrome_text.h"
#include "pc/video/retrace_timing.h"

namespace pc {
namespace {

using monochrome_ports::kCrtcData;
using monochrome_ports::kCrtcIndex;
using monochrome_ports::kCrtcRegisters;
using monochrome_ports::kModeControl;
using monochrome_ports::kStatus;

}  // namespace

MdaCard::MdaCard(const VirtualClock& clock)
    : clock_(clock), crtc_(kCrtcRegisters, kCrtc6845Readable), memory_(kMemorySize, 0) {}

std::optional<std::uint8_t> MdaCard::read_memory(std::uint32_t address) {
  const std::uint32_t offset = address - kBase;
  if (offset >= kDecoded) return std::nullopt;
  // The mask needs kMemorySize to be a power of two. Address B1234h gives offset 1234h, which
  // reads byte 234h.
  return memory_[offset & (kMemorySize - 1)];
}

void MdaCard::write_memory(std::uint32_t address, std::uint8_t value) {
  const std::uint32_t offset = address - kBase;
  if (offset < kDecoded) memory_[offset & (kMemorySize - 1)] = value;
}

std::optional<std::uint8_t> MdaCard::read_port(std::uint16_t port) {
  switch (port) {
    case kCrtcData:
      return crtc_.read_data();
    case kStatus: {
      // Bit 0 horizontal drive, bit 3 video; the bits above read as ones and never move.
      const bool blank = kMonoDisplayTiming.horizontal_blank(clock_.now_ns());
      return static_cast<std::uint8_t>(0xF0 | (blank ? 0x01 : 0x08));
    }
    case kCrtcIndex:
    case kModeControl:
      return 0xFF;  // write-only
    default:
      return std::nullopt;
  }
}

void MdaCard::write_port(std::uint16_t port, std::uint8_t value) {
  if (port == kCrtcIndex) crtc_.write_index(value);
  if (port == kCrtcData) crtc_.write_data(value);
  if (port == kModeControl) mode_.raw = value;
}

IndexedImage MdaCard::render() const {
  // Created before the display bit is tested, so a display turned off still yields a picture of
  // full size.
  IndexedImage image = monochrome_picture(kMonochromeTextWidth, kMonochromeTextHeight);
  if (mode_.display_on()) {
    render_monochrome_text({memory_, crtc_.start_address() * 2u, kMemorySize - 1}, mode_.blink(), image);
  }
  return image;
}

std::optional<TextScreen> MdaCard::text() const {
  // The display bit is not consulted here, so the cells are returned even while the screen is off.
  return monochrome_text_cells({memory_, crtc_.start_address() * 2u, kMemorySize - 1}, crtc_);
}

}  // namespace pc
