#pragma once
// The boxed title screen shown once at the start of a run.

#include <string>
#include <vector>

#include "sim/loop_model.h"

namespace sim {

class TextConsole;

// The 24 lines of 75 characters, in UTF-8.
std::vector<std::string> TitleLines(Variant variant);

// Writes the title from the cursor, each line followed by a line break.
void ShowTitle(TextConsole& console, Variant variant);

}  // namespace sim
