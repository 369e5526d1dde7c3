// The BIOS's text services: scrolling a window, reading and writing
// characters at the cursor, and teletype output. They work in the text modes;
// in graphics modes they do nothing.
#include <algorithm>

#include "pc/bios/bios_data_area.h"
#include "pc/bios/video_bios.h"
#include "pc/machine/machine.h"

namespace pc {

// A text page as text_page finds it in the data area. A cell is two bytes, character then
// attribute: with 80 columns, column 5 of row 2 lies 330 bytes past the base.
struct VideoBios::TextPage {
  std::uint32_t base = 0;  // linear address of the page's top-left cell
  int columns = 80;
  int rows = 25;
  std::uint8_t page = 0;

  std::uint32_t cell(int column, int row) const {
    return base + static_cast<std::uint32_t>(row * columns + column) * 2;
  }
};

// Returns false outside the text modes and leaves the result untouched. Programs can write to the
// data area, so columns and rows are clamped before they serve as loop bounds.
bool VideoBios::text_page(std::uint8_t page, TextPage& out) const {
  const std::uint8_t mode = bda8(bda::kVideoMode);
  if (mode > 3 && mode != 7) return false;
  out.page = page & 7;
  out.columns = std::clamp<int>(bda16(bda::kColumns), 1, 132);
  out.rows = has_ega_vga_bios() ? std::clamp(bda8(bda::kRows) + 1, 1, 60) : 25;
  // Page 1 in mode 3 with a page size of 1000h starts at B9000h.
  out.base = Machine::linear(mode == 7 ? 0xB000 : 0xB800, 0) +
             static_cast<std::uint32_t>(out.page) * bda16(bda::kPageSize);
  return true;
}

// CH, CL and DH, DL are the window's top-left and bottom-right corners, both inclusive. The far
// corner is clipped to the page, and an empty window does nothing.
void VideoBios::scroll(const Regs& regs, bool up) {
  TextPage p;
  if (!text_page(bda8(bda::kActivePage), p)) return;
  const int top = regs.ch();
  const int left = regs.cl();
  const int bottom = std::min<int>(regs.dh(), p.rows - 1);
  const int right = std::min<int>(regs.dl(), p.columns - 1);
  if (top > bottom || left > right) return;
  const int height = bottom - top + 1;
  // A count of 0, or one above the window's height, blanks the whole window, as each source row
  // then falls outside it.
  const int lines = regs.al() == 0 || regs.al() > height ? height : regs.al();
  const std::uint8_t blank_attribute = regs.bh();
  auto move_row = [&](int row, int from) {
    for (int column = left; column <= right; ++column) {
      const std::uint32_t to = p.cell(column, row);
      if (from < top || from > bottom) {
        machine_.write_linear(to, ' ');
        machine_.write_linear(to + 1, blank_attribute);
      } else {
        const std::uint32_t source = p.cell(column, from);
        machine_.write_linear(to, machine_.read_linear(source));
        machine_.write_linear(to + 1, machine_.read_linear(source + 1));
      }
    }
  };
  // Rows are taken in the direction of the move, so that each source row is read before it is
  // overwritten.
  if (up) {
    for (int row = top; row <= bottom; ++row) move_row(row, row + lines);
  } else {
    for (int row = bottom; row >= top; --row) move_row(row, row - lines);
  }
}

void VideoBios::read_character(Regs& regs) const {
  TextPage p;
  if (!text_page(regs.bh(), p)) return;
  const std::uint16_t position = bda16(static_cast<std::uint16_t>(bda::kCursorPositions + 2 * p.page));
  const std::uint32_t cell = p.cell(position & 0xFF, position >> 8);
  regs.set_al(machine_.read_linear(cell));
  regs.set_ah(machine_.read_linear(cell + 1));
}

void VideoBios::write_character(const Regs& regs, bool with_attribute) {
  TextPage p;
  if (!text_page(regs.bh(), p)) return;
  const std::uint16_t position = bda16(static_cast<std::uint16_t>(bda::kCursorPositions + 2 * p.page));
  const int first = (position >> 8) * p.columns + (position & 0xFF);
  // At row 24, column 78 of an 80 x 25 page, a count of 10 runs from cell 1998 to 2000 and writes
  // two characters. The stored cursor does not move.
  const int end = std::min(first + regs.cx, p.columns * p.rows);  // never past the page
  for (int i = first; i < end; ++i) {
    const std::uint32_t cell = p.base + static_cast<std::uint32_t>(i) * 2;
    machine_.write_linear(cell, regs.al());
    if (with_attribute) machine_.write_linear(cell + 1, regs.bl());
  }
}

// Writes the character byte only, so the cell keeps its attribute.
void VideoBios::teletype(std::uint8_t character) {
  TextPage p;
  if (!text_page(bda8(bda::kActivePage), p)) return;
  const std::uint16_t position = bda16(static_cast<std::uint16_t>(bda::kCursorPositions + 2 * p.page));
  int column = position & 0xFF;
  int row = position >> 8;
  switch (character) {
    case 0x07: break;  // bell
    case 0x08:
      if (column > 0) --column;
      break;
    case 0x0A: ++row; break;
    case 0x0D: column = 0; break;
    default:
      // The stored cursor may lie off the page, so the write is held to the last column and row.
      machine_.write_linear(p.cell(std::min(column, p.columns - 1), std::min(row, p.rows - 1)), character);
      if (++column >= p.columns) {
        column = 0;
        ++row;
      }
      break;
  }
  if (row >= p.rows) {
    row = p.rows - 1;
    Regs scroll_up;
    scroll_up.set_al(1);
    // The new bottom line takes its attribute from the cell at the cursor's column in the old one,
    // read before the scroll.
    scroll_up.set_bh(machine_.read_linear(p.cell(std::min(column, p.columns - 1), row) + 1));
    scroll_up.set_dh(static_cast<std::uint8_t>(p.rows - 1));
    scroll_up.set_dl(static_cast<std::uint8_t>(p.columns - 1));
    scroll(scroll_up, true);
  }
  // Stores the position and, as this is the active page, moves the hardware cursor too.
  set_cursor_position(p.page, static_cast<std::uint16_t>(row << 8 | column));
}

}  // namespace pc
