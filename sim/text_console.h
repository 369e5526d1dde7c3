#pragma once
// The 80x25 text screen of the simulators: a text window, colours, text
// output that wraps at the window's edge and scrolls it, and line input with
// echo. Writes the adapter's text memory directly, in code page 866.

#include <cstdint>
#include <string>
#include <string_view>

namespace pc {
class Machine;
}

namespace sim {

class KeyInput;

class TextConsole {
 public:
  static constexpr int kColumns = 80;
  static constexpr int kRows = 25;

  explicit TextConsole(pc::Machine& machine) : machine_(machine) {}

  // The window by its corner columns and rows on the screen, counted from 1;
  // the cursor goes to its top left. A window outside the screen is ignored.
  void window(int x1, int y1, int x2, int y2);
  void whole_screen() { window(1, 1, kColumns, kRows); }
  // Blanks the window in the background colour; the cursor to its top left.
  void clear();
  // Blanks from the cursor to the window's right edge; the cursor stays.
  void clear_to_line_end();
  // Cursor to (column, row) of the window; ignored outside it.
  void go_to(int column, int row);
  int column() const { return column_; }
  int row() const { return row_; }

  void set_text_colour(int colour) { foreground_ = static_cast<std::uint8_t>(colour & 0x0F); }
  void set_background(int colour) { background_ = static_cast<std::uint8_t>(colour & 0x07); }

  // Text in UTF-8, converted to code page 866 here.
  void write(std::string_view utf8);
  // Code page 866 characters as they are.
  void write_cp866(std::string_view text);
  void line_break();
  void write_line(std::string_view utf8) {
    write(utf8);
    line_break();
  }

  // A line typed with echo, ended by Enter (which breaks the line); Backspace
  // takes back the last character. Extended keys are ignored.
  std::string read_line(KeyInput& keys);

 private:
  std::uint8_t attribute() const {
    return static_cast<std::uint8_t>(background_ << 4 | foreground_);
  }
  int width() const { return x2_ - x1_ + 1; }
  int height() const { return y2_ - y1_ + 1; }
  std::uint16_t segment() const;
  // One cell by its screen column and row (counted from 1).
  void put_cell(int screen_column, int screen_row, std::uint8_t ch);
  std::uint16_t get_cell(int screen_column, int screen_row) const;
  void put_char(std::uint8_t ch);
  void scroll_up();
  void show_cursor();

  pc::Machine& machine_;
  int x1_ = 1, y1_ = 1, x2_ = kColumns, y2_ = kRows;
  int column_ = 1, row_ = 1;  // in the window
  std::uint8_t foreground_ = 7;
  std::uint8_t background_ = 0;
};

}  // namespace sim
