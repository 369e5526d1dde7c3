#pragma once
// How the video BIOS sets a mode up on each kind of adapter: it programs the
// card through its ports, as the ROM code does, and reports what it set up.
// A mode the adapter lacks gives nothing and touches no register.

#include <cstdint>
#include <optional>

#include "pc/bios/bios_video_mode.h"
#include "pc/video/ega_vga/ega_vga_card.h"

namespace pc {

class Machine;

std::optional<BiosVideoMode> set_up_ega_vga_mode(Machine& machine, EgaVgaDisplay display,
                                                 std::uint8_t mode);
// The CGA's modes 0-6, and mode 40h (640x400, two colours) of the double-scan boards.
std::optional<BiosVideoMode> set_up_cga_mode(Machine& machine, std::uint8_t mode);
// Mode 7 on an MDA or a Hercules card (which the system BIOS takes for an MDA).
std::optional<BiosVideoMode> set_up_monochrome_mode(Machine& machine, std::uint8_t mode);

}  // namespace pc
