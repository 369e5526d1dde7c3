/*
 * Runs host functions in frames of their own: a call by name looks up the entry and passes it to
 * the call by entry, which pushes and pops the frame.
 */
#include "chart/engine.h"

#include <stdexcept>
#include <string>

namespace chart {

Engine::Engine(pc::Machine& machine, host::Runtime& runtime)
    : machine_(machine), runtime_(runtime) {
  register_engine_functions(functions_);
}

host::Frame Engine::call(const HostFunctionEntry& function, std::vector<host::Argument> args) {
  runtime_.push_frame(std::move(args));
  try {
    function.function(*this);
  } catch (...) {
    // The caller's frame must be on top again before the exception travels on.
    runtime_.pop_frame();
    throw;
  }
  return runtime_.pop_frame();
}

host::Frame Engine::call(std::string_view name, std::vector<host::Argument> args) {
  const HostFunctionEntry* function = functions_.find(name);
  if (!function) throw std::out_of_range("no host function '" + std::string(name) + "'");
  return call(*function, std::move(args));
}

}  // namespace chart
