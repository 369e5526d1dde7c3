/*
 * Checks how world coordinates become device pixels. SET_WINDOW stores an origin, a size and a
 * direction for each axis, and the conversions scale a position in that window by the extents of
 * the loaded mode tables. Tests that need the 640x480 extents therefore call start() before
 * converting. World positions are rounded while percentages of the screen are truncated, and both
 * saturate instead of wrapping. The tests near the end cover which window values the first mode
 * switch and VEKT_INIT reset.
 */
#include "chart/draw/world_window.h"

#include <cmath>
#include <limits>

#include "tests/chart/model/model_fixture.h"

namespace chart {
namespace {

// The ASSERT in start() ends only start() itself, so after a failed VEKT_INIT the calling test
// still runs on.
class WorldWindowTest : public testing::ModelTest {
 protected:
  // VEKT_INIT on the VGA: the 640x480 tables are loaded, no mode switched.
  void start() { ASSERT_EQ(call_int("VEKT_INIT", {num(8000)}), 18); }
  // Checks only that the call returns nothing, which also holds for a rejected call, so a test has
  // to read the window back to know that it was stored.
  void set_window(std::vector<host::Argument> args) {
    EXPECT_TRUE(no_result("SET_WINDOW", std::move(args)));
  }
  std::pair<int, int> device(double x, double y) {
    return {world_to_device_x(engine, x), world_to_device_y(engine, y)};
  }
  const WorldWindow& world() { return engine.world_window; }
};

// The start window spans 0 to 100 on both axes, so a position is scaled by the last pixel index:
// 25 / 100 x 639 = 159.75. Positions just outside the window are not cut to the screen edge.
TEST_F(WorldWindowTest, StartWindowCoversTheScreen) {
  start();
  EXPECT_EQ(device(25, 25), std::make_pair(160, 120)) << "159.75 and 119.75, rounded";
  EXPECT_EQ(device(0, 0), std::make_pair(0, 0));
  EXPECT_EQ(device(100, 100), std::make_pair(639, 479));
  EXPECT_EQ(device(-0.1, -0.1), std::make_pair(-1, 0)) << "-0.639 and -0.479, rounded";
}

TEST_F(WorldWindowTest, MirroredAxes) {
  start();
  set_window({num(100), num(100), num(0), num(0), num(1), num(-1)});
  EXPECT_EQ(device(0, 0), std::make_pair(0, 479));
  EXPECT_EQ(device(100, 100), std::make_pair(639, 0));
  // A direction of -1 counts from the far edge. With x0 = -100 and width 200, x = 0 lies halfway,
  // and 639 - 319.5 = 319.5 rounds up to 320.
  set_window({num(200), num(50), num(-100), num(10), num(-1), num(1)});
  EXPECT_EQ(device(-100, 10), std::make_pair(639, 0)) << "x0 at the right edge";
  EXPECT_EQ(device(100, 60), std::make_pair(0, 479));
  EXPECT_EQ(device(0, 35), std::make_pair(320, 240)) << "319.5 and 239.5, rounded";
}

TEST_F(WorldWindowTest, SetWindowStoresAndTheReadersReturn) {
  start();
  set_window({num(-200), num(50), num(-10), num(5), num(-2.7), num(3)});
  EXPECT_EQ(double_result("WIN_WIDTH"), -200.0) << "a negative width is accepted";
  EXPECT_EQ(double_result("WIN_HEIGHT"), 50.0);
  EXPECT_EQ(double_result("WIN_X0"), -10.0);
  EXPECT_EQ(double_result("WIN_Y0"), 5.0);
  EXPECT_EQ(int_result("WIN_XDIR"), -2) << "truncated toward zero";
  EXPECT_EQ(int_result("WIN_YDIR"), 3);
  EXPECT_EQ(engine.display.driver.window_mark, 1);
  // A direction of -2 mirrors just as -1 does, and 3 leaves its axis as 1 does. With the negative
  // width, x = -110 lies (-110 + 10) / -200 = 0.5 of the way across.
  EXPECT_EQ(device(-10, 5), std::make_pair(639, 0)) << "mirrored: x0 at the right edge";
  EXPECT_EQ(device(-110, 55), std::make_pair(320, 479));
  EXPECT_EQ(device(-210, 5), std::make_pair(0, 0)) << "x0 + width at the left edge";

  // The sign can flip: 40000 - 65536 = -25536, and -70000 + 65536 = -4464.
  set_window({num(100), num(100), num(0), num(0), num(40000), num(-70000)});
  EXPECT_EQ(int_result("WIN_XDIR"), -25536) << "read as the host reads integers: 16 bits";
  EXPECT_EQ(int_result("WIN_YDIR"), -4464);
}

TEST_F(WorldWindowTest, HeightZeroMakesWorldUnitsSquare) {
  start();
  set_window({num(100), num(0), num(0), num(0), num(0), num(0)});
  EXPECT_NEAR(world().height, 74.9609, 1e-4) << "100 x 479 / 639 / 1.0";
  ASSERT_EQ(call_int("GRAPHMODE", {num(3)}), 16);
  // Set again after the switch so that the height comes from the new mode's extents: 100 x 349 /
  // 639 = 54.617, divided by 0.729.
  set_window({num(100), num(0), num(0), num(0), num(0), num(0)});
  EXPECT_NEAR(world().height, 74.9199, 1e-4) << "100 x 349 / 639 / 0.729";
}

TEST_F(WorldWindowTest, BadCallsLeaveTheWindowAsItWas) {
  start();
  // Each value differs from its counterpart in the bad calls below, so a call that stored some
  // arguments before failing would show.
  set_window({num(50), num(40), num(1), num(2), num(-1), num(-1)});
  struct Case {
    const char* what;
    std::vector<host::Argument> args;
    // The second number tells the causes apart: 3 for a wrong count or type, 5 for numbers that
    // cannot form a window. The case with both faults expects 3, so types are checked ahead of
    // values.
    std::pair<int, int> error;
  };
  const Case cases[] = {
      {"width 0", {num(0), num(50), num(0), num(0), num(1), num(1)}, {11, 5}},
      {"five arguments", {num(10), num(10), num(0), num(0), num(1)}, {11, 3}},
      {"seven arguments", {num(10), num(10), num(0), num(0), num(1), num(1), num(1)}, {11, 3}},
      {"a text", {num(10), str("10"), num(0), num(0), num(1), num(1)}, {11, 3}},
      {"a NIL", {num(10), num(10), nil(), num(0), num(1), num(1)}, {11, 3}},
      {"text and width 0", {num(0), num(10), num(0), str("0"), num(1), num(1)}, {11, 3}},
      {"width not a number", {num(std::nan("")), num(10), num(0), num(0), num(1), num(1)}, {11, 5}},
      {"infinite height",
       {num(10), num(std::numeric_limits<double>::infinity()), num(0), num(0), num(1), num(1)},
       {11, 5}},
      {"infinite origin",
       {num(10), num(10), num(0), num(-std::numeric_limits<double>::infinity()), num(1), num(1)},
       {11, 5}},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(no_result("SET_WINDOW", c.args)) << c.what;
    EXPECT_EQ(take_error(), c.error) << c.what;
    EXPECT_EQ(world().width, 50) << c.what;
    EXPECT_EQ(world().height, 40) << c.what;
    EXPECT_EQ(world().x0, 1) << c.what;
    EXPECT_EQ(world().y0, 2) << c.what;
    EXPECT_EQ(world().xdir, -1) << c.what;
    EXPECT_EQ(world().ydir, -1) << c.what;
  }
  set_window({ref(num(25)), num(40), num(1), num(2), num(1), num(1)});
  EXPECT_EQ(world().width, 25) << "a number passed by reference is a number";
}

TEST_F(WorldWindowTest, PercentOfTheScreen) {
  start();
  struct Case {
    double v;
    int x, y;
  };
  // Truncated toward zero, unlike world positions: 50 percent of 639 is 319.5 and gives 319, and
  // 33.4 percent of 479 is 159.986 and gives 159.
  const Case cases[] = {{50, 319, 239},    {0, 0, 0},        {100, 639, 479},
                        {-50, -319, -239}, {33.4, 213, 159}, {1e9, 32767, 32767}};
  for (const Case& c : cases) {
    EXPECT_EQ(percent_to_device_x(engine, c.v), c.x) << c.v;
    EXPECT_EQ(percent_to_device_y(engine, c.v), c.y) << c.v;
  }
}

TEST_F(WorldWindowTest, FarPositionsSaturate) {
  start();
  // A unit window makes the scaled position 1e6 x 639, far beyond 16 bits.
  set_window({num(1), num(1), num(0), num(0), num(1), num(1)});
  EXPECT_EQ(device(1e6, -1e6), std::make_pair(32767, -32768)) << "not wrapped onto the screen";
}

// start() switches no mode, so GRAPH_ON is the first switch here, and mirroring chosen before it
// has to be set again.
TEST_F(WorldWindowTest, TheFirstModeSwitchClearsTheDirections) {
  start();
  set_window({num(50), num(40), num(1), num(2), num(-1), num(-1)});
  call("GRAPH_ON");
  EXPECT_EQ(world().xdir, 0);
  EXPECT_EQ(world().ydir, 0);
  EXPECT_EQ(world().width, 50) << "the rest stays";
  EXPECT_EQ(world().height, 40);
  EXPECT_EQ(world().x0, 1);
  EXPECT_EQ(device(1, 2), std::make_pair(0, 0)) << "not mirrored";

  set_window({num(50), num(40), num(1), num(2), num(-1), num(-1)});
  call("TEXTMODE");
  call("GRAPH_ON");
  EXPECT_EQ(world().xdir, -1) << "later switches keep them";
}

TEST_F(WorldWindowTest, VektInitStartsTheWindowWhenItCreatesTheState) {
  set_window({num(50), num(40), num(1), num(2), num(-1), num(-1)});
  EXPECT_EQ(world().height, 40);
  start();
  EXPECT_EQ(world().width, 100);
  EXPECT_EQ(world().height, 100);
  EXPECT_EQ(world().x0, 1) << "only width and height";
  EXPECT_EQ(engine.display.driver.window_mark, 0) << "and the mark is cleared";

  // VEKT_CLOSE keeps the state record, so the next VEKT_INIT does not create it and leaves the
  // window alone.
  set_window({num(50), num(40), num(1), num(2), num(-1), num(-1)});
  call("VEKT_CLOSE");
  start();
  EXPECT_EQ(world().width, 50) << "the state record exists already";
}

TEST_F(WorldWindowTest, BeforeAnyModeTables) {
  // No extents yet: the conversions give the left and top edges, and a
  // derived height takes the 4:3 screen's ratio instead of dividing by 0.
  set_window({num(100), num(0), num(0), num(0), num(1), num(1)});
  // 100 x 3 / 4.
  EXPECT_EQ(world().height, 75);
  EXPECT_EQ(device(50, 50), std::make_pair(0, 0));
  EXPECT_EQ(percent_to_device_x(engine, 50), 0);
}

}  // namespace
}  // namespace chart
