/*
 * Emulates the card as one 64 KB buffer that bus writes fill and that render() and text() decode
 * afresh on each call. Port writes store the mode byte, the configuration switch and the CRTC
 * registers. Those decide how much of the buffer the bus reaches, which page is shown and whether
 * it is read as text or as graphics. Status bits are worked out from the virtual clock at the
 * moment of the read.
 */
#include "pc/video/hercules_card.h"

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
constexpr std::uint16_t kConfigPort = 0x3BF;

}  // namespace

// Both pages are allocated from the start, so the contents of the second survive its being
// switched off and on again.
HerculesCard::HerculesCard(const VirtualClock& clock)
    : clock_(clock), crtc_(kCrtcRegisters, kCrtc6845Readable), memory_(2 * kPageSize, 0) {}

std::optional<std::uint8_t> HerculesCard::read_memory(std::uint32_t address) {
  // Below kBase the unsigned subtraction wraps to a huge value, so the one comparison that follows
  // rejects addresses on either side of the window.
  const std::uint32_t offset = address - kBase;
  if (offset >= decoded_size()) return std::nullopt;
  return memory_[offset];
}

void HerculesCard::write_memory(std::uint32_t address, std::uint8_t value) {
  const std::uint32_t offset = address - kBase;
  if (offset < decoded_size()) memory_[offset] = value;
}

std::optional<std::uint8_t> HerculesCard::read_port(std::uint16_t port) {
  switch (port) {
    case kCrtcData:
      return crtc_.read_data();
    case kStatus: {
      // Bit 7 is low during the vertical retrace; bit 0 horizontal drive, bit 3 video.
      const std::uint64_t now = clock_.now_ns();
      const bool vertical = kMonoDisplayTiming.vertical_retrace(now);
      const bool blank = kMonoDisplayTiming.horizontal_blank(now);
      // Outside both retraces this gives 80h | 70h | 08h = F8h; inside both it gives 71h.
      return static_cast<std::uint8_t>((vertical ? 0x00 : 0x80) | 0x70 | (blank ? 0x01 : 0x08));
    }
    case kCrtcIndex:
    case kModeControl:
    case kConfigPort:
      return 0xFF;  // write-only
    default:
      return std::nullopt;
  }
}

void HerculesCard::write_port(std::uint16_t port, std::uint8_t value) {
  switch (port) {
    case kCrtcIndex: crtc_.write_index(value); break;
    case kCrtcData: crtc_.write_data(value); break;
    case kModeControl: mode_.raw = value; break;
    case kConfigPort: config_.raw = value; break;
    default: break;
  }
}

IndexedImage HerculesCard::render() const {
  if (!shows_graphics()) {
    IndexedImage image = monochrome_picture(kMonochromeTextWidth, kMonochromeTextHeight);
    if (mode_.display_on()) {
      // The start address counts cells of two bytes, hence the doubling.
      const std::uint32_t start = shown_page() + crtc_.start_address() * 2u;
      render_monochrome_text({memory_, start, 2 * kPageSize - 1}, mode_.blink(), image);
    }
    return image;
  }
  IndexedImage image = monochrome_picture(kWidth, kHeight);
  if (!mode_.display_on()) return image;
  const std::uint32_t page = shown_page();
  for (int y = 0; y < kHeight; ++y) {
    // Row 5 lies in bank 1 (5 & 3) as its row 1 (5 >> 2), so it starts at 2000h + 90 = 205Ah
    // within the page. The last row, 347, ends at 7E95h, still inside the 32 KB page.
    const std::uint32_t offset = page + static_cast<std::uint32_t>(y & 3) * kBankSize +
                                 static_cast<std::uint32_t>(y >> 2) * kRowBytes;
    std::uint8_t* out = image.row(y);
    for (int b = 0; b < kRowBytes; ++b) {
      const std::uint8_t value = memory_[offset + static_cast<std::uint32_t>(b)];
      for (int pixel = 0; pixel < 8; ++pixel) {
        *out++ = (value & (0x80 >> pixel)) ? kMonoBrightIndex : kMonoBlackIndex;
      }
    }
  }
  return image;
}

std::optional<TextScreen> HerculesCard::text() const {
  if (shows_graphics()) return std::nullopt;
  const std::uint32_t start = shown_page() + crtc_.start_address() * 2u;
  return monochrome_text_cells({memory_, start, 2 * kPageSize - 1}, crtc_);
}

}  // namespace pc
