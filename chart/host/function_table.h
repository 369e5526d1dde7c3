#pragma once
// The table of host-callable engine functions, under their upper-case names.
// Each family of functions registers its own from its own file; the one list
// of registrars is register_engine_functions (chart/function_registry.cpp).

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace chart {

class Engine;

// A host-callable function: reads its arguments and sets its result through
// the host interface (host_interface.h).
using HostFunction = void (*)(Engine&);

struct HostFunctionEntry {
  std::string name;
  HostFunction function = nullptr;
};

class FunctionTable {
 public:
  // The runtime keeps this many characters of a name.
  static constexpr std::size_t kNameLength = 10;

  // Adds a function. A name must be 1 to 10 characters of A-Z, 0-9 and '_',
  // starting with a letter, and not taken yet; anything else is a bug in the
  // registering code and throws std::logic_error.
  void add(std::string_view name, HostFunction function);

  // The function that a script calling `name` reaches: the runtime keeps the
  // first 10 characters, so a longer name reaches the function named by them.
  const HostFunctionEntry* find(std::string_view name) const;

  // Every function, by name. Pointers into it stay valid until the next add.
  const std::vector<HostFunctionEntry>& entries() const { return entries_; }

 private:
  std::vector<HostFunctionEntry> entries_;
};

}  // namespace chart
