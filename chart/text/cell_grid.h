#pragma once
// Character-cell text: a grid of character cells over the graphics screen,
// derived from a font (a cell is the font's cell width wide, or for a
// proportional font the width of a reference character, and its glyph height
// high), on which G_SAY writes text like on a text screen.

#include <cstdint>
#include <string_view>

namespace chart {

class Engine;

struct CellGrid {
  // Of the last grid computed.
  std::int16_t columns = 80;
  std::int16_t rows = 25;
  // The character whose width is the cell width of a proportional font.
  std::int16_t reference_char = 'A';
  std::int16_t cell_width = 0;
  std::int16_t cell_height = 0;
};

enum class CellTextMode : std::int16_t {
  write = 0,    // draws the text; returns its length within the grid
  measure = 1,  // computes the grid and the text's cell box; returns 0
  grid = 2,     // computes the grid; returns rows x 256 + columns
};

// Writes, measures or sizes up `text` (at most `length` bytes, up to a zero
// byte) at cell (row, column) of the grid of font slot `font`, in colour
// `colour` (not passed through the colour map) over a box in `background`
// (-1: none). A start outside the grid returns 0 in the write and measure
// modes and leaves the text box as it was. A bad slot reports (72, 18) and
// returns 0 with the grid and the text box unchanged. The cell box of the
// text goes to TextState's text box.
std::int32_t cell_text(Engine& engine, std::int16_t row, std::int16_t column, std::int16_t font,
                       std::int16_t colour, std::int16_t background, std::string_view text,
                       std::int32_t length, CellTextMode mode);

// The video-memory offset of the first byte of pixel row y in the current
// layout.
std::uint16_t scanline_start(Engine& engine, std::int16_t y);

class FunctionTable;
// G_SAY.
void register_cell_text_functions(FunctionTable& table);

}  // namespace chart
