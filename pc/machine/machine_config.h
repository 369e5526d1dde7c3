#pragma once
// Which PC the virtual machine is: its display adapter, and what sits beside it.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>

namespace pc {

enum class Adapter {
  vga,                // VGA with a colour analog display
  vga_mono,           // VGA with a monochrome analog display
  ega,                // EGA with an enhanced colour display (switch setting 9)
  ega_cga,            // EGA with its display in the CGA-compatible setting (switch setting 8)
  ega_mono,           // EGA with a monochrome display (switch setting 0Bh)
  ega_mono_hercules,  // as ega_mono, with a Hercules card beside it
  cga,                // CGA (with the 640x400 two-colour mode of the double-scan boards)
  hercules,           // Hercules graphics card on a monochrome display
  mda,                // monochrome display adapter, text only
};

struct MachineConfig {
  Adapter adapter = Adapter::vga;
  // A monochrome display adapter beside the colour adapter (two monitors).
  bool mono_beside = false;
  // A VGA with a monochrome display answers display code 0Bh instead of 07h.
  bool vga_mono_reports_0b = false;
  // DOS's current directory: where programs open their files.
  std::filesystem::path dos_directory = ".";
};

std::optional<Adapter> adapter_from_name(std::string_view name);
std::string_view adapter_name(Adapter adapter);
std::span<const Adapter> all_adapters();

// The adapter's families, as programs see them.
bool has_ega_vga(Adapter adapter);  // an EGA or VGA (with its video BIOS)
bool is_vga(Adapter adapter);
bool has_mono_display(Adapter adapter);  // the primary display is monochrome

}  // namespace pc
