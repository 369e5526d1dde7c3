/*
 * Clears a rectangle and draws a box around its edge, working in whole-screen coordinates between
 * two window changes.
 */
#include "sim/frame.h"

#include "sim/text_console.h"

namespace sim {

void DrawFrame(TextConsole& console, int x1, int y1, int x2, int y2) {
  console.window(x1, y1, x2, y2);
  console.clear();
  console.whole_screen();
  auto put = [&](int column, int row, const char* ch) {
    console.go_to(column, row);
    console.write(ch);
  };
  for (int x = x1; x <= x2; ++x) {
    put(x, y1, "═");
    put(x, y2, "═");
  }
  for (int y = y1; y <= y2; ++y) {
    put(x1, y, "│");
    put(x2, y, "│");
  }
  // Corners come last because both edge loops have already written to those cells.
  put(x1, y1, "╒");
  put(x1, y2, "╘");
  put(x2, y2, "╛");
  put(x2, y1, "╕");
  console.window(x1 + 1, y1 + 1, x2 - 1, y2 - 1);
}

}  // namespace sim
