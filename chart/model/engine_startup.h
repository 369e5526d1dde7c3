#pragma once
// Start-up: VEKT_INIT creates the state record and the data buffers and
// chooses the graphics mode; VEKT_CLOSE frees the buffers; TEXTMODE and
// GRAPH_ON switch the screen; GRAPH_ACT, MAX_X, MAX_Y and CUR_MODE report the
// display state.

#include <cstdint>

namespace chart {

class Engine;
class FunctionTable;

// The text pool size when VEKT_INIT is given only the data store's.
inline constexpr std::uint16_t kDefaultPoolBytes = 1000;

// The graphics mode VEKT_INIT chooses for the detected adapter: the class
// GRAPH_ON and PLOT switch to and the BIOS mode returned (9 for Hercules);
// class 0 and mode 0 on a monochrome display adapter.
struct StartMode {
  std::int16_t mode_class;
  std::uint16_t bios_mode;
};
StartMode choose_start_mode(std::uint16_t adapter_flags);

// Switches to the state record's mode class unless graphics is on already,
// then applies the palette and marks graphics active; a refused switch
// changes neither. What PLOT does before it draws.
void graphics_on(Engine& engine);

// VEKT_INIT, VEKT_CLOSE, TEXTMODE, GRAPH_ON, GRAPH_ACT, MAX_X, MAX_Y, CUR_MODE.
void register_startup_functions(FunctionTable& table);

}  // namespace chart
