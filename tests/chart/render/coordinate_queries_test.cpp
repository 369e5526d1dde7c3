// ATX and ATY: device coordinates of world coordinates, chart values,
// screen percentages and character cells, on a 640x480 screen.
#include "tests/chart/render/frame_fixture.h"

namespace chart::testing {
namespace {

// Checks the pixel that ATX and ATY return for each mode, first with no chart, then against axes
// set by hand, and last from inside a label procedure while a frame is being drawn. Queries go
// through the host call interface, so arguments, result type and error codes are tested together.
// Setup opens no data buffers, so a test that needs a chart must open them before it calls
// chart().
class CoordinateQueries : public FrameTest {
 protected:
  void SetUp() override {  // no chart until a test makes one
    DrawTest::SetUp();
    rig.runtime.set_procedure_runner(&labels);
  }

  // A result that is not a 32-bit integer fails the test without ending it and yields -999, a
  // value no case here expects.
  std::int32_t query(std::string_view function, std::vector<host::Argument> args) {
    const host::Frame frame = call(function, std::move(args));
    const auto* value = std::get_if<std::int32_t>(&frame.result);
    EXPECT_NE(value, nullptr) << function << " returned no integer";
    return value ? *value : -999;
  }

  // A chart whose axes span 100..500 x 400..100 over 0..10 (second Y: 0..20).
  void axes() {
    ASSERT_EQ(open_data_buffers(engine, 32000, 2000), OpenBuffers::opened);
    chart(3);
    plot_area_axes(20);
  }
};

TEST_F(CoordinateQueries, ModesWithoutAChart) {
  struct Case {
    const char* function;
    double value;
    double mode;
    std::int32_t result;
  };
  // The 8x14 ROM font is current: cells are 8 x 14 pixels.
  const Case cases[] = {
      {"ATX", 25, 0, 160},      {"ATY", 25, 0, 120},     // world window 100 x 100
      {"ATX", 50, 2, 319},      {"ATY", 50, 2, 239},     // percent of the screen
      {"ATX", 10, 3, 80},       {"ATX", 10, 4, 87},      // character column 10
      {"ATY", 2, 3, 28},        {"ATY", 2, 4, 41},       // character row 2
      {"ATX", 12.7, 1, 12},     {"ATY", -12.7, 1, -12},  // no chart: the value itself
      {"ATX", 5, 7, 5},         {"ATY", -3.9, -1, -3},   // other modes
      {"ATX", 40000, 7, -25536}, {"ATX", 5, 65539, 40},  // 16-bit integers
      {"ATX", 70000, 1, 4464},                            // mode 1 without a chart too
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.function) + " " + std::to_string(c.value) + ", mode " +
                 std::to_string(c.mode));
    EXPECT_EQ(query(c.function, {num(c.value), num(c.mode)}), c.result);
  }
  EXPECT_EQ(engine.errors.last_code, 0);
  EXPECT_EQ(chart_record(engine), nullptr);
}

TEST_F(CoordinateQueries, ACellOutsideTheGridKeepsThePreviousBox) {
  // Column 3 leaves a box over columns 24..31 that the refused cells below then answer from, so
  // the order of these calls matters.
  EXPECT_EQ(query("ATX", {num(3), num(4)}), 31);
  EXPECT_EQ(query("ATX", {num(80), num(3)}), 24) << "column 80 of 80";
  EXPECT_EQ(query("ATX", {num(70000), num(3)}), 24);
  EXPECT_EQ(query("ATY", {num(-1), num(4)}), 13);
}

TEST_F(CoordinateQueries, ChartValues) {
  axes();
  EXPECT_EQ(query("ATX", {num(5), num(1)}), 300);
  EXPECT_EQ(query("ATY", {num(5), num(1)}), 250) << "after a reset: the left Y axis";
  // The second axis spans 0..20 over rows 400..100, so 5 lies at 400 - 300 * 5 / 20 = 325.
  EXPECT_EQ(query("ATY", {num(5), num(1), num(2)}), 325);
  EXPECT_EQ(query("ATY", {num(5), num(1), num(0)}), 300) << "axis 0 is the X axis";
  EXPECT_EQ(query("ATY", {num(5), num(1), num(7)}), 250) << "another axis: as not given";
  // Series record 0 names the Y axis used when the call gives none.
  series(0).axis = 2;
  EXPECT_EQ(query("ATY", {num(5), num(1)}), 325);
}

TEST_F(CoordinateQueries, DatesOnADateXAxis) {
  axes();
  series(0).type = kXDate;
  // 400 pixels over 100 days make 4 per day, and 1 March 1900 is day 59.
  axis(0).max = 100;
  EXPECT_EQ(query("ATX", {host::Value::date(*host::parse_date_text("19000301")), num(1)}),
            100 + 4 * 59);
  EXPECT_EQ(query("ATX", {num(59), num(1)}), 336) << "a number is a day number";
}

TEST_F(CoordinateQueries, InsideTheLabelProcedureOfTheSecondAxis) {
  ASSERT_EQ(open_data_buffers(engine, 32000, 2000), OpenBuffers::opened);
  chart(3);
  series(2).axis = 2;
  rows({{1, 0, 0}, {10, 10, 20}});
  std::vector<std::pair<double, std::int32_t>> asked;
  labels.action = [&](const LabelCall& label) {
    if (label.procedure == "DRAWYSCALE" && label.side == 2)
      asked.emplace_back(label.value, query("ATY", {num(label.value), num(1)}));
  };
  state().current_colour = 15;
  ASSERT_EQ(draw_chart_frame(engine, kFrameDraw), 0);
  ASSERT_FALSE(asked.empty());
  for (const auto& [value, row] : asked) EXPECT_EQ(row, value_to_pixel(engine, value, 2));
  // Guards against a vacuous match: the last value asked must fall on another row of the left
  // axis.
  EXPECT_NE(asked.back().second, value_to_pixel(engine, asked.back().first, 1));
  EXPECT_EQ(series(0).axis, 2) << "after the frame: the last Y axis drawn";
}

TEST_F(CoordinateQueries, ModeOrValueNotNumeric) {
  struct Case {
    const char* function;
    std::vector<host::Argument> args;
    std::pair<int, int> error;
  };
  const Case cases[] = {
      {"ATX", {num(5)}, {27, 3}},
      {"ATX", {num(5), str("1")}, {27, 3}},
      {"ATY", {num(5)}, {28, 3}},
      {"ATY", {str("5"), num(0)}, {28, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.function);
    EXPECT_EQ(query(c.function, c.args), -1);
    // Reading the error also clears it, so each case starts from none.
    EXPECT_EQ(take_error(), c.error);
  }
}

}  // namespace
}  // namespace chart::testing
