/*
 * Walks 80x25 pairs of character and attribute bytes, either painting them into a picture or
 * packing them into a TextScreen. Both ways fetch through byte_at(), so they agree on the start
 * and the wrap. The cursor goes only into the TextScreen; the picture is painted without it.
 */
#include "pc/video/monochrome_text.h"

#include "pc/video/text_cells.h"
#include "pc/video/text_painter.h"

namespace pc {
namespace {

constexpr int kColumns = 80;
constexpr int kRows = 25;
constexpr int kCellWidth = 9;
constexpr int kCellHeight = 14;
// Counted from 0, so this is the last line of the cell.
constexpr int kUnderlineLine = 13;

std::uint8_t byte_at(const MonochromeTextMemory& memory, std::uint32_t offset) {
  // The mask must be a power of two less one: with 0FFFh, start F00h and offset 200h read byte
  // 100h.
  return memory.bytes[(memory.start + offset) & memory.mask];
}

}  // namespace

void render_monochrome_text(const MonochromeTextMemory& memory, bool blink, IndexedImage& image) {
  const TextPainter painter(kCellWidth, kCellHeight, true, kUnderlineLine);
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      const auto offset = static_cast<std::uint32_t>(row * kColumns + column) * 2;
      painter.paint(image, column, row, byte_at(memory, offset),
                    monochrome_cell_colours(byte_at(memory, offset + 1), blink));
    }
  }
}

TextScreen monochrome_text_cells(const MonochromeTextMemory& memory, const Crtc& crtc) {
  TextScreen screen;
  screen.columns = kColumns;
  screen.rows = kRows;
  screen.cell_height = kCellHeight;
  for (int i = 0; i < kColumns * kRows; ++i) {
    const auto offset = static_cast<std::uint32_t>(i) * 2;
    // Character 41h with attribute 07h becomes 0741h.
    screen.cells.push_back(
        static_cast<std::uint16_t>(byte_at(memory, offset) | byte_at(memory, offset + 1) << 8));
  }
  set_cursor_from_crtc(screen, crtc);
  return screen;
}

}  // namespace pc
