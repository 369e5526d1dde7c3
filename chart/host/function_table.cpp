/*
 * Keeps the entries in a set ordered by name: add throws on a malformed, null or duplicate
 * registration, and find cuts the requested name to the length limit that add enforces.
 */
#include "chart/host/function_table.h"

#include <algorithm>
#include <stdexcept>

namespace chart {
namespace {

bool valid_name(std::string_view name) {
  if (name.empty() || name.size() > FunctionTable::kNameLength) return false;
  if (name[0] < 'A' || name[0] > 'Z') return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
  });
}

}  // namespace

void FunctionTable::add(std::string_view name, HostFunction function) {
  if (!valid_name(name) || function == nullptr) {
    throw std::logic_error("bad host function name '" + std::string(name) + "'");
  }
  if (!entries_.insert(HostFunctionEntry{std::string(name), function}).second) {
    throw std::logic_error("host function '" + std::string(name) + "' registered twice");
  }
}

const HostFunctionEntry* FunctionTable::find(std::string_view name) const {
  // substr clamps its count, so shorter names pass whole, while SET_WINDOWS, 11 characters, is
  // looked up as SET_WINDOW.
  const auto at = entries_.find(name.substr(0, kNameLength));
  return at != entries_.end() ? &*at : nullptr;
}

}  // namespace chart
