#pragma once
// The table of host-callable engine functions, under their upper-case names.
// Each family of functions registers its own from its own file; the one list
// of registrars is register_engine_functions (chart/function_registry.cpp).

#include <cstddef>
#include <set>
#include <string>
#include <string_view>

namespace chart {

class Engine;

// A host-callable function: reads its arguments and sets its result through
// the host interface (host_interface.h).
using HostFunction = void (*)(Engine&);

struct HostFunctionEntry {
  std::string name;
  HostFunction function = nullptr;
};

// Orders entries by name, and finds one by a name of any string type.
struct EntryNameOrder {
  using is_transparent = void;
  static std::string_view name(const HostFunctionEntry& entry) { return entry.name; }
  static std::string_view name(std::string_view text) { return text; }
  template <class A, class B>
  bool operator()(const A& a, const B& b) const {
    return name(a) < name(b);
  }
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

  // Every function, by name. An entry stays where it is while the table
  // lives (a set: the engine registers some 140 functions at every start-up,
  // each in its place at once, none moved by the next).
  using Entries = std::set<HostFunctionEntry, EntryNameOrder>;
  const Entries& entries() const { return entries_; }

 private:
  Entries entries_;
};

}  // namespace chart
