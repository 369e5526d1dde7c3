#pragma once
// What the virtual PC's displays show.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "pc/video/image.h"

namespace pc {

class Machine;

// The primary display, or the monochrome display beside a colour one.
enum class Screen { primary, secondary };

// A text mode's character cells as the adapter holds them.
struct TextScreen {
  int columns = 80;
  int rows = 25;
  std::vector<std::uint16_t> cells;  // character in the low byte, attribute in the high byte
  int cursor_column = 0;             // 0-based
  int cursor_row = 0;
  bool cursor_visible = true;
  int cursor_start_line = 6;  // scan lines of the cursor within a cell
  int cursor_end_line = 7;
  int cell_height = 8;

  std::uint8_t character(int column, int row) const {
    return static_cast<std::uint8_t>(cells[static_cast<std::size_t>(row) * columns + column]);
  }
  std::uint8_t attribute(int column, int row) const {
    return static_cast<std::uint8_t>(cells[static_cast<std::size_t>(row) * columns + column] >> 8);
  }
};

// The picture the display shows now, at the mode's own resolution (a CRT shows
// every mode at an aspect of 4:3), as the display decodes it: palette numbers
// with the palette of the colours the screen can show now.
IndexedImage decode_screen(const Machine& machine, Screen screen = Screen::primary);
// The same picture in RGB.
Image render_screen(const Machine& machine, Screen screen = Screen::primary);

// The cells of the text mode that is on, or nothing in a graphics mode.
std::optional<TextScreen> text_cells(const Machine& machine, Screen screen = Screen::primary);

// A text mode's rows as UTF-8, every column included; empty in a graphics mode.
std::vector<std::string> text_screen(const Machine& machine, Screen screen = Screen::primary);

// Saves a screen as decoded once (its picture and, in a text mode, its rows)
// as NAME.png, and with rows also NAME.txt, in `folder`. Returns an error
// message naming the file that could not be written, or nothing on success.
std::optional<std::string> save_snapshot(const IndexedImage& image, const std::vector<std::string>& text,
                                         const std::filesystem::path& folder,
                                         const std::string& name);

}  // namespace pc
