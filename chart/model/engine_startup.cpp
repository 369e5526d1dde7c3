/*
 * Brings the engine up in an order that matters: state record, data buffers, adapter detection,
 * then the choice of a graphics mode. VEKT_INIT leaves the chosen mode class in the state record
 * and graphics_on later switches to it, so VEKT_INIT belongs before GRAPH_ON. The graphics_active
 * field of the same record links the screen calls: graphics_on sets it, TEXTMODE clears it and
 * GRAPH_ACT returns it.
 */
#include "chart/model/engine_startup.h"

#include "chart/engine.h"
#include "pc/bios/bios_data_area.h"

namespace chart {
namespace {

bool is_numeric(Engine& engine, int n) {
  return (host_param_info(engine, n) & kTypeNumeric) != 0;
}

// Bits 4-5 of the BIOS equipment word: the video mode the BIOS starts in,
// which is what detection and mode 7 look at.
void set_equipment_video(Engine& engine, std::uint16_t bits) {
  const FarPtr equipment = FarPtr::real(pc::bda::kSegment, pc::bda::kEquipment);
  const std::uint16_t word = peek_word(engine, equipment);
  // Just the video bits are replaced; the other bits of the word describe other equipment and must
  // survive.
  poke_word(engine, equipment,
            static_cast<std::uint16_t>((word & ~pc::bda::kEquipmentVideoMask) | bits));
}

// VEKT_INIT(buffer_bytes, [pool_bytes], [dual]).
void vekt_init(Engine& engine) {
  // Taken before ensure_chart_state, because afterwards the first call could no longer be told
  // from a repeated one.
  const bool new_state = engine.model.state == nullptr;
  ChartState* state = ensure_chart_state(engine);
  if (!state) {  // (15, 2) has been reported: nothing to work on
    host_return_int(engine, -3);
    return;
  }
  // These defaults are set for a new state record; a repeated VEKT_INIT keeps the world window and
  // fill colours in use.
  if (new_state) {
    engine.world_window.width = kStartWorldExtent;
    engine.world_window.height = kStartWorldExtent;
    FillColours& fill = engine.display.fill;
    fill.solid = kColourNotGiven;
    fill.pattern_foreground = kColourNotGiven;
  }

  std::uint16_t buffer_bytes = 0;
  std::uint16_t pool_bytes = kDefaultPoolBytes;
  if (is_numeric(engine, 2)) {
    // Sizes are read as integers; a size above 32767 wraps back to itself.
    buffer_bytes = static_cast<std::uint16_t>(host_param_int(engine, 1));
    // A size of 40000 reads as -25536 in 16 signed bits, and the cast to unsigned makes it 40000
    // again.
    pool_bytes = static_cast<std::uint16_t>(host_param_int(engine, 2));
  } else if (is_numeric(engine, 1)) {
    buffer_bytes = static_cast<std::uint16_t>(host_param_int(engine, 1));
  } else {
    report_error(engine, errors::kVektInitArguments);
    host_return_int(engine, -1);
    return;
  }

  const OpenBuffers opened = open_data_buffers(engine, buffer_bytes, pool_bytes);
  if (opened != OpenBuffers::opened) {
    // The enumerator's own value is the failure code that the caller receives.
    host_return_int(engine, static_cast<std::int32_t>(opened));
    return;
  }

  engine.display.driver.window_mark = 0;
  // Cleared after the buffers have opened, so the early returns above leave the last error code
  // readable.
  engine.errors.last_code = 0;

  const bool dual = is_numeric(engine, 3) && host_param_int(engine, 3) == 1;
  // Must come before detect_adapter, which looks at these bits.
  if (dual) set_equipment_video(engine, pc::bda::kEquipmentColour80);

  const StartMode start = choose_start_mode(detect_adapter(engine));
  // Stored before the text-mode return as well, so graphics_on finds the class of this start-up
  // and not an earlier one.
  state->mode_class = start.mode_class;
  if (start.mode_class == mode_class::kText) {
    host_return_int(engine, 0);
    return;
  }
  if (dual) {
    // Graphics on the colour screen now, then the monochrome one to text.
    set_mode_class(engine, start.mode_class);
    // The BIOS looks at these bits for mode 7, so they have to say monochrome before the interrupt
    // is called.
    set_equipment_video(engine, pc::bda::kEquipmentMono80);
    InterruptRegs regs;
    // AH = 0 is the BIOS call that sets a video mode, and AL = 7 is the monochrome text mode.
    regs.ax = 0x0007;
    call_interrupt(engine, 0x10, regs, regs);
  } else {
    prepare_mode_tables(engine, start.bios_mode);
  }
  host_return_int(engine, start.bios_mode);
}

void vekt_close(Engine& engine) {
  close_data_buffers(engine);
}

void textmode(Engine& engine) {
  set_mode_class(engine, mode_class::kText);
  // Without this, the next graphics_on would take graphics for active and return before switching.
  if (ChartState* state = ensure_chart_state(engine)) state->graphics_active = 0;
}

void graph_on(Engine& engine) {
  graphics_on(engine);
}

void graph_act(Engine& engine) {
  if (const ChartState* state = ensure_chart_state(engine)) {
    // The value is the active mode class, not a plain yes or no; 0 means that graphics is off.
    host_return_int(engine, state->graphics_active);
  }
}

void max_x(Engine& engine) {
  host_return_int(engine, engine.display.driver.max_x);
}
void max_y(Engine& engine) {
  host_return_int(engine, engine.display.driver.max_y);
}
void cur_mode(Engine& engine) {
  host_return_int(engine, engine.display.driver.screen_mode);
}

}  // namespace

// The first matching flag wins, so the order of the tests is the priority. With both the EGA and
// the VGA flag set the result is the EGA mode, and the monochrome display flag gives text whatever
// else is set. No known flag also gives text.
StartMode choose_start_mode(std::uint16_t adapter_flags) {
  using namespace adapter_bits;
  if (adapter_flags & kMdaAdapter) return {mode_class::kText, 0};
  if (adapter_flags & kCgaDisplay) return {mode_class::kTwoColourHigh, bios_mode::kCga640};
  if (adapter_flags & kEgaAdapter) return {mode_class::kEga, bios_mode::kEga640x350};
  if (adapter_flags & kVgaAdapter) return {mode_class::kVga, bios_mode::kVga640x480};
  if (adapter_flags & kHerculesAdapter) return {mode_class::kTwoColourHigh, bios_mode::kHercules};
  return {mode_class::kText, 0};
}

void graphics_on(Engine& engine) {
  ChartState* state = ensure_chart_state(engine);
  if (!state || state->graphics_active != 0) return;
  // A result of 0 means the switch was refused; returning here leaves graphics_active at 0, so a
  // later call tries again.
  if (set_mode_class(engine, state->mode_class) == 0) return;
  apply_palette(engine);
  // Keeps the class itself for GRAPH_ACT to report. A text class is 0, so graphics then still
  // counts as off.
  state->graphics_active = state->mode_class;
}

void register_startup_functions(FunctionTable& table) {
  table.add("VEKT_INIT", vekt_init);
  table.add("VEKT_CLOSE", vekt_close);
  table.add("TEXTMODE", textmode);
  table.add("GRAPH_ON", graph_on);
  table.add("GRAPH_ACT", graph_act);
  table.add("MAX_X", max_x);
  table.add("MAX_Y", max_y);
  table.add("CUR_MODE", cur_mode);
}

}  // namespace chart
