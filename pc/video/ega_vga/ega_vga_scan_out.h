#pragma once
// What an EGA or VGA card displays: the screen layout that its registers
// describe, the picture, and a text mode's cells.

#include <cstdint>
#include <optional>

#include "pc/video/image.h"
#include "pc/video/screen.h"

namespace pc {

class EgaVgaCard;

enum class ScanKind {
  text,         // characters in plane 0, attributes in plane 1
  planar,       // one bit of each pixel in each plane
  interleaved,  // two bits a pixel in planes 0 and 1 taken by turns, as on a CGA
};

struct ScanFormat {
  ScanKind kind = ScanKind::text;
  int width = 0;  // pixels
  int height = 0;
  int lines = 0;  // scan lines the display shows (200, 350, 400, 480)
  int columns = 0;
  int rows = 0;
  int cell_width = 8;
  int cell_height = 8;
  bool cga_banks = false;       // odd pixel rows lie in a second bank 2000h on
  std::uint32_t start = 0;      // CPU offset of the first byte shown
  std::uint32_t row_bytes = 0;  // CPU bytes from one row (or bank row) to the next
};

ScanFormat ega_vga_scan_format(const EgaVgaCard& card);
IndexedImage render_ega_vga(const EgaVgaCard& card);
std::optional<TextScreen> ega_vga_text(const EgaVgaCard& card);

}  // namespace pc
