/*
 * Tests start-up, buffer allocation and the switch between text and graphics on simulated PCs with
 * various adapters. VEKT_INIT chooses a mode and allocates the pool and the store, GRAPH_ON
 * carries out the switch, TEXTMODE goes back, and VEKT_CLOSE frees the two buffers but keeps the
 * state record. The tests compare what the engine believes, read through CUR_MODE and GRAPH_ACT,
 * with the mode byte in the BIOS data area and with the screen itself. Tests that need a
 * particular adapter build their own machine in a Rig, and the others use the fixture's.
 */
#include "pc/bios/bios_data_area.h"
#include "pc/video/screen.h"
#include "tests/chart/model/model_fixture.h"

namespace chart {
namespace {

using EngineStart = testing::ModelTest;

std::uint8_t bios_video_mode(pc::Machine& machine) {
  // This is the mode noted in the BIOS data area, which can differ from the driver's own number:
  // on Hercules the driver says 9 and this byte says 6.
  return machine.read8(pc::bda::kSegment, pc::bda::kVideoMode);
}

// A fresh virtual PC of one configuration, with its engine.
struct Rig {
  explicit Rig(pc::MachineConfig config) : machine(std::move(config)), engine(machine, runtime) {}
  host::Frame call(std::string_view name, std::vector<host::Argument> args = {}) {
    return engine.call(name, std::move(args));
  }
  std::int32_t int_of(std::string_view name, std::vector<host::Argument> args = {}) {
    // std::get throws when the call left no integer result, so a function that returns nothing
    // fails the test instead of passing as 0.
    return std::get<std::int32_t>(call(name, std::move(args)).result);
  }
  // Members are built in the order declared and destroyed in reverse. The engine is constructed
  // from the machine and the runtime, so it has to come last.
  pc::Machine machine;
  host::Runtime runtime;
  Engine engine;
};

TEST(EngineStartUp, ChoosesTheGraphicsModeOfEachAdapterWithoutSwitching) {
  struct Case {
    pc::Adapter adapter;
    int result;
    int mode_class;
    int max_x, max_y;
  };
  // The result is the number of the chosen mode, and the largest coordinates are one less than the
  // size: mode 18 on a VGA has 640 x 480 points, hence 639 and 479. On the MDA, which has no
  // graphics, everything is 0.
  const Case cases[] = {
      {pc::Adapter::vga, 18, 4, 639, 479},
      {pc::Adapter::vga_mono, 18, 4, 639, 479},
      {pc::Adapter::ega, 16, 3, 639, 349},
      {pc::Adapter::ega_cga, 6, 2, 639, 199},  // the CGA display decides first
      {pc::Adapter::ega_mono, 16, 3, 639, 349},
      {pc::Adapter::ega_mono_hercules, 16, 3, 639, 349},
      {pc::Adapter::cga, 6, 2, 639, 199},
      {pc::Adapter::hercules, 9, 2, 719, 347},
      {pc::Adapter::mda, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    Rig rig({.adapter = c.adapter});
    // Read before VEKT_INIT, so the later check compares with whatever mode this adapter started
    // in.
    const std::uint8_t text_mode = bios_video_mode(rig.machine);
    EXPECT_EQ(rig.int_of("VEKT_INIT", {host::Value::numeric(8000)}), c.result)
        << pc::adapter_name(c.adapter);
    EXPECT_EQ(rig.engine.model.state->mode_class, c.mode_class) << pc::adapter_name(c.adapter);
    EXPECT_EQ(rig.int_of("MAX_X"), c.max_x) << pc::adapter_name(c.adapter);
    EXPECT_EQ(rig.int_of("MAX_Y"), c.max_y) << pc::adapter_name(c.adapter);
    // The screen stays in text mode, and the driver knows it.
    EXPECT_EQ(bios_video_mode(rig.machine), text_mode) << pc::adapter_name(c.adapter);
    EXPECT_EQ(rig.int_of("CUR_MODE"), 0) << "no mode requested of the driver yet";
    EXPECT_EQ(rig.engine.display.driver.layout, layout::kNone);
    // The driver's record starts out alike for every adapter in the table, the monochrome ones
    // included.
    EXPECT_EQ(rig.engine.display.driver.screen_segment, 0xB800);
    EXPECT_EQ(rig.int_of("GRAPH_ACT"), 0);
  }
}

TEST_F(EngineStart, VektInitAllocatesTheStoreAndThePool) {
  EXPECT_EQ(int_result("VEKT_INIT", {num(8000)}), 18);
  const ChartState& state = *engine.model.state;
  EXPECT_EQ(state.buffer_bytes, 8000);
  // No second argument was given, so the pool gets its default size of 1000 bytes.
  EXPECT_EQ(state.pool_bytes, 1000);
  EXPECT_EQ(memory().block_size(engine.model.data_store), 8000u);
  // The first entry of the text table is the pool block itself.
  EXPECT_EQ(memory().block_size(state.text_table[0]), 1000u);
  const auto store = memory().bytes(engine.model.data_store, 8000);
  EXPECT_TRUE(std::all_of(store.begin(), store.end(), [](std::uint8_t b) { return b == 0; }))
      << "the store is zero-filled";
  EXPECT_EQ(engine.display.fill.solid, kColourNotGiven);
  EXPECT_EQ(engine.display.fill.pattern_foreground, kColourNotGiven);
}

TEST_F(EngineStart, VektInitSizes) {
  struct Case {
    std::vector<host::Argument> args;
    int result;
    std::uint16_t buffer_bytes, pool_bytes;
  };
  // An explicit 0 means no pool, while a second argument that is not a number falls back to 1000.
  // 40000 does not fit a signed 16-bit integer and becomes -25536, which read as unsigned is 40000
  // again. One numeric size is enough, as the nil case shows.
  const Case cases[] = {
      {{num(8000), num(0)}, 18, 8000, 0},
      {{num(40000), num(500)}, 18, 40000, 500},  // read as an integer, kept unsigned
      {{nil(), num(500)}, 18, 0, 500},
      {{num(0), num(0)}, 18, 0, 0},
      {{num(8000), str("x")}, 18, 8000, 1000},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(int_result("VEKT_INIT", c.args), c.result);
    EXPECT_EQ(engine.model.state->buffer_bytes, c.buffer_bytes);
    EXPECT_EQ(engine.model.state->pool_bytes, c.pool_bytes);
    // Without this the next case could meet an open store and get -2 instead of its own result.
    call("VEKT_CLOSE");
  }
  EXPECT_EQ(memory().live_blocks(), 1u) << "only the state record is left";
}

TEST_F(EngineStart, VektInitWithoutANumericSize) {
  for (std::vector<host::Argument> args :
       {std::vector<host::Argument>{}, {str("8000")}, {nil()}, {str("8000"), str("1")}}) {
    // A text such as "8000" is not converted to a number, so it counts as no size at all.
    EXPECT_EQ(int_result("VEKT_INIT", args), -1);
    EXPECT_EQ(take_error(), std::make_pair(17, 3));
  }
  EXPECT_NE(engine.model.state, nullptr) << "the state record exists from then on";
  EXPECT_TRUE(engine.model.data_store.is_null());
}

TEST_F(EngineStart, VektInitTwiceWaitsForVektClose) {
  ASSERT_EQ(int_result("VEKT_INIT", {num(8000)}), 18);
  // The refusal happens before anything is changed, so the sizes and the block of the first call
  // stay as they were.
  EXPECT_EQ(int_result("VEKT_INIT", {num(16000), num(2000)}), -2);
  EXPECT_EQ(engine.model.state->buffer_bytes, 8000);
  EXPECT_EQ(memory().block_size(engine.model.data_store), 8000u);
  EXPECT_TRUE(no_result("VEKT_CLOSE"));
  EXPECT_TRUE(engine.model.data_store.is_null());
  EXPECT_TRUE(engine.model.state->text_table[0].is_null());
  EXPECT_EQ(engine.model.state->buffer_bytes, 8000) << "the sizes stay";
  EXPECT_EQ(int_result("VEKT_INIT", {num(16000), num(2000)}), 18);
  EXPECT_EQ(memory().block_size(engine.model.data_store), 16000u);
  EXPECT_EQ(memory().block_size(engine.model.state->text_table[0]), 2000u);
  // The three blocks are the state record, the pool and the store, so neither buffer of the first
  // start was left behind.
  EXPECT_EQ(memory().live_blocks(), 3u);
  EXPECT_EQ(memory().bad_frees(), 0u);
}

TEST_F(EngineStart, VektInitClearsTheLastErrorCode) {
  call("INITDATA", {num(1)});
  // This 18 is an error code and has nothing to do with the mode number 18 that VEKT_INIT returns.
  ASSERT_EQ(engine.errors.last_code, 18);
  call("VEKT_INIT", {num(8000)});
  EXPECT_EQ(int_result("G_ERROR"), 0);
}

TEST_F(EngineStart, ARefusedStateRecordReturnsAtOnce) {
  // With no room at all, the very first allocation fails, which is the state record.
  memory().set_capacity(0);
  EXPECT_EQ(int_result("VEKT_INIT", {num(8000)}), -3);
  EXPECT_EQ(take_error(), std::make_pair(15, 2));
  EXPECT_EQ(engine.model.state, nullptr);
  EXPECT_EQ(engine.display.adapter_flags, 0) << "nothing else was done";
  // Later calls have nothing to work on and touch nothing.
  EXPECT_TRUE(no_result("GRAPH_ACT"));
  EXPECT_TRUE(no_result("GRAPH_ON"));
  EXPECT_EQ(int_result("INITDATA", {num(3)}), -1);
  EXPECT_EQ(memory().stray_accesses(), 0u);
  // After the limit is lifted the same engine starts normally, so the failed attempt left nothing
  // that blocks a retry.
  memory().set_capacity(std::nullopt);
  EXPECT_EQ(int_result("VEKT_INIT", {num(8000)}), 18);
}

// Memory refused at the pool or at the store: -3, and no buffer kept.
TEST_F(EngineStart, ARefusedBufferKeepsNoBuffer) {
  // The state record is created beforehand so that its size can be measured and the limit set
  // relative to it.
  ASSERT_NE(ensure_chart_state(engine), nullptr);
  const std::uint64_t state_bytes = memory().live_bytes();
  // With no room the pool is refused. With 1000 bytes the default pool just fits and the store is
  // refused, so the pool already taken has to be given back.
  for (std::uint64_t room : {std::uint64_t{0}, std::uint64_t{1000}}) {
    memory().set_capacity(state_bytes + room);
    EXPECT_EQ(int_result("VEKT_INIT", {num(8000)}), -3);
    EXPECT_EQ(take_error(), std::make_pair(15, 2));
    EXPECT_EQ(memory().live_blocks(), 1u) << "room for " << room << " bytes";
    EXPECT_TRUE(engine.model.data_store.is_null());
    EXPECT_TRUE(engine.model.state->text_table[0].is_null());
  }
  memory().set_capacity(std::nullopt);
  EXPECT_EQ(int_result("VEKT_INIT", {num(8000)}), 18);
  EXPECT_EQ(memory().live_blocks(), 3u);
}

TEST_F(EngineStart, APoolWithoutAStoreIsReplacedNotLeaked) {
  // A store of 0 bytes leaves a pool alone. The -2 for a second start depends on the store, so the
  // next VEKT_INIT goes ahead and must free this pool before replacing it.
  ASSERT_EQ(int_result("VEKT_INIT", {num(0), num(100)}), 18);
  const FarPtr first_pool = engine.model.state->text_table[0];
  ASSERT_EQ(int_result("VEKT_INIT", {num(8000), num(200)}), 18);
  EXPECT_FALSE(memory().block_size(first_pool).has_value()) << "the old pool was freed";
  EXPECT_EQ(memory().live_blocks(), 3u);
  EXPECT_EQ(memory().block_size(engine.model.state->text_table[0]), 200u);
}

TEST_F(EngineStart, GraphOnSwitchesToTheChosenModeOnce) {
  ASSERT_EQ(int_result("VEKT_INIT", {num(8000)}), 18);
  EXPECT_TRUE(no_result("GRAPH_ON"));
  // 0x12 is 18, the mode that VEKT_INIT chose.
  EXPECT_EQ(bios_video_mode(machine), 0x12);
  // While graphics are on, GRAPH_ACT gives the mode class, 4 for VGA, and not the mode number.
  EXPECT_EQ(int_result("GRAPH_ACT"), 4);
  EXPECT_EQ(int_result("CUR_MODE"), 18);
  EXPECT_EQ(engine.display.driver.default_colour, 0) << "palette applied";
  EXPECT_FALSE(pc::text_cells(machine).has_value());

  // Applying the palette sets this colour to 0, so a 9 that survives the second GRAPH_ON proves
  // that the call did no work.
  engine.display.driver.default_colour = 9;
  call("GRAPH_ON");
  EXPECT_EQ(engine.display.driver.default_colour, 9) << "graphics on already: nothing happens";

  EXPECT_TRUE(no_result("TEXTMODE"));
  EXPECT_EQ(bios_video_mode(machine), 0x03);
  EXPECT_EQ(int_result("GRAPH_ACT"), 0);
  EXPECT_EQ(int_result("CUR_MODE"), 3);
  EXPECT_TRUE(pc::text_cells(machine).has_value());
}

// After TEXTMODE, VEKT_CLOSE and a new VEKT_INIT the driver still knows the
// screen is in text mode, so the next switch is carried out.
TEST_F(EngineStart, ANewStartAfterTextModeSwitchesAgain) {
  call("VEKT_INIT", {num(8000)});
  call("GRAPH_ON");
  call("TEXTMODE");
  call("VEKT_CLOSE");
  ASSERT_EQ(int_result("VEKT_INIT", {num(8000)}), 18);
  // The new start keeps the driver's mode at 3. Had it gone back to 18, GRAPH_ON could take the
  // switch for done already.
  EXPECT_EQ(int_result("CUR_MODE"), 3);
  call("GRAPH_ON");
  EXPECT_EQ(bios_video_mode(machine), 0x12);
  EXPECT_FALSE(pc::text_cells(machine).has_value());
  // The mode byte is only a note in memory, so the rendered height is checked as well to show that
  // the screen really changed.
  EXPECT_EQ(pc::render_screen(machine).height, 480);
}

TEST_F(EngineStart, ARefusedSwitchLeavesGraphicsOff) {
  call("VEKT_INIT", {num(8000)});
  engine.model.state->mode_class = 7;  // no such class
  // The 9 is a marker again: a palette applied after the failed switch would overwrite it with 0.
  engine.display.driver.default_colour = 9;
  call("GRAPH_ON");
  EXPECT_EQ(take_error(), std::make_pair(1, 1));
  EXPECT_EQ(int_result("GRAPH_ACT"), 0);
  EXPECT_EQ(engine.display.driver.default_colour, 9) << "no palette applied";
  EXPECT_EQ(bios_video_mode(machine), 0x03);
}

TEST_F(EngineStart, CallsBeforeStartUpCreateTheStateOnDemand) {
  EXPECT_EQ(int_result("GRAPH_ACT"), 0);
  EXPECT_NE(engine.model.state, nullptr);
  EXPECT_EQ(int_result("MAX_X"), 0);
  // INITDATA needs the state record but no store, so the missing store shows only when a row is
  // added, with the same error as a full one.
  EXPECT_TRUE(no_result("INITDATA", {num(3)}));
  EXPECT_EQ(int_result("STORE_DATA", {num(1)}), -1) << "no store yet";
  EXPECT_EQ(take_error(), std::make_pair(24, 8));
}

TEST(EngineStartUp, GraphOnOnHerculesAndCga) {
  struct Case {
    pc::Adapter adapter;
    int cur_mode;
    std::uint8_t bios_mode;
    int graphics_active;
  };
  const Case cases[] = {
      {pc::Adapter::hercules, 9, 6, 2},  // the Hercules switch notes mode 6 for the BIOS
      {pc::Adapter::cga, 6, 6, 2},
      {pc::Adapter::ega, 16, 0x10, 3},
  };
  for (const Case& c : cases) {
    Rig rig({.adapter = c.adapter});
    rig.call("VEKT_INIT", {host::Value::numeric(8000)});
    rig.call("GRAPH_ON");
    // The driver's number and the BIOS byte are checked separately because they agree on CGA and
    // EGA but not on Hercules.
    EXPECT_EQ(rig.int_of("CUR_MODE"), c.cur_mode) << pc::adapter_name(c.adapter);
    EXPECT_EQ(bios_video_mode(rig.machine), c.bios_mode) << pc::adapter_name(c.adapter);
    EXPECT_EQ(rig.int_of("GRAPH_ACT"), c.graphics_active) << pc::adapter_name(c.adapter);
  }
}

TEST(EngineStartUp, MonochromeOnlyEndsTheProgramAtTheFirstModeSwitch) {
  Rig rig({.adapter = pc::Adapter::mda});
  // Start-up itself only reports 0 on this adapter, and the program does not end until a mode
  // switch is asked for, even one to text.
  EXPECT_EQ(rig.int_of("VEKT_INIT", {host::Value::numeric(8000)}), 0);
  try {
    rig.call("TEXTMODE");
    FAIL() << "TEXTMODE returned";
  } catch (const pc::ProgramExit& exit) {
    EXPECT_EQ(exit.code, 1);
  }
  // The message is compared character by character, with its line end, so changing the engine's
  // text breaks this test.
  EXPECT_EQ(rig.machine.console_output(), "Sorry, no graphics on a Monchrome Display Card\n");
}

TEST(EngineStartUp, DualMonitorsGraphicsOnColourAndTextOnMonochrome) {
  Rig rig({.adapter = pc::Adapter::vga, .mono_beside = true});
  // The third argument, 1, asks for two monitors. In this case VEKT_INIT switches the colour
  // screen to graphics itself, and no GRAPH_ON is needed.
  EXPECT_EQ(rig.int_of("VEKT_INIT", {host::Value::numeric(8000), host::Value::numeric(1000),
                                     host::Value::numeric(1)}),
            18);
  const std::uint16_t equipment = rig.machine.read16(pc::bda::kSegment, pc::bda::kEquipment);
  // The video bits of the equipment word name the display the BIOS takes as current, here the
  // 80-column monochrome one, where text is to go.
  EXPECT_EQ(equipment & pc::bda::kEquipmentVideoMask, pc::bda::kEquipmentMono80);
  EXPECT_FALSE(pc::text_cells(rig.machine, pc::Screen::primary).has_value())
      << "the colour screen is in graphics";
  EXPECT_EQ(pc::render_screen(rig.machine, pc::Screen::primary).width, 640);
  EXPECT_TRUE(pc::text_cells(rig.machine, pc::Screen::secondary).has_value());
  EXPECT_EQ(rig.int_of("CUR_MODE"), 18);
}

}  // namespace
}  // namespace chart
