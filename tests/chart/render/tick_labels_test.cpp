// X_SCALE and Y_SCALE place the host's labels beside the axes; RET_VALUE and
// RET_SIDE hand the tick to the host. Labels of one full block (DBh) show
// each text's box exactly: 8 columns by 16 rows in the 8x16 font.
#include "tests/chart/render/frame_fixture.h"

namespace chart::testing {
namespace {

const std::string kBlock = "\xDB";

class TickLabels : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    chart(3);
    plot_area_axes();  // 100..500 x 100..400 over 0..10 on every axis
  }
  bool no_result(const host::Frame& frame) const {
    return std::holds_alternative<std::monostate>(frame.result);
  }
};

TEST_F(TickLabels, XLabelsAlternateBetweenRowsWhenStaggered) {
  record().stagger_rows = 1;
  record().stagger_counter = 0;
  call("GRF_COLORS", {num(15), num(15), num(11)});
  // Rows: bottom + (2 + 16) x (row + 1) + 4 is the label's bottom row.
  const int bottoms[] = {422, 440, 422};
  for (int i = 0; i < 3; ++i) {
    clear();
    call("X_SCALE", {str(kBlock), num(5)});
    EXPECT_EQ(lit_box(0, 0, 639, 479), (std::array<int, 4>{296, bottoms[i] - 15, 303, bottoms[i]}))
        << i;
  }
  EXPECT_EQ(at(296, 422), vga_colour(11));
  EXPECT_EQ(record().stagger_counter, 1);
}

TEST_F(TickLabels, UnstaggeredLabelsShowEveryRowsPlusOneth) {
  record().stagger_rows = 1;
  record().stagger_counter = 0;
  record().stagger_labels = 0;
  const bool drawn[] = {true, false, true, false};
  for (int i = 0; i < 4; ++i) {
    clear();
    call("X_SCALE", {str(kBlock), num(5)});
    const auto box = lit_box(0, 0, 639, 479);
    EXPECT_EQ(box[0] != -1, drawn[i]) << i;
    if (drawn[i]) {
      EXPECT_EQ(box[3], 422) << "always the first row";
    }
  }
}

TEST_F(TickLabels, XLabelOfADateAxis) {
  series(0).type = kXDate;
  axis(0).max = 100;
  call("X_SCALE", {str(kBlock), host::Value::date(*host::parse_date_text("19000301"))});
  // Day 59 lies at column 100 + 4 x 59 = 336.
  EXPECT_EQ(lit_box(0, 0, 639, 479)[0], 336 - 4);
}

TEST_F(TickLabels, YLabelsBesideEitherAxisCentredOnTheTick) {
  series(0).axis = 1;
  call("Y_SCALE", {str(kBlock), num(5)});
  // Value 5 is row 250; the left label ends 5 pixels left of the plot area.
  EXPECT_EQ(lit_box(0, 0, 639, 479), (std::array<int, 4>{87, 242, 94, 257}));

  clear();
  series(0).axis = 2;
  axis(2).max = 20;
  call("Y_SCALE", {str(kBlock), num(5)});
  // On the second axis 5 is row 325; the label starts 6 pixels right of it.
  EXPECT_EQ(lit_box(0, 0, 639, 479), (std::array<int, 4>{506, 317, 513, 332}));
}

TEST_F(TickLabels, WrongArgumentsDrawNothing) {
  struct Case {
    const char* function;
    std::vector<host::Argument> args;
    std::pair<int, int> error;
  };
  const Case cases[] = {
      {"X_SCALE", {str("x")}, {22, 3}},
      {"X_SCALE", {num(1), num(2)}, {22, 3}},
      {"X_SCALE", {str("x"), str("y")}, {22, 3}},
      {"X_SCALE", {str("x"), num(2), num(3)}, {22, 3}},
      {"Y_SCALE", {str("y")}, {23, 3}},
      {"Y_SCALE", {str("y"), host::Value::date(*host::parse_date_text("19900101"))}, {23, 3}},
      {"Y_SCALE", {num(1), num(2)}, {23, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.function);
    const std::int16_t counter = record().stagger_counter;
    EXPECT_TRUE(no_result(call(c.function, c.args)));
    EXPECT_EQ(take_error(), c.error);
    EXPECT_EQ(record().stagger_counter, counter);
  }
  EXPECT_EQ(lit_count(), 0);
}

TEST_F(TickLabels, ReadersOfTheTick) {
  record().tick_value = 2.5;
  series(0).axis = 2;
  EXPECT_EQ(std::get<double>(call("RET_VALUE").result), 2.5);
  EXPECT_EQ(std::get<double>(call("RET_SIDE").result), 2.0);
}

// Before INITDATA there is nothing to read and nowhere to draw.
class TickLabelsWithoutChart : public FrameTest {
 protected:
  void SetUp() override { DrawTest::SetUp(); }
};

TEST_F(TickLabelsWithoutChart, NoRecordsNoResult) {
  EXPECT_TRUE(std::holds_alternative<std::monostate>(call("RET_VALUE").result));
  EXPECT_TRUE(std::holds_alternative<std::monostate>(call("RET_SIDE").result));
  call("X_SCALE", {str("x"), num(1)});
  EXPECT_EQ(take_error(), (std::pair{22, 3}));
  call("Y_SCALE", {str("y"), num(1)});
  EXPECT_EQ(take_error(), (std::pair{23, 3}));
  EXPECT_EQ(chart_record(engine), nullptr);
}

}  // namespace
}  // namespace chart::testing
