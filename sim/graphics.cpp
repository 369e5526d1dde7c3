/*
 * Switches the display adapter between text and graphics and draws on it through a Raster. open()
 * remembers the text mode and detects the adapter, enter_mode() chooses size, raster and mode to
 * match, and close() goes back. The raster pointer doubles as the open flag, so drawing on a
 * closed screen does nothing. Shapes are clipped, get their colour from device_colour(), and end
 * as pixel() and span() writes between the raster's begin() and end().
 */
#include "sim/graphics.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "pc/bios/bios_data_area.h"
#include "pc/bios/rom_fonts.h"
#include "pc/machine/machine.h"
#include "sim/line_clip.h"
#include "sim/raster.h"

namespace sim {
namespace {

constexpr std::uint8_t kVideoInterrupt = 0x10;
constexpr std::uint8_t kEgaVga640x350Mode = 0x10;
constexpr std::uint8_t kEga640x200Mode = 0x0E;
constexpr std::uint8_t kEgaMono640x350Mode = 0x0F;
constexpr std::uint8_t kCga640x200Mode = 0x06;
constexpr std::uint8_t kMonoTextMode = 0x07;
constexpr int kGlyphSize = 8;

// Hercules ports and the CRTC timings of its 720x348 graphics and of the
// monochrome 80x25 text mode.
constexpr std::uint16_t kHerculesIndexPort = 0x3B4;
constexpr std::uint16_t kHerculesDataPort = 0x3B5;
constexpr std::uint16_t kHerculesModePort = 0x3B8;
constexpr std::uint16_t kHerculesConfigPort = 0x3BF;
constexpr std::uint8_t kHerculesAllowGraphics = 0x01;
// Bit 1 selects graphics and bit 3 turns the picture on: 0x02 is graphics kept dark, 0x0A graphics
// shown, and 0x28 has bit 3 without bit 1, text shown.
constexpr std::uint8_t kHerculesGraphicsOff = 0x02;
constexpr std::uint8_t kHerculesGraphicsOn = 0x0A;
constexpr std::uint8_t kHerculesTextOn = 0x28;
constexpr std::array<std::uint8_t, 12> kHerculesGraphicsCrtc = {0x35, 0x2D, 0x2E, 0x07, 0x5B, 0x02,
                                                                0x57, 0x57, 0x02, 0x03, 0x00, 0x00};
constexpr std::array<std::uint8_t, 12> kMonoTextCrtc = {0x61, 0x50, 0x52, 0x0F, 0x19, 0x06,
                                                        0x19, 0x19, 0x02, 0x0D, 0x0B, 0x0C};
constexpr std::uint16_t kHerculesSegment = 0xB000;
constexpr std::uint32_t kHerculesPageSize = 0x8000;

// Function 0Fh, passed in AH, returns the current mode in AL.
std::uint8_t bios_mode(pc::Machine& machine) {
  pc::Regs regs;
  regs.ax = 0x0F00;
  machine.interrupt(kVideoInterrupt, regs);
  return regs.al();
}

// An 8-bit mode leaves AH at 0, the set-mode function. That call reports no failure, so the mode
// is read back to learn whether the adapter took it.
bool set_bios_mode(pc::Machine& machine, std::uint8_t mode) {
  pc::Regs regs;
  regs.ax = mode;
  machine.interrupt(kVideoInterrupt, regs);
  return bios_mode(machine) == mode;
}

// The index port selects a register and the data port fills it, so a value's place in the array is
// its register number, 0 to 11.
void program_hercules_crtc(pc::Machine& machine, const std::array<std::uint8_t, 12>& values) {
  for (std::size_t i = 0; i < values.size(); ++i) {
    machine.out8(kHerculesIndexPort, static_cast<std::uint8_t>(i));
    machine.out8(kHerculesDataPort, values[i]);
  }
}

// The 80-column text mode to come back to: the one that was on, unless the
// program was started in some other mode.
std::uint8_t text_mode_to_restore(pc::Machine& machine, std::uint8_t mode_before) {
  if (mode_before == 2 || mode_before == 3 || mode_before == kMonoTextMode) return mode_before;
  pc::Regs equipment;
  // The equipment word tells which display is attached. A start in 40-column mode 1 on a colour
  // display therefore comes back to mode 3.
  machine.interrupt(0x11, equipment);
  return (equipment.ax & pc::bda::kEquipmentVideoMask) == pc::bda::kEquipmentMono80 ? kMonoTextMode
                                                                                    : 3;
}

}  // namespace

Graphics::Graphics(pc::Machine& machine) : machine_(machine) {}
// Defined here because deleting the raster needs the complete Raster type, which the header only
// declares.
Graphics::~Graphics() = default;

// Expects kind_ to be set. The raster is created before the mode switch is known to have worked,
// so after a false result the caller must drop it.
bool Graphics::enter_mode() {
  switch (kind_) {
    case GraphicsKind::none:
      return false;
    case GraphicsKind::ega_vga_640x350:
    case GraphicsKind::ega_mono_640x350:
      width_ = 640;
      height_ = 350;
      raster_ = MakePlanarRaster(machine_);
      return set_bios_mode(machine_, kind_ == GraphicsKind::ega_vga_640x350 ? kEgaVga640x350Mode
                                                                            : kEgaMono640x350Mode);
    case GraphicsKind::ega_640x200:
      width_ = 640;
      height_ = 200;
      raster_ = MakePlanarRaster(machine_);
      return set_bios_mode(machine_, kEga640x200Mode);
    case GraphicsKind::cga_640x200:
      width_ = 640;
      height_ = 200;
      // At one bit per pixel a row of 640 pixels takes 80 bytes, and the 720 of Hercules take 90.
      // Rows are interleaved over 2 banks here and 4 there.
      raster_ = MakeBankedRaster(machine_, 0xB800, 2, 80);
      return set_bios_mode(machine_, kCga640x200Mode);
    case GraphicsKind::hercules_720x348:
      width_ = 720;
      height_ = 348;
      raster_ = MakeBankedRaster(machine_, kHerculesSegment, 4, 90);
      // The video BIOS knows no Hercules graphics: program the card directly,
      // with the screen dark while its page is cleared.
      machine_.out8(kHerculesConfigPort, kHerculesAllowGraphics);
      // The card accepts the graphics bit only after the configuration port has allowed it.
      machine_.out8(kHerculesModePort, kHerculesGraphicsOff);
      program_hercules_crtc(machine_, kHerculesGraphicsCrtc);
      // A BIOS mode switch clears the screen itself; here leftover text would show up as dots. The
      // 348 rows of 90 bytes, 31320 in all, fit in this 32768-byte page.
      for (std::uint32_t offset = 0; offset < kHerculesPageSize; ++offset) {
        machine_.write8(kHerculesSegment, static_cast<std::uint16_t>(offset), 0);
      }
      machine_.out8(kHerculesModePort, kHerculesGraphicsOn);
      // Not read back like the other modes, since the BIOS cannot report this one.
      return true;
  }
  return false;
}

bool Graphics::open() {
  // Must come before the mode is read, or the graphics mode would be taken for the one to restore.
  if (is_open()) close();
  text_mode_ = text_mode_to_restore(machine_, bios_mode(machine_));
  kind_ = DetectGraphics(machine_);
  if (!enter_mode()) {
    // enter_mode() may have created a raster before failing; dropping it makes is_open() false
    // again.
    raster_.reset();
    kind_ = GraphicsKind::none;
    set_bios_mode(machine_, text_mode_);
    return false;
  }
  colour_ = kWhite;
  fill_colour_ = kWhite;
  return true;
}

void Graphics::close() {
  if (!is_open()) return;
  if (kind_ == GraphicsKind::hercules_720x348) {
    // Darkens the screen while the timings change. Graphics are then forbidden again, and the text
    // picture is turned on last.
    machine_.out8(kHerculesModePort, 0);
    program_hercules_crtc(machine_, kMonoTextCrtc);
    machine_.out8(kHerculesConfigPort, 0);
    machine_.out8(kHerculesModePort, kHerculesTextOn);
    // This card has no other BIOS text mode, so the remembered one is overruled.
    text_mode_ = kMonoTextMode;
  }
  set_bios_mode(machine_, text_mode_);
  raster_.reset();
}

// `fill` matters on two-colour screens: on CGA, colour 1 gives 1 for a line but 0 for a bar, while
// colour 9 gives 1 for both.
std::uint8_t Graphics::device_colour(int colour, bool fill) const {
  switch (kind_) {
    case GraphicsKind::ega_vga_640x350:
    case GraphicsKind::ega_640x200:
      return static_cast<std::uint8_t>(colour & 0x0F);
    case GraphicsKind::ega_mono_640x350:
      // Planes 0 (video) and 2 (intensity): bright colours draw intensified.
      if (colour == 0 || (fill && colour < 8)) return 0;
      return colour < 8 ? 0x01 : 0x05;
    case GraphicsKind::cga_640x200:
    case GraphicsKind::hercules_720x348:
      if (fill) return colour >= 8 ? 1 : 0;
      return colour != 0 ? 1 : 0;
    case GraphicsKind::none:
      break;
  }
  return 0;
}

// The top bit is the leftmost pixel: x = 13 is byte 1, mask 0x80 >> 5 = 0x04. Callers clip first
// and have called begin().
void Graphics::pixel(int x, int y, std::uint8_t colour) {
  raster_->write_bits(x / 8, y, static_cast<std::uint8_t>(0x80 >> (x % 8)), colour);
}

// Needs x1 <= x2. For 5 to 18 the head mask is 0x07 in byte 0, byte 1 is written whole, and the
// tail mask is 0xE0 in byte 2.
void Graphics::span(int x1, int x2, int y, std::uint8_t colour) {
  const int first = x1 / 8;
  const int last = x2 / 8;
  const auto head = static_cast<std::uint8_t>(0xFF >> (x1 % 8));
  const auto tail = static_cast<std::uint8_t>(0xFF << (7 - x2 % 8));
  // Both ends share a byte, so only the bits in both masks count: 2 to 4 gives 0x3F & 0xF8 = 0x38.
  if (first == last) {
    raster_->write_bits(first, y, head & tail, colour);
    return;
  }
  raster_->write_bits(first, y, head, colour);
  for (int b = first + 1; b < last; ++b) raster_->write_bits(b, y, 0xFF, colour);
  raster_->write_bits(last, y, tail, colour);
}

void Graphics::put_pixel(int x, int y, int colour) {
  if (!is_open() || x < 0 || y < 0 || x > max_x() || y > max_y()) return;
  raster_->begin();
  pixel(x, y, device_colour(colour, false));
  raster_->end();
}

// Bresenham between two pixels on the screen, both ends drawn.
void Graphics::clipped_line(int x1, int y1, int x2, int y2, std::uint8_t colour) {
  // Level lines go out up to eight pixels per write; span() wants the left end first.
  if (y1 == y2) {
    span(std::min(x1, x2), std::max(x1, x2), y1, colour);
    return;
  }
  const int dx = std::abs(x2 - x1);
  const int dy = -std::abs(y2 - y1);
  const int step_x = x1 < x2 ? 1 : -1;
  const int step_y = y1 < y2 ? 1 : -1;
  // dy is kept negative, so one error term serves all slopes. From (0,0) to (3,1) it starts at 3 -
  // 1 = 2 and the pixels are (0,0), (1,0), (2,1), (3,1).
  int error = dx + dy;
  for (;;) {
    pixel(x1, y1, colour);
    if (x1 == x2 && y1 == y2) return;
    // Both tests use the value from before either step, so one round can move diagonally.
    const int twice = 2 * error;
    if (twice >= dy) {
      error += dy;
      x1 += step_x;
    }
    if (twice <= dx) {
      error += dx;
      y1 += step_y;
    }
  }
}

void Graphics::line(int x1, int y1, int x2, int y2) {
  if (!is_open()) return;
  // pixel() and span() check no limits, so the ends must be on the screen before drawing starts.
  const auto clipped = ClipSegment({x1, y1, x2, y2}, max_x(), max_y());
  if (!clipped) return;
  raster_->begin();
  clipped_line(clipped->x1, clipped->y1, clipped->x2, clipped->y2, device_colour(colour_, false));
  raster_->end();
}

// The sides are clipped one by one, so a rectangle partly off the screen keeps its visible parts.
void Graphics::rectangle(int x1, int y1, int x2, int y2) {
  line(x1, y1, x2, y1);
  line(x2, y1, x2, y2);
  line(x2, y2, x1, y2);
  line(x1, y2, x1, y1);
}

void Graphics::bar(int x1, int y1, int x2, int y2) {
  if (!is_open()) return;
  // Corners may come in any order. A bar wholly outside ends up with crossed limits: x from 700 to
  // 800 on a 640-pixel screen gives left 700 and right 639, and nothing is drawn.
  const int left = std::max(std::min(x1, x2), 0);
  const int right = std::min(std::max(x1, x2), max_x());
  const int top = std::max(std::min(y1, y2), 0);
  const int bottom = std::min(std::max(y1, y2), max_y());
  if (left > right || top > bottom) return;
  const std::uint8_t colour = device_colour(fill_colour_, true);
  raster_->begin();
  for (int y = top; y <= bottom; ++y) span(left, right, y, colour);
  raster_->end();
}

void Graphics::text(int x, int y, std::string_view cp866) {
  if (!is_open()) return;
  const auto font = pc::rom_font_8x8();
  const std::uint8_t colour = device_colour(colour_, false);
  raster_->begin();
  for (const char ch : cp866) {
    // The cast to unsigned keeps codes from 0x80 up, the Cyrillic letters among them, from
    // becoming negative offsets: 0x80 starts at byte 1024.
    const auto glyph = font.subspan(
        static_cast<std::size_t>(static_cast<std::uint8_t>(ch)) * kGlyphSize, kGlyphSize);
    for (int row = 0; row < kGlyphSize; ++row) {
      // Limits are tested per row and per pixel, so a glyph across an edge shows in part.
      const int py = y + row;
      if (py < 0 || py > max_y()) continue;
      for (int column = 0; column < kGlyphSize; ++column) {
        const int px = x + column;
        if ((glyph[row] & (0x80 >> column)) && px >= 0 && px <= max_x()) pixel(px, py, colour);
      }
    }
    x += kGlyphSize;
    // Nothing further right can be visible. Glyphs left of the screen do not end the loop, as
    // later ones may still reach it.
    if (x > max_x()) break;
  }
  raster_->end();
}

}  // namespace sim
