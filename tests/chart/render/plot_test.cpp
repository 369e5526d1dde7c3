// PLOT and X_RANGE over the real chart frame: the graphics switch, the
// modes, the plotted rows, the state left behind and the failures.
#include "tests/chart/display/display_fixture.h"
#include "tests/chart/engine_fixture.h"

namespace chart {
namespace {

using testing::lit;
using testing::vga_colour;

class Plot : public testing::EngineTest {
 protected:
  void SetUp() override { ASSERT_EQ(call_int("VEKT_INIT", {num(16000), num(2000)}), 18); }

  // X and one series of bars or markers in colour 14 over `rows`.
  void chart_of(int type, const std::vector<std::pair<double, double>>& rows, int style = 1) {
    call("INITDATA", {num(2)});
    call("SET_TYPE", {num(1), num(type)});
    call("SET_COLOR", {num(1), num(14)});
    call("SET_STYLE", {num(1), num(style)});
    for (const auto& [x, y] : rows) call("STORE_DATA", {num(x), num(y)});
  }
  static host::Value date(std::string_view digits) {
    return host::Value::date(*host::parse_date_text(digits));
  }
  std::pair<int, int> take_error() {
    const std::pair<int, int> error{engine.errors.last_code, engine.errors.last_class};
    engine.errors.last_code = 0;
    engine.errors.last_class = 0;
    return error;
  }
  std::uint8_t bios_mode() { return machine.read8(0x40, 0x49); }
  pc::Image screen() const { return pc::render_screen(machine); }
  int count_of(const pc::Image& image, std::uint8_t c) const {
    int count = 0;
    for (int y = 0; y < image.height; ++y)
      for (int x = 0; x < image.width; ++x) count += image.at(x, y) == vga_colour(c) ? 1 : 0;
    return count;
  }
  // The screen a PLOT(mode) call leaves, starting from a fresh graphics mode.
  pc::Image plotted(std::int16_t mode) {
    call("TEXTMODE");
    call("PLOT", {num(mode)});
    return screen();
  }
  ChartState& state() { return *engine.model.state; }
  ChartRecord& chart() { return *chart_record(engine); }
};

bool same(const pc::Image& a, const pc::Image& b) {
  if (a.width != b.width || a.height != b.height) return false;
  for (int y = 0; y < a.height; ++y)
    for (int x = 0; x < a.width; ++x)
      if (!(a.at(x, y) == b.at(x, y))) return false;
  return true;
}

TEST_F(Plot, BeforeInitDataReportsAndLeavesTheDisplay) {
  const host::Frame frame = call("PLOT");
  EXPECT_EQ(take_error(), (std::pair{84, 39}));
  EXPECT_TRUE(std::holds_alternative<std::monostate>(frame.result));
  EXPECT_EQ(bios_mode(), 3);
  EXPECT_EQ(engine.model.state->graphics_active, 0);
  // X_RANGE without a chart: no effect, no result, no error.
  EXPECT_TRUE(std::holds_alternative<std::monostate>(call("X_RANGE", {num(1)}).result));
  EXPECT_EQ(take_error(), (std::pair{0, 0}));
}

TEST_F(Plot, SwitchesToGraphicsThenDrawsFrameAndSeries) {
  chart_of(3, {{0, 1}, {5, 3}, {10, 2}});
  call("PLOT");
  EXPECT_EQ(bios_mode(), 0x12);
  EXPECT_EQ(state().graphics_active, 4);
  const pc::Image image = screen();
  // The bar at X = 5 fills its column from the base (the axis minimum, as
  // 0.0 lies below the range) up to py(3).
  EXPECT_DOUBLE_EQ(axis_record(engine, kLeftYAxis)->min, 1.0);
  const int x = value_to_pixel(engine, 5, kXAxis);
  const int bottom = value_to_pixel(engine, 1.0, kLeftYAxis);
  const int top = value_to_pixel(engine, 3, kLeftYAxis);
  EXPECT_GT(bottom - top, 100);
  ASSERT_TRUE(x >= 0 && x < 640 && top >= 0 && bottom < 480);
  EXPECT_TRUE(image.at(x, top) == vga_colour(14));
  EXPECT_TRUE(image.at(x, bottom - 1) == vga_colour(14));
  EXPECT_FALSE(image.at(x, top - 1) == vga_colour(14));
  EXPECT_GT(count_of(image, 15), 1000) << "the frame";
  // What PLOT leaves: the frame colour, no fill, solid lines, the last
  // series' style and axis.
  EXPECT_EQ(state().current_colour, 15);
  EXPECT_EQ(state().fill_pattern, 0);
  EXPECT_EQ(state().line_pattern, 0);
  EXPECT_EQ(state().current_marker, 1);
  EXPECT_EQ(series_record(engine, 0)->axis, 1);
  EXPECT_EQ(chart().frame_drawn, 1);
  EXPECT_EQ(take_error(), (std::pair{0, 0}));
}

TEST_F(Plot, Modes) {
  chart_of(3, {{0, 1}, {5, 3}, {10, 2}});
  const pc::Image full = plotted(0);
  EXPECT_TRUE(same(plotted(3), full)) << "any other mode draws frame and series";

  const pc::Image frame_only = plotted(2);
  EXPECT_EQ(count_of(frame_only, 14), 0);
  EXPECT_EQ(count_of(frame_only, 15), count_of(full, 15) + count_of(full, 14) -
                                          count_of(frame_only, 14) - count_of(full, 14) +
                                          (count_of(frame_only, 15) - count_of(full, 15)))
      << "the frame";
  EXPECT_EQ(count_of(frame_only, 15), count_of(full, 15)) << "the same frame";

  // With the frame laid out, PLOT(1) draws the series only.
  const pc::Image series_only = plotted(1);
  EXPECT_EQ(count_of(series_only, 15), 0);
  EXPECT_EQ(count_of(series_only, 14), count_of(full, 14));

  // Directly after INITDATA no frame was laid out: PLOT(1) draws both.
  call("INITDATA", {num(2)});
  chart_of(3, {{0, 1}, {5, 3}, {10, 2}});
  EXPECT_TRUE(same(plotted(1), full));
}

TEST_F(Plot, WithoutRowsOnlyTheFrame) {
  chart_of(3, {});
  call("PLOT");
  const pc::Image image = screen();
  EXPECT_EQ(count_of(image, 14), 0);
  EXPECT_GT(count_of(image, 15), 100);
  EXPECT_EQ(runtime.memory().bad_frees(), 0u);
}

TEST_F(Plot, QNextContinuesFromTheFirstPlottedRow) {
  call("INITDATA", {num(2)});
  call("SET_TYPE", {num(1), num(1)});
  for (const char* text : {"Jan", "Feb", "Mar", "Apr"}) call("STORE_DATA", {str(text), num(2)});
  call("BUFF_LIMIT", {num(2), num(3)});
  call("PLOT");
  EXPECT_EQ(chart().text_cursor, 1);
  EXPECT_EQ(std::get<std::string>(call("QNEXT").result), "Feb");
}

TEST_F(Plot, XRangeKeepsTheRowsWithXInTheRange) {
  std::vector<std::pair<double, double>> rows;
  for (int x = 0; x <= 30; x += 5) rows.emplace_back(x, x);
  chart_of(5, rows, 4);
  EXPECT_EQ(call_int("X_RANGE", {num(1), num(10), num(20)}), 0);
  EXPECT_EQ(chart().frame_drawn, 1) << "laid out";
  // The scaling covers the rows in the range only.
  EXPECT_DOUBLE_EQ(axis_record(engine, kXAxis)->min, 10);
  EXPECT_DOUBLE_EQ(axis_record(engine, kXAxis)->max, 20);
  EXPECT_DOUBLE_EQ(axis_record(engine, kLeftYAxis)->max, 20);
  EXPECT_EQ(bios_mode(), 3) << "nothing drawn";

  call("PLOT");
  // Three square markers (24 pixels each): X = 10, 15 and 20, bounds included.
  EXPECT_EQ(count_of(screen(), 14), 3 * 24);

  // Off again: the bounds stay for the next time.
  EXPECT_EQ(call_int("X_RANGE", {num(0)}), 0);
  EXPECT_EQ(chart().x_range_on, 0);
  EXPECT_DOUBLE_EQ(chart().x_range_low, 10);
  EXPECT_DOUBLE_EQ(chart().x_range_high, 20);
  EXPECT_DOUBLE_EQ(axis_record(engine, kXAxis)->max, 30);
  // One bound alone changes neither.
  call("X_RANGE", {num(1), num(0)});
  EXPECT_DOUBLE_EQ(chart().x_range_low, 10);
  EXPECT_EQ(chart().x_range_on, 1);
}

// The bounds are stored X values: on a date axis a script passes day numbers;
// dates leave the bounds as they were.
TEST_F(Plot, XRangeOnADateAxisTakesDayNumbers) {
  call("INITDATA", {num(2)});
  call("SET_TYPE", {num(1), num(5)});
  for (const char* day : {"19900101", "19900201", "19900301", "19900401"})
    call("STORE_DATA", {date(day), num(1)});
  EXPECT_EQ(call_int("X_RANGE", {num(1), num(32872 + 14), num(32872 + 73)}), 0);
  EXPECT_DOUBLE_EQ(chart().x_range_low, 32872.0 + 14);
  EXPECT_EQ(series_record(engine, 1)->count, 2) << "February and March";
  call("X_RANGE", {num(1), date("19900101"), date("19900401")});
  EXPECT_DOUBLE_EQ(chart().x_range_low, 32872.0 + 14);
  EXPECT_DOUBLE_EQ(chart().x_range_high, 32872.0 + 73);
  EXPECT_EQ(series_record(engine, 1)->count, 2) << "still February and March";
}

TEST_F(Plot, AnAxisThatCannotBeScaledStopsIt) {
  chart_of(3, {{0, 1}, {50, 3}, {100, 2}});
  call("SET_XLOG", {num(1)});
  call("PLOT");
  EXPECT_EQ(take_error(), (std::pair{19, 6}));
  EXPECT_EQ(state().graphics_active, 4) << "graphics was switched on first";
  EXPECT_EQ(count_of(screen(), 14), 0);
  EXPECT_EQ(call_int("X_RANGE", {num(0)}), -1);
}

class PlotOnAMonochromeCard : public testing::EngineTest {
 protected:
  PlotOnAMonochromeCard() : EngineTest({.adapter = pc::Adapter::mda}) {}
};

TEST_F(PlotOnAMonochromeCard, EndsTheProgram) {
  EXPECT_EQ(call_int("VEKT_INIT", {num(8000)}), 0);
  call("INITDATA", {num(2)});
  try {
    call("PLOT");
    FAIL() << "PLOT returned";
  } catch (const pc::ProgramExit& exit) {
    EXPECT_EQ(exit.code, 1);
  }
}

}  // namespace
}  // namespace chart
