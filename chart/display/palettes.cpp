/*
 * Keeps the palette tables, the colour-map rows and the video BIOS registers in step. PAL_ENTRY
 * changes one of three tables in the DisplayState and SET_CGAPAL stores two values in the
 * ChartState. apply_palette later carries both to the hardware, choosing by the driver's screen
 * mode, so that mode must be loaded first. In CGA modes 4 and 6 it rewrites the engine's
 * colour-map row, while in the EGA and VGA modes it programs the sixteen palette registers.
 */
#include "chart/display/palettes.h"

#include "chart/engine.h"

namespace chart {
namespace {

using namespace adapter_bits;

bool numeric(Engine& engine, int n) { return (host_param_info(engine, n) & kTypeNumeric) != 0; }

// INT 10h AH=0Bh: BH 0 sets the background, BH 1 selects the palette.
void cga_colour_register(Engine& engine, std::uint8_t which, std::uint8_t value) {
  InterruptRegs regs;
  regs.ax = 0x0B00;
  regs.bx = static_cast<std::uint16_t>((which << 8) | value);
  call_interrupt(engine, 0x10, regs, regs);
}

// The colour-map row that belongs to a mode; the active row whenever the
// mode's tables are loaded.
ColourMapRow& row_of_mode(Engine& engine, std::uint16_t mode) {
  // A mode without a table row falls back to row 0 of kModeRows.
  const std::optional<int> index = mode_index_of(mode);
  return engine.display.colour_rows[kModeRows[static_cast<std::size_t>(index.value_or(0))].colour_row];
}

// PAL_ENTRY(index 0..15, [value]): reads or sets one entry of the palette
// table of the display, then applies the palette.
void pal_entry(Engine& engine) {
  DisplayState& display = engine.display;
  const AdapterFlags flags = display.adapter_flags;
  const ChartState* state = ensure_chart_state(engine);
  std::array<std::uint8_t, 16>* table = nullptr;
  int largest = 0;
  bool set_at_once = false;
  // The order of these tests matters: an enhanced or VGA display takes the register table even in
  // a two-colour class, and a CGA display reaches the four-colour table only when the class is not
  // the two-colour one.
  if (flags & (kEnhancedDisplay | kVgaDisplay)) {
    table = &display.palettes.ega;
    largest = 63;
    set_at_once = state && state->graphics_active != 0;
  } else if ((flags & (kCgaDisplay | kHerculesAdapter)) && state &&
             state->mode_class == mode_class::kTwoColourHigh) {
    table = &display.palettes.two_colour;
    largest = 1;
  } else if (flags & kCgaDisplay) {
    table = &display.palettes.four_colour;
    largest = 4;
  } else {
    report_error(engine, errors::kPaletteFixed);
    host_return_int(engine, -1);
    return;
  }
  const std::int16_t index = host_param_int(engine, 1);
  if (numeric(engine, 1) && index >= 0 && index <= 15) {
    std::uint8_t& entry = (*table)[static_cast<std::size_t>(index)];
    const std::int16_t value = host_param_int(engine, 2);
    // A missing or out-of-range value leaves the entry alone, so the call becomes a read and
    // returns what is stored.
    if (numeric(engine, 2) && value >= 0 && value <= largest) {
      entry = static_cast<std::uint8_t>(value);
      if (set_at_once) set_palette_entry(engine, static_cast<std::uint8_t>(index), entry);
    }
    host_return_int(engine, entry);
  }
  apply_palette(engine);
}

// SET_CGAPAL(background, palette): taken at the next palette application.
void set_cgapal(Engine& engine) {
  ChartState* state = ensure_chart_state(engine);
  if (!state) return;  // (15, 2) has been reported
  // An argument that is not numeric counts as 0, which apply_palette does program; only
  // kColourNotGiven makes it leave a register untouched.
  state->cga_background = numeric(engine, 1) ? host_param_int(engine, 1) : 0;
  state->cga_palette = numeric(engine, 2) ? host_param_int(engine, 2) : 0;
}

}  // namespace

void set_palette_entry(Engine& engine, std::uint8_t index, std::uint8_t value) {
  InterruptRegs regs;
  regs.ax = 0x1000;
  // BH carries the six-bit value and BL the register: index 6 with value 14h gives BX = 1406h.
  regs.bx = static_cast<std::uint16_t>(((value & 0x3F) << 8) | index);
  call_interrupt(engine, 0x10, regs, regs);
}

void apply_palette(Engine& engine) {
  DisplayState& display = engine.display;
  DriverState& driver = display.driver;
  if (display.adapter_flags & kMonoDisplay) return;
  const ChartState* state = engine.model.state;
  // Without a chart state the foreground and both CGA settings are taken as 0.
  const std::int16_t foreground = state ? state->palette_foreground : 0;
  const PaletteTables& palettes = display.palettes;
  switch (driver.screen_mode) {
    case bios_mode::kCga320: {
      driver.default_colour = static_cast<std::uint16_t>(foreground);
      const std::int16_t background = state ? state->cga_background : 0;
      const std::int16_t palette = state ? state->cga_palette : 0;
      if (background != kColourNotGiven) {
        cga_colour_register(engine, 0, static_cast<std::uint8_t>(background & 0x0F));
      }
      if (palette != kColourNotGiven) {
        // -1 has to be replaced before the mask, because -1 & 1 would select palette 1; other
        // values keep their lowest bit, so 2 selects palette 0.
        cga_colour_register(engine, 1, static_cast<std::uint8_t>((palette == -1 ? 0 : palette) & 1));
      }
      ColourMapRow& row = row_of_mode(engine, driver.screen_mode);
      for (std::size_t i = 0; i < row.size(); ++i) row[i] = palettes.four_colour[i] & 3;
      break;
    }
    case bios_mode::kCga640: {
      ColourMapRow& row = row_of_mode(engine, driver.screen_mode);
      // Only the lowest bit counts here, so the table's 3Fh becomes 1. The row rewritten is number
      // 1, which all the two-colour modes in kModeRows share.
      for (std::size_t i = 0; i < row.size(); ++i) row[i] = palettes.two_colour[i] & 1;
      driver.default_colour = static_cast<std::uint16_t>(foreground);
      break;
    }
    case bios_mode::kEgaMono:
    case bios_mode::kVgaMono:
      // The same table is used unmasked here, since these modes take full register values such as
      // 3Fh.
      for (std::uint8_t i = 0; i < 16; ++i) set_palette_entry(engine, i, palettes.two_colour[i]);
      driver.default_colour = static_cast<std::uint16_t>(foreground);
      break;
    case bios_mode::kEga320:
    case bios_mode::kEga640x200:
    case bios_mode::kEga640x350:
    case bios_mode::kVga640x480:
      for (std::uint8_t i = 0; i < 16; ++i) set_palette_entry(engine, i, palettes.ega[i]);
      driver.default_colour = static_cast<std::uint16_t>(foreground);
      break;
    default: break;
  }
}

void register_palette_functions(FunctionTable& table) {
  table.add("PAL_ENTRY", pal_entry);
  table.add("SET_CGAPAL", set_cgapal);
}

}  // namespace chart
