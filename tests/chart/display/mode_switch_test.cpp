/*
 * Tests how a requested mode class becomes a mode on each adapter, and how GRAPHMODE chooses a
 * class ahead of the switch. set_mode_class resolves the request, programs the card and loads the
 * driver's tables; the tests then compare the driver state, the mode byte in the BIOS data area
 * and the recorded interrupts. GRAPHMODE only stores a class in the chart state and prepares the
 * tables, so a later set_mode_class with the stored class does the switching. Refused requests
 * must leave the mode in use untouched.
 */
#include "chart/display/mode_switch.h"

#include "tests/chart/display/display_fixture.h"

namespace chart {
namespace {

using testing::num;
using testing::Rig;
using testing::str;
using Call = pc::Machine::InterruptCall;

// Interrupt 10h with AH = 0 is the BIOS call that sets a video mode; the mode number is in AL.
bool any_mode_set(const std::vector<Call>& calls) {
  for (const Call& call : calls) {
    if (call.number == 0x10 && (call.ax >> 8) == 0) return true;
  }
  return false;
}

// A request and the state it must lead to. The driver's mode and the BIOS byte are separate fields
// because they can differ: Hercules graphics is mode 0x09 to the driver while the BIOS data area
// says 0x06.
struct SwitchCase {
  pc::MachineConfig config;
  std::int16_t requested;
  std::int16_t current_class;
  std::uint16_t screen_mode;  // the driver's mode
  std::uint8_t bios_mode;     // what the BIOS data area says afterwards
  std::uint16_t layout;
};

TEST(ModeSwitch, EachAdapterSwitchesARequestByItsRules) {
  using pc::Adapter;
  const SwitchCase cases[] = {
      {{.adapter = Adapter::vga}, 4, 4, 0x12, 0x12, 0x0204},
      {{.adapter = Adapter::vga}, 3, 3, 0x10, 0x10, 0x0204},
      {{.adapter = Adapter::vga}, 2, 2, 0x06, 0x06, 0x0002},
      {{.adapter = Adapter::vga}, 1, 1, 0x04, 0x04, 0x0100},
      {{.adapter = Adapter::vga}, 0, 0, 0x03, 0x03, 0x0000},
      {{.adapter = Adapter::vga}, mode_class::explicit_mode(0x0D), 3, 0x0D, 0x0D, 0x0204},
      {{.adapter = Adapter::vga}, mode_class::explicit_mode(0x11), 4, 0x11, 0x11, 0x0004},
      {{.adapter = Adapter::vga_mono}, 4, 4, 0x11, 0x11, 0x0004},
      {{.adapter = Adapter::vga_mono}, 0, 0, 0x07, 0x07, 0x0000},
      {{.adapter = Adapter::ega}, 4, 3, 0x10, 0x10, 0x0204},  // no VGA: class 3
      {{.adapter = Adapter::ega}, mode_class::explicit_mode(0x0E), 3, 0x0E, 0x0E, 0x0204},
      {{.adapter = Adapter::ega_mono}, 3, 3, 0x0F, 0x0F, 0x0004},
      // An EGA on a monochrome display beside a Hercules card draws on the EGA.
      {{.adapter = Adapter::ega_mono_hercules}, 3, 3, 0x0F, 0x0F, 0x0004},
      {{.adapter = Adapter::cga}, 4, 1, 0x04, 0x04, 0x0100},  // larger plain classes: 1
      {{.adapter = Adapter::cga}, 8, 1, 0x04, 0x04, 0x0100},
      {{.adapter = Adapter::cga}, 2, 2, 0x06, 0x06, 0x0002},
      {{.adapter = Adapter::cga}, mode_class::explicit_mode(0x08), 6, 0x08, 0x40, 0x0006},
      {{.adapter = Adapter::hercules}, 4, 2, 0x09, 0x06, 0x0006},
      {{.adapter = Adapter::hercules}, mode_class::explicit_mode(0x12), 2, 0x09, 0x06, 0x0006},
      {{.adapter = Adapter::hercules}, 0, 0, 0x07, 0x07, 0x0000},
      {{.adapter = Adapter::hercules}, mode_class::kNotGiven, 0, 0x07, 0x07, 0x0000},
  };
  for (const SwitchCase& c : cases) {
    // Each row gets a new machine, because the outcome of a switch also depends on the mode
    // already on.
    Rig rig(c.config);
    const std::string name = std::string(pc::adapter_name(c.config.adapter)) + " class " +
                             std::to_string(static_cast<std::uint16_t>(c.requested));
    ASSERT_EQ(set_mode_class(rig.engine, c.requested), 1) << name;
    const DriverState& d = rig.engine.display.driver;
    EXPECT_EQ(d.current_class, c.current_class) << name;
    EXPECT_EQ(d.screen_mode, c.screen_mode) << name;
    EXPECT_EQ(rig.bios_mode(), c.bios_mode) << name;
    EXPECT_EQ(d.layout, c.layout) << name;
    EXPECT_EQ(rig.engine.errors.last_code, 0) << name;
  }
}

TEST(ModeSwitch, TheFirstRequestNotesTheModeOnAndClearsHerculesBesideAnEga) {
  Rig rig({.adapter = pc::Adapter::ega_mono_hercules});
  // With no class given, the class comes from the mode the BIOS data area reports, and text mode 7
  // belongs to class 0.
  ASSERT_EQ(set_mode_class(rig.engine, mode_class::kNotGiven), 1);
  const DriverState& d = rig.engine.display.driver;
  EXPECT_EQ(rig.engine.display.adapter_flags, 0x0401);
  EXPECT_EQ(d.current_class, 0) << "the class of the BIOS mode found (7)";
  EXPECT_EQ(d.screen_mode, 7);
  EXPECT_EQ(d.text_columns, 80);
  ASSERT_EQ(set_mode_class(rig.engine, 3), 1);
  {
    PlanarWriteBracket bracket(rig.engine);
    // (639, 349) is the last pixel of the 640x350 screen, so both extents and the row addressing
    // must be right for it to appear.
    EXPECT_EQ(put_pixel(rig.engine, 639, 349, 1), 1);
  }
  const pc::Image image = pc::render_screen(rig.machine);
  ASSERT_EQ(image.height, 350) << "the EGA shows the drawing";
  EXPECT_TRUE(testing::lit(image, 639, 349));
  EXPECT_FALSE(testing::lit(image, 638, 349));
}

TEST(ModeSwitch, AHerculesSwitchProgramsTheCardAndClearsItsMemory) {
  Rig rig({.adapter = pc::Adapter::hercules});
  // Marks the last byte of the card's 32 KB, which is only cleared if the whole memory is.
  rig.machine.write8(0xB000, 0x7FFF, 0x55);
  ASSERT_EQ(set_mode_class(rig.engine, 2), 1);
  const DriverState& d = rig.engine.display.driver;
  EXPECT_EQ(d.screen_segment, 0xB000);
  // 720 pixels at one bit each take 90 bytes.
  EXPECT_EQ(d.bytes_per_line, 90);
  EXPECT_EQ(rig.machine.read8(0xB000, 0x7FFF), 0);
  const pc::Image image = pc::render_screen(rig.machine);
  EXPECT_EQ(image.width, 720);
  EXPECT_EQ(image.height, 348);
  EXPECT_EQ(d.default_colour, 7);
  apply_palette(rig.engine);
  EXPECT_EQ(d.default_colour, 7) << "a monochrome display keeps 7";
  ASSERT_EQ(set_mode_class(rig.engine, 0), 1);
  EXPECT_EQ(rig.bios_mode(), 7);
  EXPECT_TRUE(pc::text_cells(rig.machine).has_value()) << "the card is back in text mode";
}

TEST(ModeSwitch, ARepeatedRequestReloadsTheTablesWithoutReprogramming) {
  Rig rig({.adapter = pc::Adapter::vga});
  ASSERT_EQ(set_mode_class(rig.engine, 4), 1);
  rig.machine.write8(0xA000, 100, 0xFF);  // a pixel row a mode set would clear
  // Spoils one value the tables supply and one that only a real switch sets. Afterwards max_x is
  // back at 639 while default_colour is still 0.
  rig.engine.display.driver.max_x = 5;
  rig.engine.display.driver.default_colour = 0;
  // Recording starts after the first switch, so a mode set found below can only come from the
  // repeated request.
  rig.machine.record_interrupts(true);
  ASSERT_EQ(set_mode_class(rig.engine, 4), 1);
  EXPECT_FALSE(any_mode_set(rig.machine.recorded_interrupts()));
  EXPECT_EQ(rig.machine.read8(0xA000, 100), 0xFF);
  EXPECT_EQ(rig.engine.display.driver.max_x, 639) << "tables reloaded";
  EXPECT_EQ(rig.engine.display.driver.default_colour, 0) << "no switch, no reset to 7";
}

TEST(ModeSwitch, ReturningToTextFromCga320GoesThroughMode6) {
  Rig rig({.adapter = pc::Adapter::cga});
  ASSERT_EQ(set_mode_class(rig.engine, 1), 1);
  rig.machine.record_interrupts(true);
  ASSERT_EQ(set_mode_class(rig.engine, 0), 1);
  // AH is 0 in both calls, so AL names the modes in order: 6 first, then text mode 3.
  const std::vector<Call> expected{{0x10, 0x0006, 0}, {0x10, 0x0003, 0}};
  EXPECT_EQ(rig.machine.recorded_interrupts(), expected);
  EXPECT_EQ(rig.bios_mode(), 3);
  EXPECT_EQ(rig.engine.display.driver.layout, 0);
  EXPECT_EQ(rig.engine.display.driver.screen_segment, 0xB800);

  ASSERT_EQ(set_mode_class(rig.engine, 2), 1);
  // Turning recording on again starts an empty list; otherwise the switches made above would
  // appear in the comparison.
  rig.machine.record_interrupts(true);
  ASSERT_EQ(set_mode_class(rig.engine, 0), 1);
  EXPECT_EQ(rig.machine.recorded_interrupts(), std::vector<Call>{expected[1]})
      << "only class 1 takes the detour";
}

TEST(ModeSwitch, RequestsWithoutALayoutAreRefusedAndChangeNothing) {
  Rig rig({.adapter = pc::Adapter::vga});
  // Mode 0x0D has 40 bytes a row where class 3's usual mode 0x10 has 80, so tables wrongly
  // reloaded for the class would show in bytes_per_line.
  ASSERT_EQ(set_mode_class(rig.engine, mode_class::explicit_mode(0x0D)), 1);
  const DriverState before = rig.engine.display.driver;
  // Mixes plain classes the VGA has no mode for with explicit modes. 0x09 does have tables, but
  // they describe the Hercules screen, so a VGA still refuses it.
  for (std::int16_t request : {std::int16_t{7}, std::int16_t{-1}, std::int16_t{5}, std::int16_t{6},
                               std::int16_t{8}, mode_class::explicit_mode(0x0A),
                               mode_class::explicit_mode(0x0C), mode_class::explicit_mode(0x09),
                               mode_class::explicit_mode(0x13), mode_class::explicit_mode(0xFF)}) {
    // Clears the last error so that each request has to report its own.
    rig.engine.errors = {};
    rig.machine.record_interrupts(true);
    EXPECT_EQ(set_mode_class(rig.engine, request), 0) << request;
    EXPECT_EQ(rig.engine.errors.last_code, 1) << request;
    EXPECT_EQ(rig.engine.errors.last_class, 1) << request;
    // The refusal must come before any BIOS call, as a mode set would already have cleared the
    // screen.
    EXPECT_TRUE(rig.machine.recorded_interrupts().empty()) << request;
    const DriverState& d = rig.engine.display.driver;
    EXPECT_EQ(d.current_class, before.current_class);
    EXPECT_EQ(d.screen_mode, 0x0D);
    EXPECT_EQ(d.bytes_per_line, 40) << "the 320-wide mode keeps its row width";
    EXPECT_EQ(d.layout, before.layout);
  }
}

TEST(ModeSwitch, AnMdaOnlySystemPrintsItsMessageAndEndsWithCode1) {
  for (std::int16_t request : {0, 2, 4, static_cast<int>(mode_class::kNotGiven)}) {
    Rig rig({.adapter = pc::Adapter::mda});
    // Text class 0 and a missing class end the program too, not just the graphics requests. The
    // exit arrives as a ProgramExit exception, which the rig turns into its code.
    EXPECT_EQ(rig.exit_code_of_mode_request(request), 1) << request;
    EXPECT_EQ(rig.machine.console_output(), "Sorry, no graphics on a Monchrome Display Card\n");
  }
  Rig beside({.adapter = pc::Adapter::cga, .mono_beside = true});
  EXPECT_EQ(beside.exit_code_of_mode_request(2), std::nullopt) << "an MDA beside a CGA is no MDA-only system";
}

TEST(ModeSwitch, DefaultColourAfterASwitchOnColourAndMonochromeDisplays) {
  struct Case {
    pc::Adapter adapter;
    std::int16_t requested;
    std::uint16_t after_palette;
  };
  for (const Case& c : {Case{pc::Adapter::vga, 4, 0}, Case{pc::Adapter::cga, 1, 0},
                        Case{pc::Adapter::cga, 2, 0}, Case{pc::Adapter::ega, 3, 0},
                        Case{pc::Adapter::ega_mono, 3, 7}, Case{pc::Adapter::vga_mono, 4, 7},
                        Case{pc::Adapter::hercules, 2, 7}}) {
    Rig rig({.adapter = c.adapter});
    ASSERT_EQ(set_mode_class(rig.engine, c.requested), 1);
    // The check before apply_palette matters: a switch always leaves 7 here, and it is the palette
    // step that changes it to 0 on colour displays and keeps it on monochrome ones.
    EXPECT_EQ(rig.engine.display.driver.default_colour, 7) << pc::adapter_name(c.adapter);
    apply_palette(rig.engine);
    EXPECT_EQ(rig.engine.display.driver.default_colour, c.after_palette) << pc::adapter_name(c.adapter);
  }
}

// result is the BIOS mode number GRAPHMODE returns, or -1 on refusal; stored is the class it
// leaves for the next switch.
struct GraphModeCase {
  pc::Adapter adapter;
  int n;
  std::int32_t result;
  std::int16_t stored;  // mode_class afterwards (-1: unchanged)
};

TEST(GraphMode, EachRowOfTheTableByAdapter) {
  using pc::Adapter;
  constexpr std::int16_t kUnchanged = -1;
  // Where a plain class already leads to the mode, that class is stored, as 3 for 0x10 on an EGA.
  // Otherwise the mode itself is stored with 0x8000 added: n = 1 on a VGA returns 0x0D and stores
  // 0x800D.
  const GraphModeCase cases[] = {
      {Adapter::cga, 1, 4, 1},
      {Adapter::ega_cga, 1, 4, 1},  // switch setting 8: a CGA-type display
      {Adapter::ega, 1, 0x0D, static_cast<std::int16_t>(0x800D)},
      {Adapter::vga, 1, 0x0D, static_cast<std::int16_t>(0x800D)},
      {Adapter::ega_mono, 1, -1, kUnchanged},
      {Adapter::cga, 2, 6, 2},
      {Adapter::vga, 2, 0x0E, static_cast<std::int16_t>(0x800E)},
      {Adapter::hercules, 2, -1, kUnchanged},
      {Adapter::ega, 3, 0x10, 3},
      {Adapter::vga_mono, 3, 0x10, 3},
      {Adapter::cga, 3, -1, kUnchanged},
      {Adapter::vga, 4, 0x12, 4},
      {Adapter::ega, 4, -1, kUnchanged},
      {Adapter::cga, 5, 8, 8},
      {Adapter::vga, 5, 8, 8},
      {Adapter::cga, 9, 6, 2},
      {Adapter::ega, 9, 0x0F, static_cast<std::int16_t>(0x800F)},
      {Adapter::vga, 9, 0x11, static_cast<std::int16_t>(0x8011)},
      {Adapter::hercules, 9, -1, kUnchanged},
      {Adapter::vga, 0, -1, kUnchanged},
      {Adapter::vga, 6, -1, kUnchanged},
  };
  for (const GraphModeCase& c : cases) {
    Rig rig({.adapter = c.adapter});
    // No mode request has run yet to identify the adapter, and GRAPHMODE's answer depends on it.
    detect_adapter(rig.engine);
    ChartState* state = ensure_chart_state(rig.engine);
    // 77 is stored by no row, so finding it afterwards proves a refused call wrote nothing.
    state->mode_class = 77;
    const std::string name = std::string(pc::adapter_name(c.adapter)) + " n=" + std::to_string(c.n);
    EXPECT_EQ(rig.call_int("GRAPHMODE", {num(c.n)}), c.result) << name;
    EXPECT_EQ(state->mode_class, c.stored == kUnchanged ? 77 : c.stored) << name;
    EXPECT_EQ(rig.engine.errors.last_code, c.result == -1 ? 34 : 0) << name;
    if (c.result == -1) {
      EXPECT_EQ(rig.engine.errors.last_class, 6) << name;
    }
    // Layout 0 means no graphics mode is on, even after GRAPHMODE has accepted a number.
    EXPECT_EQ(rig.engine.display.driver.layout, 0) << name;
  }
}

TEST(GraphMode, LoadsTheTablesAheadAndThenSwitchesOnRequest) {
  Rig rig({.adapter = pc::Adapter::ega_cga});
  detect_adapter(rig.engine);
  rig.machine.record_interrupts(true);
  EXPECT_EQ(rig.call_int("GRAPHMODE", {num(1)}), 4);
  EXPECT_TRUE(rig.machine.recorded_interrupts().empty()) << "no switch yet";
  const DriverState& d = rig.engine.display.driver;
  EXPECT_EQ(d.max_x, 319);
  EXPECT_EQ(d.screen_segment, 0xB800);
  EXPECT_EQ(d.screen_mode, 0) << "the mode on is still the one before";
  // The class GRAPHMODE stored is the only link between the two steps; this request makes the
  // first BIOS call.
  ASSERT_EQ(set_mode_class(rig.engine, rig.engine.model.state->mode_class), 1);
  EXPECT_EQ(rig.bios_mode(), 4);
  EXPECT_EQ(d.layout, 0x0100);
}

TEST(GraphMode, DoesNothingWhileGraphicsIsOnOrWithoutANumber) {
  Rig rig({.adapter = pc::Adapter::vga});
  EXPECT_EQ(rig.call_int("GRAPHMODE", {str("4")}), -1);
  EXPECT_EQ(rig.call_int("GRAPHMODE"), -1);
  ASSERT_EQ(set_mode_class(rig.engine, 4), 1);
  // On a VGA n = 3 would otherwise prepare the 350-row mode 0x10, so max_y staying 479 shows that
  // the call stopped early.
  EXPECT_EQ(rig.call_int("GRAPHMODE", {num(3)}), -1);
  EXPECT_EQ(rig.engine.errors.last_code, 0) << "no error reported";
  EXPECT_EQ(rig.engine.display.driver.max_y, 479) << "the tables of the mode on stay";
  // Set to class 8 on an EGA or VGA, the switch is refused.
  Rig ega({.adapter = pc::Adapter::ega});
  detect_adapter(ega.engine);
  EXPECT_EQ(ega.call_int("GRAPHMODE", {num(5)}), 8);
  EXPECT_EQ(set_mode_class(ega.engine, ega.engine.model.state->mode_class), 0);
  EXPECT_EQ(ega.engine.errors.last_code, 1);
}

}  // namespace
}  // namespace chart
