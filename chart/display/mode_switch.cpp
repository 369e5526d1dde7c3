/*
 * Turns a mode class request into a BIOS or driver mode, switches the adapter to it and keeps
 * DriverState in step. set_mode_class runs first_request while no class is known, lets decide
 * settle class and mode from the adapter flags, and only then switches the hardware. GRAPHMODE
 * takes a separate path: it loads tables and stores a class in the chart state, leaving the screen
 * as it is. driver.screen_mode must name the mode that is on, since set_mode_class compares it
 * with the wanted one before switching.
 */
#include "chart/display/mode_switch.h"

#include <array>

#include "chart/engine.h"
#include "pc/bios/bios_data_area.h"

namespace chart {
namespace {

using namespace adapter_bits;

constexpr std::uint16_t kHerculesConfigPort = 0x3BF;
constexpr std::uint16_t kHerculesModePort = 0x3B8;
constexpr std::uint16_t kHerculesCrtcIndex = 0x3B4;
constexpr std::uint16_t kHerculesCrtcData = 0x3B5;
constexpr std::uint8_t kConfigGraphicsBothPages = 0x03;
constexpr std::uint8_t kModeGraphicsDisplayOff = 0x03;
constexpr std::uint8_t kModeGraphicsDisplayOn = 0x0B;
constexpr std::array<std::uint8_t, 12> kHerculesGraphicsCrtc{0x35, 0x2D, 0x2E, 0x07, 0x5B, 0x02,
                                                             0x57, 0x57, 0x02, 0x03, 0x00, 0x00};
constexpr std::uint16_t kHerculesWords = 0x4000;

// What a request becomes: the class and BIOS mode to switch to (mode 0: the
// class's own), or a refusal.
struct ModeDecision {
  bool refused = false;
  std::int16_t mode_class = 0;
  // In the driver's numbering: 8 and 9 stand for 640x400 and Hercules graphics, and set_mode_class
  // translates or diverts them before the BIOS is given a number.
  std::uint16_t mode = 0;
};

// The class of an explicit BIOS mode request, or nothing for a mode the
// tables do not describe on this kind of adapter: 0Ah..0Ch and above 12h, and
// the Hercules card's mode 9 (explicit requests on a Hercules card never get
// here).
std::optional<std::int16_t> class_of_explicit_mode(std::uint8_t mode) {
  // Tested on its own because class_of_bios_mode counts 8 among the text modes.
  if (mode == bios_mode::k640x400) return mode_class::k640x400;
  if (mode <= bios_mode::kMonoText) return class_of_bios_mode(mode);
  if (mode >= bios_mode::kEga320 && mode <= bios_mode::kVga640x480) return class_of_bios_mode(mode);
  return std::nullopt;
}

// The first request: detect the adapter, note the BIOS mode that is on and
// take its class as the one last set.
void first_request(Engine& engine) {
  DisplayState& display = engine.display;
  DriverState& driver = display.driver;
  if (display.adapter_flags == 0) detect_adapter(engine);
  // An EGA or VGA beside a Hercules card: the engine draws on the EGA or VGA.
  if ((display.adapter_flags & kHerculesAdapter) &&
      (display.adapter_flags & (kEgaAdapter | kVgaAdapter))) {
    display.adapter_flags = static_cast<AdapterFlags>(display.adapter_flags & ~kHerculesAdapter);
  }
  // The sign flips on each run, so this function must run once; the class stored at the end, 0 to
  // 5, replaces kNoneYet and keeps set_mode_class from calling it again.
  driver.window_mark = static_cast<std::int16_t>(-driver.window_mark);
  InterruptRegs regs;
  // Function 0Fh returns the columns in AH and the mode in AL: AX = 5003h means 80 columns, mode
  // 3.
  regs.ax = 0x0F00;
  call_interrupt(engine, 0x10, regs, regs);
  driver.text_columns = static_cast<std::uint16_t>(regs.ax >> 8);
  driver.screen_mode = static_cast<std::uint8_t>(regs.ax);
  driver.viewport_origin = {};
  engine.world_window.xdir = 0;
  engine.world_window.ydir = 0;
  driver.current_class = class_of_bios_mode(driver.screen_mode);
}

[[noreturn]] void no_graphics_on_mda(Engine& engine) {
  print_message(engine, kNoGraphicsMessage);
  host_exit(engine, 1);
}

ModeDecision decide(Engine& engine, std::int16_t requested) {
  const DisplayState& display = engine.display;
  const AdapterFlags flags = display.adapter_flags;
  const bool mono = (flags & kMonoDisplay) != 0;
  // Only the class is remembered, not the mode: after an explicit 0Dh on an EGA the stored class
  // is 3, so a request without a class then leads to 10h, or 0Fh on a monochrome display.
  const std::int16_t m = requested == mode_class::kNotGiven ? display.driver.current_class : requested;
  const bool is_explicit = mode_class::is_explicit(m);
  ModeDecision decision;
  decision.mode_class = m;

  // The order of these tests matters. A plain class on a CGA is capped first, so 3, 4 or 8 becomes
  // 1. A Hercules card then turns whatever is not class 0, explicit requests included, into class
  // 2. Text on a Hercules card without the MDA flag passes the branches unchanged.
  if ((flags & kCgaAdapter) && !is_explicit) {
    if (m > mode_class::kTwoColourHigh) decision.mode_class = mode_class::kCga4Colour;
  } else if ((flags & kHerculesAdapter) && m != mode_class::kText) {
    decision.mode_class = mode_class::kTwoColourHigh;
  } else if (flags & kMdaAdapter) {
    no_graphics_on_mda(engine);
  } else if (is_explicit) {
    const auto mode = static_cast<std::uint8_t>(m);
    const std::optional<std::int16_t> cls = class_of_explicit_mode(mode);
    if (!cls) return {.refused = true};
    decision.mode_class = *cls;
    decision.mode = mode;
  } else if (m == mode_class::kVga && !(flags & kVgaAdapter)) {
    decision.mode_class = mode_class::kEga;
  } else if (m == mode_class::kStartModeAbove12h || m == mode_class::k640x400) {
    // No layout belongs to a plain class 5, and 640x400 is reached only as
    // the explicit BIOS mode 8.
    return {.refused = true};
  }

  switch (decision.mode_class) {
    case mode_class::kText: decision.mode = mono ? bios_mode::kMonoText : bios_mode::kText80; break;
    case mode_class::kCga4Colour: decision.mode = bios_mode::kCga320; break;
    case mode_class::kTwoColourHigh:
      decision.mode = (flags & kHerculesAdapter) ? bios_mode::kHercules : bios_mode::kCga640;
      break;
    case mode_class::kEga:
    case mode_class::kVga:
      // A mode still 0 means a plain class; an explicit one such as 0Dh is kept, even on a
      // monochrome display. The decrement turns 10h into 0Fh and 12h into 11h.
      if (decision.mode == 0) {
        decision.mode = decision.mode_class == mode_class::kEga ? bios_mode::kEga640x350
                                                                : bios_mode::kVga640x480;
        if (mono) --decision.mode;
      }
      break;
    case mode_class::k640x400: break;  // stays 8
    default: return {.refused = true};
  }
  return decision;
}

void bios_set_mode(Engine& engine, std::uint8_t mode) {
  InterruptRegs regs;
  regs.ax = mode;
  call_interrupt(engine, 0x10, regs, regs);
}

void graphmode(Engine& engine) {
  DriverState& driver = engine.display.driver;
  if (!(host_param_info(engine, 1) & kTypeNumeric) || driver.layout != layout::kNone) {
    host_return_int(engine, -1);
    return;
  }
  const std::optional<GraphModeChoice> choice =
      choose_graph_mode(engine.display.adapter_flags, host_param_int(engine, 1));
  if (!choice) {
    report_error(engine, errors::kGraphModeUnavailable);
    host_return_int(engine, -1);
    return;
  }
  ChartState* state = ensure_chart_state(engine);
  if (!state) {  // (15, 2) has been reported
    host_return_int(engine, -1);
    return;
  }
  // The result can be ignored: each mode choose_graph_mode gives has a row in the tables.
  prepare_mode_tables(engine, choice->bios_mode);
  state->mode_class = choice->mode_class;
  host_return_int(engine, choice->bios_mode);
}

// This system has no output device drivers: the call changes nothing.
void set_device(Engine&) {}

}  // namespace

int set_mode_class(Engine& engine, std::int16_t requested) {
  DriverState& driver = engine.display.driver;
  if (driver.current_class == mode_class::kNoneYet) first_request(engine);
  const ModeDecision decision = decide(engine, requested);
  if (decision.refused) {
    report_error(engine, errors::kModeClassTooHigh);
    return 0;
  }
  driver.bytes_per_line = 80;
  driver.clip_left = 0;
  driver.clip_top = 0;
  if (decision.mode_class == mode_class::kText) {
    // CGA 320x200 goes back to text through 640x200.
    if (driver.current_class == mode_class::kCga4Colour) bios_set_mode(engine, bios_mode::kCga640);
    driver.screen_segment = 0xB800;
    driver.layout = layout::kNone;
  }
  // Must follow the text branch, which needs the old class to see that 320x200 is being left.
  driver.current_class = decision.mode_class;
  // When the mode is already on, neither the hardware nor the default colour is touched. The
  // detour through 640x200 does not update screen_mode, so going from mode 4 to text still counts
  // as a change here.
  if (decision.mode != driver.screen_mode) {
    if (decision.mode == bios_mode::kHercules) {
      // hercules_graphics clears whatever segment the driver names, so B000h must be in place
      // before the call.
      driver.screen_segment = 0xB000;
      hercules_graphics(engine);
    } else {
      bios_set_mode(engine, decision.mode == bios_mode::k640x400
                                ? bios_mode::kBios640x400
                                : static_cast<std::uint8_t>(decision.mode));
    }
    driver.default_colour = 7;
  }
  driver.screen_mode = decision.mode;
  // Text has no row in the tables, so its layout stays kNone and the raster driver writes nothing.
  if (decision.mode_class > mode_class::kText) load_mode_tables(engine, decision.mode);
  return 1;
}

void hercules_graphics(Engine& engine) {
  pc::Machine& machine = engine.machine();
  machine.out8(kHerculesConfigPort, kConfigGraphicsBothPages);
  // The picture stays off while the CRTC is reprogrammed and old memory contents are cleared; the
  // last mode write differs only in bit 08h, which turns it on.
  machine.out8(kHerculesModePort, kModeGraphicsDisplayOff);
  for (std::size_t i = 0; i < kHerculesGraphicsCrtc.size(); ++i) {
    machine.out8(kHerculesCrtcIndex, static_cast<std::uint8_t>(i));
    machine.out8(kHerculesCrtcData, kHerculesGraphicsCrtc[i]);
  }
  const std::uint16_t segment = engine.display.driver.screen_segment;
  for (std::uint32_t word = 0; word < kHerculesWords; ++word) {
    machine.write16(segment, static_cast<std::uint16_t>(2 * word), 0x0000);
  }
  machine.out8(kHerculesModePort, kModeGraphicsDisplayOn);
  // The card was switched through its ports, not by the BIOS, so the BIOS data area is filled in
  // here; it gets 6 while the driver itself uses 9.
  poke_byte(engine, pc::bda::kSegment, pc::bda::kVideoMode, bios_mode::kCga640);
}

void print_message(Engine& engine, const char* text) {
  for (const char* p = text; *p != '\0'; ++p) {
    int21_call(engine, 0x02, static_cast<std::uint8_t>(*p));
  }
}

bool prepare_mode_tables(Engine& engine, std::uint16_t mode) {
  DriverState& driver = engine.display.driver;
  // load_mode_tables overwrites the mode, so it must be read first. With text mode 3 on and 10h
  // prepared, screen_mode goes back to 3, and set_mode_class later sees 10h as a change and
  // switches.
  const std::uint16_t mode_on = driver.screen_mode;
  if (!load_mode_tables(engine, mode)) return false;
  driver.screen_mode = mode_on;
  driver.screen_segment = 0xB800;
  driver.layout = layout::kNone;
  return true;
}

std::optional<GraphModeChoice> choose_graph_mode(AdapterFlags flags, std::int16_t n) {
  const bool cga_display = (flags & kCgaDisplay) != 0;
  const bool analog_or_enhanced = (flags & (kEnhancedDisplay | kVgaDisplay)) != 0;
  switch (n) {
    case 1:
      // The display is tested, not the adapter, so an EGA with a CGA display gets the CGA mode.
      // The other displays need the explicit form, 800Dh, because plain class 3 would give 10h.
      if (cga_display) return GraphModeChoice{mode_class::kCga4Colour, bios_mode::kCga320};
      if (analog_or_enhanced)
        return GraphModeChoice{mode_class::explicit_mode(bios_mode::kEga320), bios_mode::kEga320};
      break;
    case 2:
      if (cga_display) return GraphModeChoice{mode_class::kTwoColourHigh, bios_mode::kCga640};
      if (analog_or_enhanced)
        return GraphModeChoice{mode_class::explicit_mode(bios_mode::kEga640x200),
                               bios_mode::kEga640x200};
      break;
    case 3:
      if (flags & (kEgaAdapter | kVgaAdapter))
        return GraphModeChoice{mode_class::kEga, bios_mode::kEga640x350};
      break;
    case 4:
      if (flags & kVgaAdapter) return GraphModeChoice{mode_class::kVga, bios_mode::kVga640x480};
      break;
    case 5:
      // A plain class 8: a CGA takes it as class 1, a Hercules card as class
      // 2, an EGA or VGA refuses it when the switch comes.
      return GraphModeChoice{8, bios_mode::k640x400};
    case 9:
      // An EGA or VGA gets its monochrome mode in explicit form, 800Fh or 8011h, since plain class
      // 3 or 4 picks those modes only on a monochrome display.
      if (flags & kCgaAdapter) return GraphModeChoice{mode_class::kTwoColourHigh, bios_mode::kCga640};
      if (flags & kEgaAdapter)
        return GraphModeChoice{mode_class::explicit_mode(bios_mode::kEgaMono), bios_mode::kEgaMono};
      if (flags & kVgaAdapter)
        return GraphModeChoice{mode_class::explicit_mode(bios_mode::kVgaMono), bios_mode::kVgaMono};
      break;
    default: break;
  }
  return std::nullopt;
}

void register_mode_functions(FunctionTable& table) {
  table.add("GRAPHMODE", graphmode);
  table.add("SET_DEVICE", set_device);
}

}  // namespace chart
