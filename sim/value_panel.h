#pragma once
// The red panel over the graph's top right corner: the results and parameters
// of the pass on the right, the menu's instructions on the left.

#include <string>
#include <vector>

#include "sim/loop_model.h"

namespace sim {

class Graphics;

struct PanelLine {
  int x, y;
  std::string text;  // UTF-8
};

// Every text of the panel, where it is drawn.
std::vector<PanelLine> ValuePanelLines(Variant variant, const LoopState& state);

// Draws the panel over the graph; expects the drawing colour 7.
void ValuePanel(Graphics& graphics, Variant variant, const LoopState& state);

}  // namespace sim
