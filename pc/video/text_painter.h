#pragma once
// Paints text-mode character cells into a picture with the ROM glyphs: the
// glyph table whose height suits the cell, a ninth column for 9-dot cells,
// and the underline of monochrome attributes.

#include <cstdint>
#include <span>

#include "pc/video/image.h"

namespace pc {

// The palette numbers of a cell's colours.
struct CellColours {
  std::uint8_t foreground = 0;
  std::uint8_t background = 0;
  bool underline = false;
};

class TextPainter {
 public:
  // `line_graphics`: in 9-dot cells the ninth column of characters C0h..DFh
  // repeats the eighth (so box-drawing lines join); else it is background.
  TextPainter(int cell_width, int cell_height, bool line_graphics, int underline_line);

  void paint(IndexedImage& image, int column, int row, std::uint8_t character,
             CellColours colours) const;

 private:
  int cell_width_;
  int cell_height_;
  bool line_graphics_;
  int underline_line_;
  std::span<const std::uint8_t> glyphs_;
  int glyph_height_;
};

}  // namespace pc
