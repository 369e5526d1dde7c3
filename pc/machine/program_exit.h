#pragma once
// A program on the virtual PC ends by unwinding to its frontend with this.

namespace pc {

// Thrown by Machine::exit. Deliberately not a std::exception, so that a
// program's own catch-all handlers for errors never swallow an exit.
struct ProgramExit {
  int code = 0;
};

}  // namespace pc
