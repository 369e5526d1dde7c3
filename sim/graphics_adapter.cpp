#include "sim/graphics_adapter.h"

#include <optional>

#include "pc/bios/bios_data_area.h"
#include "pc/machine/machine.h"

namespace sim {
namespace {

constexpr std::uint8_t kVideoInterrupt = 0x10;
constexpr std::uint8_t kEquipmentInterrupt = 0x11;
constexpr std::uint16_t kHerculesStatusPort = 0x3BA;
constexpr std::uint8_t kHerculesRetraceBit = 0x80;
// Long enough for several frames of a monochrome display.
constexpr int kRetraceProbes = 0x8000;

// Display codes of the display combination service.
enum DisplayCode : std::uint8_t {
  kMda = 1,
  kCga = 2,
  kEgaColour = 4,
  kEgaMono = 5,
  kVgaMono = 7,
  kVgaColour = 8,
  kMcgaMono = 0x0B,
  kMcgaColour = 0x0C,
};

// A Hercules card toggles bit 7 of its status port with the vertical retrace;
// a plain monochrome adapter leaves it fixed.
bool hercules_present(pc::Machine& machine) {
  const std::uint8_t first = machine.in8(kHerculesStatusPort) & kHerculesRetraceBit;
  for (int i = 0; i < kRetraceProbes; ++i) {
    if ((machine.in8(kHerculesStatusPort) & kHerculesRetraceBit) != first) return true;
  }
  return false;
}

GraphicsKind monochrome_adapter(pc::Machine& machine) {
  return hercules_present(machine) ? GraphicsKind::hercules_720x348 : GraphicsKind::none;
}

// EGA switch settings 3 and 9 mean an enhanced colour display (350 lines).
GraphicsKind ega_by_switches(std::uint8_t switches) {
  const std::uint8_t setting = switches & 0x0F;
  return setting == 3 || setting == 9 ? GraphicsKind::ega_vga_640x350 : GraphicsKind::ega_640x200;
}

std::optional<GraphicsKind> ega_information(pc::Machine& machine) {
  pc::Regs regs;
  regs.ax = 0x1200;
  regs.bx = 0x0010;
  machine.interrupt(kVideoInterrupt, regs);
  if (regs.bl() == 0x10) return std::nullopt;  // no EGA BIOS answered
  if (regs.bh() != 0) return GraphicsKind::ega_mono_640x350;
  return ega_by_switches(regs.cl());
}

}  // namespace

GraphicsKind DetectGraphics(pc::Machine& machine) {
  pc::Regs regs;
  regs.ax = 0x1A00;
  machine.interrupt(kVideoInterrupt, regs);
  if (regs.al() == 0x1A) {
    switch (regs.bl()) {
      case kVgaColour:
      case kVgaMono:
      case kMcgaColour:
      case kMcgaMono:
        return GraphicsKind::ega_vga_640x350;
      case kEgaColour:
        return ega_information(machine).value_or(GraphicsKind::ega_vga_640x350);
      case kEgaMono:
        return GraphicsKind::ega_mono_640x350;
      case kCga:
        return GraphicsKind::cga_640x200;
      case kMda:
        return monochrome_adapter(machine);
      default:
        break;
    }
  }
  if (const auto ega = ega_information(machine)) return *ega;
  pc::Regs equipment;
  machine.interrupt(kEquipmentInterrupt, equipment);
  if ((equipment.ax & pc::bda::kEquipmentVideoMask) == pc::bda::kEquipmentMono80) {
    return monochrome_adapter(machine);
  }
  return GraphicsKind::cga_640x200;
}

}  // namespace sim
