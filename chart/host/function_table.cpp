/*
 * Keeps host functions in a vector sorted by name, so that adding and finding both use a binary
 * search. add checks the name, then inserts at the place the search gives. find cuts its key to
 * the length add allows and then needs an exact match.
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
  const auto at = std::lower_bound(
      entries_.begin(), entries_.end(), name,
      [](const HostFunctionEntry& entry, std::string_view key) { return entry.name < key; });
  if (at != entries_.end() && at->name == name) {
    throw std::logic_error("host function '" + std::string(name) + "' registered twice");
  }
  // Inserting at the lower bound keeps the order both searches depend on; appending would break
  // them.
  entries_.insert(at, HostFunctionEntry{std::string(name), function});
}

const HostFunctionEntry* FunctionTable::find(std::string_view name) const {
  // G_ERRCLASSES, for instance, is cut to G_ERRCLASS and finds that entry.
  const std::string_view kept = name.substr(0, kNameLength);
  const auto at = std::lower_bound(
      entries_.begin(), entries_.end(), kept,
      [](const HostFunctionEntry& entry, std::string_view key) { return entry.name < key; });
  return at != entries_.end() && at->name == kept ? &*at : nullptr;
}

}  // namespace chart
