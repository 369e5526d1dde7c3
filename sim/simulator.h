#pragma once
// The control-loop simulators TEZ5 and TEZ6: one program in two variants.

#include <string>

#include "pc/frontend/frontend.h"
#include "sim/loop_model.h"

namespace sim {

// Runs the simulator from its title screen until the student ends it from
// the menu (exit code 0). Without graphics it says so and ends with code 1.
void SimulatorMain(pc::Machine& machine, Variant variant);

// The program for the frontend.
pc::frontend::Program SimulatorProgram(Variant variant);

// The key script, the same for both variants, that walks through every screen once, taking a
// snapshot of each: the title, a pass, the graph and its menu, the table's pages, the parameter
// screen, a second pass and the goodbye box.
std::string TourKeys();

}  // namespace sim
