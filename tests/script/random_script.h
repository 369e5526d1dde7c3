#pragma once
// Lua scripts of random engine calls, the same for the same seed: names from
// the engine's function table; arguments missing, of every type, by
// reference, at the 16- and 32-bit edges, NaN, infinite, long and Cyrillic
// texts, dates and arrays; label procedures that make engine calls of their
// own inside PLOT.

#include <cstdint>
#include <string>
#include <vector>

namespace script::testing {

struct RandomScriptPlan {
  std::uint32_t seed = 1;
  int calls = 300;                 // top-level statements after the prelude
  std::vector<std::string> names;  // the engine functions to call
};

// The script. Its first call is T_STRICT(), so an engine error outside the
// engine's table stops it; every other Lua error stops it too.
std::string random_script(const RandomScriptPlan& plan);

// Every host-callable function of the engine, in the table's order.
std::vector<std::string> engine_function_names();

}  // namespace script::testing
