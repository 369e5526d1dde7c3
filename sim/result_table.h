#pragma once
// The paged table of a pass's samples, 15 rows a page, under a header of the
// parameters and coefficients.

#include <string>
#include <vector>

#include "sim/loop_model.h"

namespace sim {

class Graphics;
class KeyInput;
class TextConsole;

inline constexpr int kRowsPerPage = 15;

// The six header lines (the last without its line break), in UTF-8.
std::vector<std::string> TableHeader(const LoopState& state);
// The row of sample i; empty past the series' last sample.
std::string TableRow(const Samples& samples, int i);
int TablePages(const Parameters& params);

// Leaves graphics and shows the header and every page, each until Enter.
void ResultTable(Graphics& graphics, TextConsole& console, KeyInput& keys, const LoopState& state);

}  // namespace sim
