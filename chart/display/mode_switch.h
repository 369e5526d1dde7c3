#pragma once
// Switching between text and the graphics modes by mode class.

#include <cstdint>
#include <optional>

#include "chart/display/adapter_flags.h"

namespace chart {

class Engine;
class FunctionTable;

// What a mode request prints on a system whose only adapter is an MDA, before
// the program ends with exit code 1.
inline constexpr const char* kNoGraphicsMessage = "Sorry, no graphics on a Monchrome Display Card\n";

// Carries out a mode class request (0..4, 6, 8000h + BIOS mode, or -14232 for
// the class last set). Returns 1 when done, 0 when refused with (1, 1)
// (nothing then changes beyond the first request's set-up). On an MDA-only
// system it prints kNoGraphicsMessage and ends the program with exit code 1.
int set_mode_class(Engine& engine, std::int16_t requested);

// Switches the Hercules card to 720x348 graphics and clears its 32 KB.
void hercules_graphics(Engine& engine);

// Writes a zero-terminated text through DOS, one character at a time.
void print_message(Engine& engine, const char* text);

// Loads the tables of `mode` ahead of the switch that PLOT or GRAPH_ON will
// make, without switching and without changing the mode the driver believes
// is on, and leaves the raster driver off (video segment B800h, no layout).
// VEKT_INIT and GRAPHMODE use it. Returns false for a mode the tables do not
// describe.
bool prepare_mode_tables(Engine& engine, std::uint16_t mode);

// The class request GRAPHMODE(n) stores and the mode it returns, for the
// adapter flags; nothing when the adapter cannot satisfy n.
struct GraphModeChoice {
  std::int16_t mode_class;
  std::uint16_t bios_mode;
};
std::optional<GraphModeChoice> choose_graph_mode(AdapterFlags flags, std::int16_t n);

// GRAPHMODE, SET_DEVICE.
void register_mode_functions(FunctionTable& table);

}  // namespace chart
