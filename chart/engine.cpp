/*
 * Fills the function table at construction and runs its entries. The by-name call finds an entry,
 * the call taking arguments opens a frame for it, and both end in the overload that invokes the
 * function on the scope's frame.
 */
#include "chart/engine.h"

#include <cassert>
#include <stdexcept>
#include <string>

namespace chart {

Engine::Engine(pc::Machine& machine, host::Runtime& runtime)
    : machine_(machine), runtime_(runtime) {
  register_engine_functions(functions_);
}

host::Frame Engine::call(const HostFunctionEntry& function, std::vector<host::Argument> args) {
  host::FrameScope scope(runtime_);
  scope.frame().args = std::move(args);
  call(function, scope);
  // The frame is moved out while the scope still holds it, so result and arguments outlive the
  // scope.
  return std::move(scope.frame());
}

void Engine::call(const HostFunctionEntry& function, [[maybe_unused]] host::FrameScope& scope) {
  assert(runtime_.current_frame() == &scope.frame());
  function.function(*this);
}

host::Frame Engine::call(std::string_view name, std::vector<host::Argument> args) {
  const HostFunctionEntry* function = functions_.find(name);
  if (!function) throw std::out_of_range("no host function '" + std::string(name) + "'");
  return call(*function, std::move(args));
}

}  // namespace chart
