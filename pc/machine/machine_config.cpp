/*
 * Holds the adapters' names and sorts adapters into the families that the rest of the machine asks
 * about. The tables and switches are separate, so a new adapter has to be entered in each that
 * concerns it.
 */
#include "pc/machine/machine_config.h"

#include <array>
#include <string_view>
#include <utility>

namespace pc {
namespace {

// Raising the size without adding an entry would leave an empty name paired with Adapter::vga, the
// enum's zero value.
constexpr std::array<std::pair<Adapter, std::string_view>, 9> kNames = {{
    {Adapter::vga, "vga"},
    {Adapter::vga_mono, "vga-mono"},
    {Adapter::ega, "ega"},
    {Adapter::ega_cga, "ega-cga"},
    {Adapter::ega_mono, "ega-mono"},
    {Adapter::ega_mono_hercules, "ega-mono-hercules"},
    {Adapter::cga, "cga"},
    {Adapter::hercules, "hercules"},
    {Adapter::mda, "mda"},
}};

constexpr std::array<Adapter, 9> kAll = {
    Adapter::vga,      Adapter::vga_mono,          Adapter::ega,
    Adapter::ega_cga,  Adapter::ega_mono,          Adapter::ega_mono_hercules,
    Adapter::cga,      Adapter::hercules,          Adapter::mda};

}  // namespace

std::optional<Adapter> adapter_from_name(std::string_view name) {
  for (const auto& [adapter, text] : kNames) {
    if (text == name) return adapter;
  }
  return std::nullopt;
}

std::string_view adapter_name(Adapter adapter) {
  for (const auto& [candidate, text] : kNames) {
    if (candidate == adapter) return text;
  }
  // An adapter missing from the table gets a name that adapter_from_name does not accept back.
  return "?";
}

std::span<const Adapter> all_adapters() { return kAll; }

bool has_ega_vga(Adapter adapter) {
  switch (adapter) {
    case Adapter::vga:
    case Adapter::vga_mono:
    case Adapter::ega:
    case Adapter::ega_cga:
    case Adapter::ega_mono:
    case Adapter::ega_mono_hercules:
      return true;
    // CGA, Hercules and MDA end here, and so would a new adapter not listed above.
    default:
      return false;
  }
}

bool is_vga(Adapter adapter) { return adapter == Adapter::vga || adapter == Adapter::vga_mono; }

// Looks at the primary adapter alone; MachineConfig::mono_beside does not change the answer.
// Machine::power_on picks the equipment word's video bits by it.
bool has_mono_display(Adapter adapter) {
  switch (adapter) {
    case Adapter::vga_mono:
    case Adapter::ega_mono:
    case Adapter::ega_mono_hercules:
    case Adapter::hercules:
    case Adapter::mda:
      return true;
    default:
      return false;
  }
}

}  // namespace pc
