/*
 * Keeps a text window over video memory, storing character and attribute cells directly and using
 * the BIOS only to place the cursor. The cursor position counts from 1 within the window, and the
 * window's corner is added to it to find a screen cell. Written and typed text both end in
 * put_char, which wraps and scrolls but leaves the hardware cursor behind, so its callers finish
 * with show_cursor.
 */
#include "sim/text_console.h"

#include "pc/bios/bios_data_area.h"
#include "pc/cp866.h"
#include "pc/machine/machine.h"
#include "sim/key_input.h"

namespace sim {
namespace {

constexpr std::uint16_t kColourTextSegment = 0xB800;
constexpr std::uint16_t kMonoTextSegment = 0xB000;
constexpr std::uint8_t kMonoTextMode = 7;
constexpr std::size_t kLongestLine = 127;

std::uint16_t cell_offset(int screen_column, int screen_row) {
  // Two bytes a cell: with 80 columns, column 3 of row 2 is at (80 + 2) * 2 = 164.
  return static_cast<std::uint16_t>(
      ((screen_row - 1) * TextConsole::kColumns + (screen_column - 1)) * 2);
}

}  // namespace

std::uint16_t TextConsole::segment() const {
  const std::uint8_t mode = machine_.read8(pc::bda::kSegment, pc::bda::kVideoMode);
  return mode == kMonoTextMode ? kMonoTextSegment : kColourTextSegment;
}

void TextConsole::put_cell(int screen_column, int screen_row, std::uint8_t ch) {
  const std::uint16_t offset = cell_offset(screen_column, screen_row);
  const std::uint16_t seg = segment();
  machine_.write8(seg, offset, ch);
  machine_.write8(seg, static_cast<std::uint16_t>(offset + 1), attribute());
}

std::uint16_t TextConsole::get_cell(int screen_column, int screen_row) const {
  return machine_.read16(segment(), cell_offset(screen_column, screen_row));
}

void TextConsole::window(int x1, int y1, int x2, int y2) {
  // A bad rectangle is ignored whole: the old window and cursor stay.
  if (x1 < 1 || y1 < 1 || x2 > kColumns || y2 > kRows || x1 > x2 || y1 > y2) return;
  x1_ = x1;
  y1_ = y1;
  x2_ = x2;
  y2_ = y2;
  column_ = row_ = 1;
  show_cursor();
}

void TextConsole::clear() {
  for (int y = y1_; y <= y2_; ++y) {
    for (int x = x1_; x <= x2_; ++x) put_cell(x, y, ' ');
  }
  column_ = row_ = 1;
  show_cursor();
}

void TextConsole::clear_to_line_end() {
  for (int x = x1_ + column_ - 1; x <= x2_; ++x) put_cell(x, y1_ + row_ - 1, ' ');
}

void TextConsole::go_to(int column, int row) {
  if (column < 1 || row < 1 || column > width() || row > height()) return;
  column_ = column;
  row_ = row;
  show_cursor();
}

void TextConsole::write(std::string_view utf8) {
  write_cp866(pc::utf8_to_cp866(utf8));
}

void TextConsole::write_cp866(std::string_view text) {
  for (const char ch : text) put_char(static_cast<std::uint8_t>(ch));
  show_cursor();
}

// Writes at the cursor and moves on; past the right edge the cursor goes to
// the next line at once, and past the last line the window scrolls.
void TextConsole::put_char(std::uint8_t ch) {
  put_cell(x1_ + column_ - 1, y1_ + row_ - 1, ch);
  if (++column_ > width()) {
    column_ = 1;
    if (++row_ > height()) {
      scroll_up();
      row_ = height();
    }
  }
}

void TextConsole::line_break() {
  column_ = 1;
  if (++row_ > height()) {
    scroll_up();
    row_ = height();
  }
  show_cursor();
}

void TextConsole::scroll_up() {
  const std::uint16_t seg = segment();
  // Runs top to bottom so that each row is copied up before it is overwritten; 16-bit moves carry
  // the attribute along with the character.
  for (int y = y1_; y < y2_; ++y) {
    for (int x = x1_; x <= x2_; ++x) machine_.write16(seg, cell_offset(x, y), get_cell(x, y + 1));
  }
  for (int x = x1_; x <= x2_; ++x) put_cell(x, y2_, ' ');
}

void TextConsole::show_cursor() {
  pc::Regs regs;
  regs.ax = 0x0200;
  // The BIOS counts from 0 while corner and cursor both count from 1, hence the 2: corner 7 with
  // row 1 gives 6.
  regs.set_dh(static_cast<std::uint8_t>(y1_ + row_ - 2));
  regs.set_dl(static_cast<std::uint8_t>(x1_ + column_ - 2));
  machine_.interrupt(0x10, regs);
}

std::string TextConsole::read_line(KeyInput& keys) {
  std::string line;
  for (;;) {
    const std::uint8_t ch = keys.ReadKey();
    if (ch == 0) {
      // Already buffered, so this does not wait. Left unread, Up's 'H' would enter the line as a
      // letter.
      keys.ReadKey();  // the scan code of an extended key
      continue;
    }
    if (ch == kEnterKey) break;
    if (ch == kBackspaceKey) {
      if (line.empty()) continue;
      line.pop_back();
      if (column_ > 1) {
        // After a wrap the character to erase is at the right edge of the row above.
        --column_;
      } else if (row_ > 1) {
        --row_;
        column_ = width();
      }
      put_cell(x1_ + column_ - 1, y1_ + row_ - 1, ' ');
      show_cursor();
      continue;
    }
    // A full line drops further characters, while Enter and Backspace, handled above, still work.
    if (ch < ' ' || line.size() >= kLongestLine) continue;
    line += static_cast<char>(ch);
    put_char(ch);
    show_cursor();
  }
  line_break();
  return line;
}

}  // namespace sim
