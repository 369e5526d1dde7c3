#pragma once
// Which display adapter and display the PC has, as one word: the display in
// the low byte, the adapter in the high byte; 0 until detected.

#include <cstdint>

namespace chart {

class Engine;
class FunctionTable;

using AdapterFlags = std::uint16_t;

namespace adapter_bits {
// The display (low byte).
inline constexpr AdapterFlags kMonoDisplay = 0x0001;
// A CGA-type colour display: also an EGA driving a CGA display, or an
// enhanced display in its CGA-compatible setting.
inline constexpr AdapterFlags kCgaDisplay = 0x0002;
inline constexpr AdapterFlags kEnhancedDisplay = 0x0004;  // on an EGA
inline constexpr AdapterFlags kVgaDisplay = 0x0008;       // VGA analog colour
// The adapter (high byte).
inline constexpr AdapterFlags kMdaAdapter = 0x0100;
inline constexpr AdapterFlags kCgaAdapter = 0x0200;
inline constexpr AdapterFlags kEgaAdapter = 0x0400;
inline constexpr AdapterFlags kVgaAdapter = 0x0800;
inline constexpr AdapterFlags kHerculesAdapter = 0x1000;
}  // namespace adapter_bits

// The values that detection and SET_ADAPT produce.
namespace adapter_kinds {
inline constexpr AdapterFlags kMda = 0x0101;
inline constexpr AdapterFlags kHercules = 0x1001;
inline constexpr AdapterFlags kCga = 0x0202;
inline constexpr AdapterFlags kEgaCgaDisplay = 0x0402;
inline constexpr AdapterFlags kEgaEnhanced = 0x0404;
inline constexpr AdapterFlags kEgaMono = 0x0401;
inline constexpr AdapterFlags kEgaMonoHercules = 0x1401;
inline constexpr AdapterFlags kVgaMono = 0x0801;
inline constexpr AdapterFlags kVgaColour = 0x0808;
}  // namespace adapter_kinds

// Detects the adapter through the video BIOS, the equipment list and the
// monochrome status port; stores the result in the engine and returns it.
AdapterFlags detect_adapter(Engine& engine);

// 1 when bit 7 of port 3BAh (vertical retrace on a Hercules card) changes
// within 32768 reads; 0 when it stays (a plain MDA).
int probe_hercules(Engine& engine);

// DISP_TYPE's and ADAPT_TYPE's codes: the first display bit set (0 mono,
// 1 CGA, 3 enhanced, 4 VGA) and the first adapter bit set (0 MDA, 1 CGA,
// 3 EGA, 4 VGA, 9 Hercules); 0 when none is.
int display_type_code(AdapterFlags flags);
int adapter_type_code(AdapterFlags flags);

// SET_ADAPT, DISP_TYPE, ADAPT_TYPE.
void register_adapter_functions(FunctionTable& table);

}  // namespace chart
