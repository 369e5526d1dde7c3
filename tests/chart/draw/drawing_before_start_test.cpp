// Drawing before VEKT_INIT or outside a graphics mode: nothing is drawn, no
// state record is made, no block is left behind, and nothing fails.
#include "tests/chart/engine_fixture.h"

namespace chart {
namespace {


class DrawingBeforeStart : public testing::EngineTest {
 protected:
  void draw_everything() {
    call("DRAW_LINE", {num(0), num(0), num(100), num(50), num(15)});
    call("DRAW_BOX", {num(0), num(0), num(100), num(50), num(15)});
    call("DRAW_POLY",
         {num(0), num(0), host::Value::array({num(0), num(0), num(50), num(0), num(20), num(40)}),
          num(15)});
    // Called directly and not by name, so the polygon fill itself has to cope with a missing state
    // record.
    fill_polygon(engine, DevicePoint{0, 0}, std::vector<DevicePoint>{{0, 0}, {9, 0}, {9, 9}}, 15);
  }
};

TEST_F(DrawingBeforeStart, DrawsNothingAndMakesNoState) {
  // Taken before the first draw, since the later comparison needs the text page as it was at the
  // start.
  const std::vector<std::uint8_t> text_screen = [&] {
    std::vector<std::uint8_t> bytes;
    for (std::uint16_t offset = 0; offset < 4000; ++offset)
      bytes.push_back(machine.read8(0xB800, offset));
    return bytes;
  }();
  draw_everything();
  EXPECT_EQ(engine.model.state, nullptr);
  EXPECT_EQ(runtime.memory().live_blocks(), 0u);
  EXPECT_EQ(engine.errors.last_code, 0);
  for (std::uint16_t offset = 0; offset < 4000; ++offset) {
    ASSERT_EQ(machine.read8(0xB800, offset), text_screen[offset]) << offset;
  }
}

// VEKT_INIT has been called here, so only the return to text mode can hold the drawing back.
TEST_F(DrawingBeforeStart, AndInTextModeAfterGraphics) {
  ASSERT_EQ(call_int("VEKT_INIT", {num(8000)}), 18);
  call("GRAPH_ON");
  call("TEXTMODE");
  const std::vector<std::string> before = pc::text_screen(machine);
  // Turns filling on, so that the box is asked for its inside as well as its outline.
  call("SET_FILL", {num(1)});
  draw_everything();
  EXPECT_EQ(pc::text_screen(machine), before);
  EXPECT_EQ(engine.errors.last_code, 0);
}

}  // namespace
}  // namespace chart
