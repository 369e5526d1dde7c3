/*
 * Turns the card's registers and plane memory into a picture, or into the cells of a text mode,
 * without changing the card. Both entry points first decode the registers into a ScanFormat, and
 * the later steps take their sizes and CPU offsets from it. For a picture, its kind then picks the
 * painter. The graphics painters store pixel values rather than colours, so the palette handed to
 * the image decides what they look like. Offsets may run past a plane's end, because plane_bytes
 * wraps them at 64 KB.
 */
#include "pc/video/ega_vga/ega_vga_scan_out.h"

#include <algorithm>
#include <array>
#include <vector>

#include "pc/video/ega_vga/ega_vga_card.h"
#include "pc/video/text_cells.h"
#include "pc/video/text_painter.h"

namespace pc {
namespace {

constexpr int kMaxExtent = 1024;  // a program's odd register values never make a huge picture

// Each byte's eight bits spread to the low bit of eight bytes, leftmost pixel first.
constexpr std::array<std::uint64_t, 256> make_pixel_spread() {
  // Bit 7 is the leftmost pixel and lands in the lowest byte: 81h becomes 0100000000000001h. Only
  // bit 0 of a byte is used, so the other planes can be shifted in by 1, 2 and 3 without reaching
  // the next pixel.
  std::array<std::uint64_t, 256> table{};
  for (int value = 0; value < 256; ++value) {
    std::uint64_t spread = 0;
    for (int pixel = 0; pixel < 8; ++pixel) {
      if (value & (0x80 >> pixel)) spread |= std::uint64_t{1} << (8 * pixel);
    }
    table[value] = spread;
  }
  return table;
}
constexpr std::array<std::uint64_t, 256> kPixelSpread = make_pixel_spread();

// The sixteen colours the pixel values show now.
std::vector<Rgb> pixel_colours(const EgaVgaCard& card, int lines) {
  std::vector<Rgb> colours(16);
  for (int pixel = 0; pixel < 16; ++pixel) {
    // The line count matters only to the enhanced EGA display, which decodes the value differently
    // above 300 lines.
    colours[pixel] = card.display_colour(card.attributes().colour_of(static_cast<std::uint8_t>(pixel)), lines);
  }
  return colours;
}

std::uint32_t row_offset(const ScanFormat& format, int y) {
  // With banks, rows 2 and 3 are both the second row of their bank: from start 0 and 80 bytes a
  // row, row 3 begins at 2000h + 80 = 2050h.
  if (format.cga_banks) {
    return format.start + static_cast<std::uint32_t>(y & 1) * 0x2000 +
           static_cast<std::uint32_t>(y >> 1) * format.row_bytes;
  }
  return format.start + static_cast<std::uint32_t>(y) * format.row_bytes;
}

// The pictures' colour numbers are the pixel values: the palette is pixel_colours.
void render_planar(const EgaVgaCard& card, const ScanFormat& format, IndexedImage& image) {
  const int bytes = format.width / 8;
  for (int y = 0; y < format.height; ++y) {
    const std::uint32_t offset = row_offset(format, y);
    std::uint8_t* out = image.row(y);
    for (int b = 0; b < bytes; ++b) {
      const PlaneBytes planes = card.plane_bytes(offset + static_cast<std::uint32_t>(b));
      // Plane n supplies bit n of the pixel value: if only planes 0 and 2 have their top bit set,
      // the leftmost pixel is 5.
      const std::uint64_t pixels = kPixelSpread[plane_byte(planes, 0)] |
                                   (kPixelSpread[plane_byte(planes, 1)] << 1) |
                                   (kPixelSpread[plane_byte(planes, 2)] << 2) |
                                   (kPixelSpread[plane_byte(planes, 3)] << 3);
      for (int pixel = 0; pixel < 8; ++pixel) *out++ = (pixels >> (8 * pixel)) & 0x0F;
    }
  }
}

void render_interleaved(const EgaVgaCard& card, const ScanFormat& format, IndexedImage& image) {
  const int bytes = format.width / 4;
  for (int y = 0; y < format.height; ++y) {
    const std::uint32_t offset = row_offset(format, y);
    std::uint8_t* out = image.row(y);
    for (int b = 0; b < bytes; ++b) {
      // CPU byte o lies in plane (o & 1) at o with bit 0 cleared.
      const std::uint32_t cpu = offset + static_cast<std::uint32_t>(b);
      const std::uint8_t value = plane_byte(card.plane_bytes(cpu & ~1u), static_cast<int>(cpu & 1));
      // The top two bits are the leftmost pixel: 1Bh gives 0, 1, 2, 3.
      for (int pixel = 0; pixel < 4; ++pixel) *out++ = (value >> (6 - 2 * pixel)) & 0x03;
    }
  }
}

void render_text(const EgaVgaCard& card, const ScanFormat& format, IndexedImage& image) {
  const AttributeModeRegister mode = card.attributes().mode_control();
  const int underline = card.crtc().reg(kCrtcUnderline) & 0x1F;
  const TextPainter painter(format.cell_width, format.cell_height, mode.line_graphics(), underline);
  for (int row = 0; row < format.rows; ++row) {
    for (int column = 0; column < format.columns; ++column) {
      const std::uint32_t cpu = format.start + static_cast<std::uint32_t>(row) * format.row_bytes +
                                static_cast<std::uint32_t>(column) * 2;
      // The character's even CPU offset and the attribute's odd one share a plane offset, so one
      // fetch brings both.
      const PlaneBytes cell = card.plane_bytes(cpu & ~1u);
      const std::uint8_t attribute = plane_byte(cell, 1);
      const ColourAttribute parts = split_attribute(attribute, mode.blink());
      // The mask drops the intensity and blink bits, so 01h, 09h, 81h and 89h are underlined.
      const bool underlined = mode.monochrome() && (attribute & 0x77) == 0x01;
      painter.paint(image, column, row, plane_byte(cell, 0),
                    {parts.foreground, parts.background, underlined});
    }
  }
}

}  // namespace

ScanFormat ega_vga_scan_format(const EgaVgaCard& card) {
  const Crtc& crtc = card.crtc();
  const std::uint8_t overflow = crtc.reg(kCrtcOverflow);
  // The register holds the last line's number, with bit 8 in overflow bit 1 and, on a VGA, bit 9
  // in overflow bit 6. 8Fh with overflow bit 1 set is 18Fh, or 400 lines.
  int display_end = crtc.reg(kCrtcVerticalDisplayEnd) | ((overflow & 0x02) << 7);
  if (card.vga()) display_end |= (overflow & 0x40) << 3;
  const MaxScanLineRegister max_scan{crtc.reg(kCrtcMaxScanLine)};
  const CrtcModeControlRegister mode_control{crtc.reg(kCrtcModeControl)};

  ScanFormat format;
  format.lines = (display_end + 1) / (card.vga() && max_scan.double_scan() ? 2 : 1);
  format.columns = crtc.reg(kCrtcHorizontalDisplayEnd) + 1;
  const std::uint32_t unit = mode_control.byte_mode() ? 1 : 2;
  // Offset and start are scaled to CPU bytes: an offset register of 28h gives 160 bytes a row in
  // word mode, 80 in byte mode.
  format.row_bytes = crtc.reg(kCrtcOffset) * 2u * unit;
  format.start = crtc.start_address() * unit;

  if (!card.attributes().mode_control().graphics()) {
    format.kind = ScanKind::text;
    format.cell_width = card.sequencer().clocking_mode().eight_dot_characters() ? 8 : 9;
    format.cell_height = max_scan.lines_per_row();
    format.rows = std::max(1, format.lines / format.cell_height);
    // The caps drop whole cells, at most 113 columns of 9 dots, while row_bytes stays uncut so
    // that later rows still start at the right place.
    format.columns = std::min(format.columns, kMaxExtent / format.cell_width);
    format.rows = std::min(format.rows, kMaxExtent / format.cell_height);
    format.width = format.columns * format.cell_width;
    format.height = format.rows * format.cell_height;
    return format;
  }
  format.kind = card.graphics().mode().interleaved_shift() ? ScanKind::interleaved : ScanKind::planar;
  format.cga_banks = mode_control.cga_banks();
  format.width = std::min(format.columns * 8, kMaxExtent);
  // A memory row repeated over several scan lines appears once in the picture: 400 lines at two
  // per row give a height of 200. Banked rows are counted line by line, since neighbouring lines
  // come from different banks.
  format.height = format.cga_banks ? format.lines : format.lines / max_scan.lines_per_row();
  format.height = std::clamp(format.height, 1, kMaxExtent);
  return format;
}

IndexedImage render_ega_vga(const EgaVgaCard& card) {
  const ScanFormat format = ega_vga_scan_format(card);
  const bool screen_off = card.vga() && card.sequencer().clocking_mode().screen_off();
  if (!card.attributes().display_enabled() || screen_off) {
    // A blanked screen keeps the size its registers describe.
    return IndexedImage(format.width, format.height, {Rgb{}});  // black
  }
  IndexedImage image(format.width, format.height, pixel_colours(card, format.lines));
  switch (format.kind) {
    case ScanKind::text: render_text(card, format, image); break;
    case ScanKind::planar: render_planar(card, format, image); break;
    case ScanKind::interleaved: render_interleaved(card, format, image); break;
  }
  return image;
}

std::optional<TextScreen> ega_vga_text(const EgaVgaCard& card) {
  const ScanFormat format = ega_vga_scan_format(card);
  if (format.kind != ScanKind::text) return std::nullopt;
  TextScreen screen;
  screen.columns = format.columns;
  screen.rows = format.rows;
  screen.cell_height = format.cell_height;
  screen.cells.reserve(static_cast<std::size_t>(format.columns) * format.rows);
  for (int row = 0; row < format.rows; ++row) {
    for (int column = 0; column < format.columns; ++column) {
      const std::uint32_t cpu = format.start + static_cast<std::uint32_t>(row) * format.row_bytes +
                                static_cast<std::uint32_t>(column) * 2;
      const PlaneBytes cell = card.plane_bytes(cpu & ~1u);
      // The character is the low byte and the attribute the high one: 41h with attribute 07h is
      // stored as 0741h.
      screen.cells.push_back(static_cast<std::uint16_t>(plane_byte(cell, 0) | plane_byte(cell, 1) << 8));
    }
  }
  set_cursor_from_crtc(screen, card.crtc());
  return screen;
}

}  // namespace pc
