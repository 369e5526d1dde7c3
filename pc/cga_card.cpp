/*
 * Turns register values and video memory into a picture on demand: port and memory writes only
 * store what they are given, and render works out the whole image from it when called. The mode
 * register chooses between text, four-colour and two-colour painting; with video disabled the
 * image keeps the mode's size but nothing is painted into it. text reads the same cells as
 * render_text but returns them as character and attribute words. The retrace status comes from the
 * virtual clock, so a polling loop sees it change only as that clock advances.
 */
#include "pc/cga_card.h"

#include <array>

#include "pc/display_colours.h"
#include "pc/retrace_timing.h"
#include "pc/text_cells.h"
#include "pc/text_painter.h"

namespace pc {
namespace {

constexpr std::uint16_t kCrtcIndexPort = 0x3D4;
constexpr std::uint16_t kCrtcDataPort = 0x3D5;
constexpr std::uint16_t kModePort = 0x3D8;
constexpr std::uint16_t kColourPort = 0x3D9;
constexpr std::uint16_t kStatusPort = 0x3DA;
constexpr std::uint16_t kExtendedModePort = 0x3DE;
constexpr int kCrtcRegisters = 18;
constexpr int kRows = 25;
constexpr int kBankSize = 0x2000;
constexpr int kRowBytes = 80;

}  // namespace

CgaCard::CgaCard(const VirtualClock& clock)
    : clock_(clock), crtc_(kCrtcRegisters, kCrtc6845Readable), memory_(kSize, 0) {}

std::optional<std::uint8_t> CgaCard::read_memory(std::uint32_t address) {
  // The subtraction is unsigned, so an address below kBase wraps to a huge offset and the one
  // comparison rejects both sides of the window: B7FFFh gives FFFFFFFFh.
  const std::uint32_t offset = address - kBase;
  if (offset >= kSize) return std::nullopt;
  return memory_[offset];
}

void CgaCard::write_memory(std::uint32_t address, std::uint8_t value) {
  const std::uint32_t offset = address - kBase;
  if (offset < kSize) memory_[offset] = value;
}

bool CgaCard::claims_port(std::uint16_t port) const {
  return port == kCrtcIndexPort || port == kCrtcDataPort || port == kModePort || port == kColourPort ||
         port == kStatusPort || port == kExtendedModePort;
}

std::uint8_t CgaCard::read_port(std::uint16_t port) {
  if (port == kCrtcDataPort) return crtc_.read_data();
  if (port == kStatusPort) {
    const std::uint64_t now = clock_.now_ns();
    const bool vertical = kColourDisplayTiming.vertical_retrace(now);
    std::uint8_t status = 0;
    // Bit 0 covers both kinds of blanking and bit 3 the vertical one alone, so the status is 00h,
    // 01h or 09h.
    if (vertical || kColourDisplayTiming.horizontal_blank(now)) status |= 0x01;
    if (vertical) status |= 0x08;
    return status;
  }
  return 0xFF;  // the other registers are write-only
}

void CgaCard::write_port(std::uint16_t port, std::uint8_t value) {
  switch (port) {
    case kCrtcIndexPort: crtc_.write_index(value); break;
    case kCrtcDataPort: crtc_.write_data(value); break;
    case kModePort: mode_.raw = value; break;
    case kColourPort: colour_.raw = value; break;
    case kExtendedModePort: extended_.raw = value; break;
    default: break;
  }
}

Image CgaCard::render() const {
  if (!mode_.graphics()) {
    Image image(mode_.eighty_columns() ? 640 : 320, kRows * 8);
    if (mode_.video_enabled()) render_text(image);
    return image;
  }
  if (!mode_.two_colour()) {
    Image image(320, 200);
    if (mode_.video_enabled()) render_four_colour(image);
    return image;
  }
  // Each bank holds 100 rows of 80 bytes, which is 8000 of its 8192 bytes; two banks make 200
  // lines and four make 400.
  const int banks = extended_.four_hundred_lines() ? 4 : 2;
  Image image(640, 100 * banks);
  if (mode_.video_enabled()) render_two_colour(image, banks);
  return image;
}

void CgaCard::render_text(Image& image) const {
  const int columns = mode_.eighty_columns() ? 80 : 40;
  const TextPainter painter(8, 8, false, 0);
  // The start address counts cells of two bytes, hence the doubling. Cells that run past the end
  // of the 32 KB wrap to its beginning, because byte_at masks the offset.
  const std::uint32_t start = crtc_.start_address() * 2u;
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < columns; ++column) {
      const std::uint32_t offset = start + static_cast<std::uint32_t>(row * columns + column) * 2;
      const ColourAttribute parts = split_attribute(byte_at(offset + 1), mode_.blink());
      painter.paint(image, column, row, byte_at(offset),
                    {standard_colour(parts.foreground), standard_colour(parts.background)});
    }
  }
}

void CgaCard::render_four_colour(Image& image) const {
  std::array<std::uint8_t, 3> set = {2, 4, 6};  // green, red, brown
  // The burst bit is tested first, so it overrides the palette bit of the colour register.
  if (mode_.no_colour_burst()) {
    set = {3, 4, 7};
  } else if (colour_.second_palette()) {
    set = {3, 5, 7};
  }
  // Brightness adds 8 to the three set colours, making green 2 into 10. Colour 0 is taken from the
  // colour register as it stands and does not depend on this bit.
  const std::uint8_t bright = colour_.bright_palette() ? 8 : 0;
  const std::array<Rgb, 4> colours = {
      standard_colour(colour_.colour()), standard_colour(static_cast<std::uint8_t>(set[0] | bright)),
      standard_colour(static_cast<std::uint8_t>(set[1] | bright)),
      standard_colour(static_cast<std::uint8_t>(set[2] | bright))};
  for (int y = 0; y < 200; ++y) {
    const std::uint32_t offset = static_cast<std::uint32_t>((y & 1) * kBankSize + (y >> 1) * kRowBytes);
    Rgb* out = &image.at(0, y);
    for (int b = 0; b < kRowBytes; ++b) {
      const std::uint8_t value = byte_at(offset + static_cast<std::uint32_t>(b));
      // The top two bits are the leftmost pixel, so 1Bh (00 01 10 11) paints colours 0, 1, 2 and 3
      // in that order.
      for (int pixel = 0; pixel < 4; ++pixel) *out++ = colours[(value >> (6 - 2 * pixel)) & 0x03];
    }
  }
}

void CgaCard::render_two_colour(Image& image, int banks) const {
  const Rgb foreground = standard_colour(colour_.colour());
  const Rgb background = standard_colour(0);
  for (int y = 0; y < image.height; ++y) {
    const std::uint32_t offset = static_cast<std::uint32_t>((y % banks) * kBankSize + (y / banks) * kRowBytes);
    Rgb* out = &image.at(0, y);
    for (int b = 0; b < kRowBytes; ++b) {
      const std::uint8_t value = byte_at(offset + static_cast<std::uint32_t>(b));
      for (int pixel = 0; pixel < 8; ++pixel) *out++ = (value & (0x80 >> pixel)) ? foreground : background;
    }
  }
}

std::optional<TextScreen> CgaCard::text() const {
  if (mode_.graphics()) return std::nullopt;
  TextScreen screen;
  screen.columns = mode_.eighty_columns() ? 80 : 40;
  screen.rows = kRows;
  screen.cell_height = 8;
  const std::uint32_t start = crtc_.start_address() * 2u;
  for (int i = 0; i < screen.columns * screen.rows; ++i) {
    const std::uint32_t offset = start + static_cast<std::uint32_t>(i) * 2;
    // The character goes in the low byte and the attribute in the high byte: 41h with attribute
    // 07h is stored as 0741h.
    screen.cells.push_back(static_cast<std::uint16_t>(byte_at(offset) | byte_at(offset + 1) << 8));
  }
  set_cursor_from_crtc(screen, crtc_);
  return screen;
}

}  // namespace pc
