/*
 * Keeps the card's state in 32 KB of memory and a handful of registers, and draws nothing until
 * asked. Programs change that state through write_memory and write_port; render and text decode
 * whatever it holds at the moment of the call. render takes the picture's size and palette from
 * the mode bits, then has one of three decoders fill in palette numbers. The decoders fetch
 * through byte_at, which wraps offsets at 32 KB, so a high start address stays inside the buffer.
 */
#include "pc/video/cga_card.h"

#include <array>

#include "pc/video/display_colours.h"
#include "pc/video/retrace_timing.h"
#include "pc/video/text_cells.h"
#include "pc/video/text_painter.h"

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

// The clock is held by reference and must outlive the card. With the registers at zero the video
// bit is clear, so render gives a black 320x200 picture until port 3D8h is written.
CgaCard::CgaCard(const VirtualClock& clock)
    : clock_(clock), crtc_(kCrtcRegisters, kCrtc6845Readable), memory_(kSize, 0) {}

std::optional<std::uint8_t> CgaCard::read_memory(std::uint32_t address) {
  // The subtraction is unsigned, so one comparison checks both ends: B7FFFh wraps to FFFFFFFFh and
  // is refused, BFFFFh gives 7FFFh, the last byte.
  const std::uint32_t offset = address - kBase;
  if (offset >= kSize) return std::nullopt;
  return memory_[offset];
}

void CgaCard::write_memory(std::uint32_t address, std::uint8_t value) {
  const std::uint32_t offset = address - kBase;
  if (offset < kSize) memory_[offset] = value;
}

std::optional<std::uint8_t> CgaCard::read_port(std::uint16_t port) {
  switch (port) {
    case kCrtcDataPort:
      return crtc_.read_data();
    case kStatusPort: {
      // The clock is read once so that both status bits describe the same instant.
      const std::uint64_t now = clock_.now_ns();
      const bool vertical = kColourDisplayTiming.vertical_retrace(now);
      std::uint8_t status = 0;
      // Bit 0 is also set throughout vertical retrace: the port reads 09h then, 01h in a
      // horizontal blank and 00h while pixels are shown.
      if (vertical || kColourDisplayTiming.horizontal_blank(now)) status |= 0x01;
      if (vertical) status |= 0x08;
      return status;
    }
    case kCrtcIndexPort:
    case kModePort:
    case kColourPort:
    case kExtendedModePort:
      return 0xFF;  // write-only
    default:
      // No value tells the caller that the port is not this card's, unlike the FFh of a write-only
      // one.
      return std::nullopt;
  }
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

IndexedImage CgaCard::render() const {
  // Four banks of 2000h fill the whole 32 KB and give 400 lines, two give 200. The count matters
  // in two-colour graphics alone; the other modes keep 200 lines.
  const int banks = extended_.four_hundred_lines() ? 4 : 2;
  const int width = !mode_.graphics() ? (mode_.eighty_columns() ? 640 : 320)
                                      : (mode_.two_colour() ? 640 : 320);
  const int height = !mode_.graphics() ? kRows * 8 : (mode_.two_colour() ? 100 * banks : 200);
  if (!mode_.video_enabled()) return IndexedImage(width, height, {standard_colour(0)});
  if (!mode_.graphics()) {
    IndexedImage image(width, height, standard_colours());
    render_text(image);
    return image;
  }
  if (!mode_.two_colour()) {
    IndexedImage image(width, height, four_colours());
    render_four_colour(image);
    return image;
  }
  // Colour 0 black, 1 the foreground.
  IndexedImage image(width, height, {standard_colour(0), standard_colour(colour_.colour())});
  render_two_colour(image, banks);
  return image;
}

std::vector<Rgb> CgaCard::standard_colours() {
  std::vector<Rgb> colours;
  for (std::uint8_t c = 0; c < 16; ++c) colours.push_back(standard_colour(c));
  return colours;
}

std::vector<Rgb> CgaCard::four_colours() const {
  std::array<std::uint8_t, 3> set = {2, 4, 6};  // green, red, brown
  // The colour burst bit is tested first and so overrides the palette bit of port 3D9h.
  if (mode_.no_colour_burst()) {
    set = {3, 4, 7};
  } else if (colour_.second_palette()) {
    set = {3, 5, 7};
  }
  // Setting bit 3 picks the intense version of the three foreground colours; the background keeps
  // its own four bits. A colour register of 31h gives colours 1, 11, 13 and 15.
  const std::uint8_t bright = colour_.bright_palette() ? 8 : 0;
  return {standard_colour(colour_.colour()), standard_colour(static_cast<std::uint8_t>(set[0] | bright)),
          standard_colour(static_cast<std::uint8_t>(set[1] | bright)),
          standard_colour(static_cast<std::uint8_t>(set[2] | bright))};
}

void CgaCard::render_text(IndexedImage& image) const {
  const int columns = mode_.eighty_columns() ? 80 : 40;
  const TextPainter painter(8, 8, false, 0);
  // The start address counts cells, and a cell is two bytes: the character, then its attribute.
  const std::uint32_t start = crtc_.start_address() * 2u;
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < columns; ++column) {
      const std::uint32_t offset = start + static_cast<std::uint32_t>(row * columns + column) * 2;
      const ColourAttribute parts = split_attribute(byte_at(offset + 1), mode_.blink());
      painter.paint(image, column, row, byte_at(offset), {parts.foreground, parts.background});
    }
  }
}

void CgaCard::render_four_colour(IndexedImage& image) const {
  for (int y = 0; y < 200; ++y) {
    const std::uint32_t offset = static_cast<std::uint32_t>((y & 1) * kBankSize + (y >> 1) * kRowBytes);
    std::uint8_t* out = image.row(y);
    for (int b = 0; b < kRowBytes; ++b) {
      const std::uint8_t value = byte_at(offset + static_cast<std::uint32_t>(b));
      // The leftmost pixel sits in the top two bits: 1Bh gives 0, 1, 2, 3.
      for (int pixel = 0; pixel < 4; ++pixel) *out++ = (value >> (6 - 2 * pixel)) & 0x03;
    }
  }
}

void CgaCard::render_two_colour(IndexedImage& image, int banks) const {
  for (int y = 0; y < image.height; ++y) {
    const std::uint32_t offset = static_cast<std::uint32_t>((y % banks) * kBankSize + (y / banks) * kRowBytes);
    std::uint8_t* out = image.row(y);
    for (int b = 0; b < kRowBytes; ++b) {
      const std::uint8_t value = byte_at(offset + static_cast<std::uint32_t>(b));
      for (int pixel = 0; pixel < 8; ++pixel) *out++ = (value >> (7 - pixel)) & 1;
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
    // The attribute goes in the high byte: an A (41h) with attribute 07h becomes 0741h.
    screen.cells.push_back(static_cast<std::uint16_t>(byte_at(offset) | byte_at(offset + 1) << 8));
  }
  set_cursor_from_crtc(screen, crtc_);
  return screen;
}

}  // namespace pc
