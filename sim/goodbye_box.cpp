/*
 * Draws a farewell box and ends the program; graphics are closed first because the box is text.
 */
#include "sim/goodbye_box.h"

#include "pc/machine/machine.h"
#include "sim/frame.h"
#include "sim/graphics.h"
#include "sim/text_console.h"

namespace sim {

void GoodbyeBox(pc::Machine& machine, Graphics& graphics, TextConsole& console, KeyInput& keys) {
  graphics.close();
  console.set_background(7);
  console.window(20, 7, 60, 17);
  console.clear();
  console.set_background(0);
  DrawFrame(console, 30, 10, 50, 14);
  // Counted from the frame's inside, where DrawFrame leaves the window.
  console.go_to(4, 2);
  console.write("До свидания");
  console.whole_screen();
  console.read_line(keys);
  machine.exit(0);
}

}  // namespace sim
