#pragma once
// The window frontend, as run_main sees it.

#include <optional>
#include <string>

#include "pc/frontend/frontend.h"

namespace pc::frontend {

// Why no window can be opened here (no display, no window support), or
// nothing when one can.
std::optional<std::string> window_unavailable_reason();

// Runs the program in a window and returns its exit code.
int run_window(const Options& options, const ProgramInfo& info, KeyScript keys,
               const Program& program);

}  // namespace pc::frontend
