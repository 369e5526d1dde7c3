#pragma once
// The screen of a pass: its header, and the progress lines the statistics
// update sample by sample.

#include "sim/loop_model.h"

namespace pc {
class Machine;
}

namespace sim {

class TextConsole;

// Clears the whole screen and writes the header of a pass.
void ShowRunHeader(TextConsole& console, Variant variant);

// The progress lines at sample i of n, after the pause that keeps them readable.
void ShowProgress(pc::Machine& machine, TextConsole& console, int n, int i);

}  // namespace sim
