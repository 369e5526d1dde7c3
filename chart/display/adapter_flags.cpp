#include "chart/display/adapter_flags.h"

#include "chart/engine.h"
#include "pc/bios/bios_data_area.h"

namespace chart {
namespace {

using namespace adapter_bits;

constexpr std::uint16_t kMonoStatusPort = 0x3BA;
constexpr std::uint8_t kHerculesRetrace = 0x80;
constexpr int kHerculesProbeReads = 32768;
constexpr std::uint8_t kEgaInactive = 0x08;  // BIOS data byte 0040h:0087h

// Display combination (INT 10h AX=1A00h): a VGA answers AL=1Ah with the
// active display in BL (07h mono analog, 08h colour analog; 0Bh is read as
// mono analog as well).
AdapterFlags vga_by_display_combination(Engine& engine) {
  InterruptRegs regs;
  regs.ax = 0x1A00;
  call_interrupt(engine, 0x10, regs, regs);
  std::uint8_t display = static_cast<std::uint8_t>(regs.bx);
  if (display == 0x0B) display = 0x07;
  if (static_cast<std::uint8_t>(regs.ax) != 0x1A) return 0;
  if (display == 0x07) return adapter_kinds::kVgaMono;
  if (display == 0x08) return adapter_kinds::kVgaColour;
  return 0;
}

// EGA information (INT 10h AH=12h, BL=10h): an EGA returns its switch
// setting in CL, its colour/mono state in BH and its memory size in BL.
AdapterFlags ega_by_information(Engine& engine) {
  InterruptRegs regs;
  regs.ax = 0x1200;
  regs.bx = 0xFF10;
  regs.cx = 0x000F;
  call_interrupt(engine, 0x10, regs, regs);
  const int switches = static_cast<std::uint8_t>(regs.cx);
  const int mono_state = regs.bx >> 8;
  const int memory = static_cast<std::uint8_t>(regs.bx);
  const bool active = (peek_byte(engine, pc::bda::kSegment, pc::bda::kEgaInfo) & kEgaInactive) == 0;
  if (switches < 6 || switches > 12 || mono_state >= 2 || memory >= 4 || !active) return 0;
  if (switches < 9) return adapter_kinds::kEgaCgaDisplay;
  if (switches == 9) return adapter_kinds::kEgaEnhanced;
  return probe_hercules(engine) ? adapter_kinds::kEgaMonoHercules : adapter_kinds::kEgaMono;
}

// The equipment list: an 80x25 monochrome initial mode means an MDA or a
// Hercules card; anything else a CGA.
AdapterFlags by_equipment_list(Engine& engine) {
  InterruptRegs regs;
  call_interrupt(engine, 0x11, regs, regs);
  if ((regs.ax & pc::bda::kEquipmentVideoMask) == pc::bda::kEquipmentMono80) {
    return probe_hercules(engine) ? adapter_kinds::kHercules : adapter_kinds::kMda;
  }
  return adapter_kinds::kCga;
}

void set_adapt(Engine& engine) {
  switch (host_param_int(engine, 1)) {
    case 1: engine.display.adapter_flags = adapter_kinds::kCga; break;
    case 3: engine.display.adapter_flags = adapter_kinds::kEgaEnhanced; break;
    case 4: engine.display.adapter_flags = adapter_kinds::kVgaColour; break;
    case 9: engine.display.adapter_flags = adapter_kinds::kHercules; break;
    default: break;
  }
}

void disp_type(Engine& engine) {
  host_return_int(engine, display_type_code(engine.display.adapter_flags));
}

void adapt_type(Engine& engine) {
  host_return_int(engine, adapter_type_code(engine.display.adapter_flags));
}

}  // namespace

AdapterFlags detect_adapter(Engine& engine) {
  AdapterFlags flags = vga_by_display_combination(engine);
  if (flags == 0) flags = ega_by_information(engine);
  if (flags == 0) flags = by_equipment_list(engine);
  engine.display.adapter_flags = flags;
  return flags;
}

int probe_hercules(Engine& engine) {
  pc::Machine& machine = engine.machine();
  const std::uint8_t first = machine.in8(kMonoStatusPort) & kHerculesRetrace;
  for (int i = 0; i < kHerculesProbeReads; ++i) {
    if ((machine.in8(kMonoStatusPort) & kHerculesRetrace) != first) return 1;
  }
  return 0;
}

int display_type_code(AdapterFlags flags) {
  if (flags & kMonoDisplay) return 0;
  if (flags & kCgaDisplay) return 1;
  if (flags & kEnhancedDisplay) return 3;
  if (flags & kVgaDisplay) return 4;
  return 0;
}

int adapter_type_code(AdapterFlags flags) {
  if (flags & kMdaAdapter) return 0;
  if (flags & kCgaAdapter) return 1;
  if (flags & kEgaAdapter) return 3;
  if (flags & kVgaAdapter) return 4;
  if (flags & kHerculesAdapter) return 9;
  return 0;
}

void register_adapter_functions(FunctionTable& table) {
  table.add("SET_ADAPT", set_adapt);
  table.add("DISP_TYPE", disp_type);
  table.add("ADAPT_TYPE", adapt_type);
}

}  // namespace chart
