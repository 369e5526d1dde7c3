/*
 * Programs the graphics controller for drawing and puts it back afterwards. PlanarWriteBracket
 * ties the two steps to a scope, and the planar_bracket_open flag in the engine's display state
 * lets just the outermost bracket act.
 */
#include "chart/display/planar_write_bracket.h"

#include "chart/engine.h"

namespace chart {
namespace {

constexpr std::uint16_t kSequencerIndex = 0x3C4;
constexpr std::uint16_t kSequencerData = 0x3C5;
constexpr std::uint16_t kGraphicsIndex = 0x3CE;
constexpr std::uint16_t kGraphicsData = 0x3CF;
constexpr std::uint8_t kMapMask = 2;
constexpr std::uint8_t kDataRotate = 3;
constexpr std::uint8_t kMode = 5;
constexpr std::uint8_t kBitMask = 8;

void graphics_register(pc::Machine& machine, std::uint8_t index, std::uint8_t value) {
  machine.out8(kGraphicsIndex, index);
  machine.out8(kGraphicsData, value);
}

}  // namespace

void gc_write_mode2(Engine& engine) {
  pc::Machine& machine = engine.machine();
  // Interrupts go off first, so that no handler can move the index register between an index write
  // and its data write.
  machine.cli();
  graphics_register(machine, kDataRotate, 0x00);
  graphics_register(machine, kMode, 0x02);
  graphics_register(machine, kBitMask, 0xFF);
}

void gc_write_mode0(Engine& engine) {
  pc::Machine& machine = engine.machine();
  machine.out8(kSequencerIndex, kMapMask);
  machine.out8(kSequencerData, 0xFF);
  graphics_register(machine, kDataRotate, 0x00);
  graphics_register(machine, kMode, 0x00);
  graphics_register(machine, kBitMask, 0xFF);
  machine.sti();
}

PlanarWriteBracket::PlanarWriteBracket(Engine& engine)
    : engine_(engine),
      active_(planar_mode(engine.display.driver) && !engine.display.planar_bracket_open) {
  // An inner bracket must stay inactive: its end would enable interrupts and set write mode 0
  // while the outer operation is still drawing.
  if (!active_) return;
  gc_write_mode2(engine_);
  engine_.display.planar_bracket_open = true;
}

PlanarWriteBracket::~PlanarWriteBracket() {
  if (!active_) return;
  engine_.display.planar_bracket_open = false;
  gc_write_mode0(engine_);
}

}  // namespace chart
