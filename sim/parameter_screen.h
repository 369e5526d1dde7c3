#pragma once
// The parameter screen: every parameter of the variant in a fixed order, each
// confirmed or changed in its edit field.

#include "sim/loop_model.h"

namespace sim {

class Graphics;
class KeyInput;
class TextConsole;

// Leaves graphics and edits the parameters in place, each within its limits;
// returns in text mode with the text window on the last row it used.
void ParameterScreen(Graphics& graphics, TextConsole& console, KeyInput& keys, Variant variant,
                     LoopState& state);

}  // namespace sim
