#pragma once
// Which graphics the machine's adapter offers the simulators, found the way a
// program finds it: the video BIOS's display combination and EGA information,
// the equipment word, and the Hercules card's retrace bit.

namespace pc {
class Machine;
}

namespace sim {

enum class GraphicsKind {
  none,              // a monochrome display adapter: text only
  ega_vga_640x350,   // EGA with an enhanced colour display, or VGA: 16 colours
  ega_640x200,       // EGA on a CGA-type display: 16 colours, 200 lines
  ega_mono_640x350,  // EGA with a monochrome display
  cga_640x200,       // CGA: two colours
  hercules_720x348,  // Hercules: two colours
};

GraphicsKind DetectGraphics(pc::Machine& machine);

}  // namespace sim
