// The chart frame: layout of the plot area, insets, bar width and label rows,
// and the frame drawn in the decoded screen.
#include "tests/chart/render/frame_fixture.h"

namespace chart::testing {
namespace {

class ChartFrame : public FrameTest {};

// 640 x 480, all fonts 16 rows with 8-pixel digits, one series on the left Y
// axis labelled 4 wide ("0.40"), no axis titles, a chart title.
TEST_F(ChartFrame, WorkedExampleLayoutAndRectangle) {
  chart(2);
  rows({{1, 0.0}, {10, 0.37}});
  call("G_LABEL", {str("Title")});
  ASSERT_EQ(frame(), 0);
  EXPECT_EQ(axis(1).label_width, 4);
  EXPECT_EQ(record().stagger_rows, 0);
  EXPECT_EQ(record().y_axes_used, 1);
  EXPECT_EQ(record().frame_drawn, 1);
  EXPECT_EQ(axis(0).pixel_start, 39);
  EXPECT_EQ(axis(0).pixel_end, 614);
  EXPECT_EQ(axis(1).pixel_start, 455);
  EXPECT_EQ(axis(1).pixel_end, 36);
  EXPECT_EQ(axis(2).pixel_start, 455);
  EXPECT_EQ(axis(2).pixel_end, 36);
  const pc::Image image = screen();
  // The plot rectangle from (38, 456) to (615, 35).
  EXPECT_TRUE(lit(image, 38, 456));
  EXPECT_TRUE(lit(image, 615, 35));
  EXPECT_TRUE(lit(image, 300, 35));
  EXPECT_FALSE(lit(image, 300, 34));
  EXPECT_FALSE(lit(image, 616, 200));
}

struct Margins {
  const char* what;
  std::vector<std::uint8_t> axes;  // the axis of each Y series
  const char* left_title;
  const char* second_title;
  double left, right;
  std::int16_t y_axes_used;
};

// Label widths: series 1 (0..0.37) is 4 wide ("0.40"), series 2 (0..150) 3 wide.
TEST_F(ChartFrame, MarginsByTheYAxesInUseAndTheirTitles) {
  const Margins cases[] = {
      {"no Y axis used, no titles", {}, "", "", 25, 614, 0},
      {"only the second axis", {2}, "", "", 25, 639 - 2 - 32 - 2, 2},
      {"only the left axis", {1}, "", "", 2 + 32 + 5, 614, 1},
      {"both axes", {1, 2}, "", "", 39, 639 - 2 - 24 - 2, 3},
      {"both with titles", {1, 2}, "L", "S", 2 + 32 + 16 + 16, 639 - 2 - 24 - 32, 3},
      {"titles without series", {}, "L", "S", 16 + 16 + 2, 639 - 34, 0},
  };
  for (const Margins& c : cases) {
    SCOPED_TRACE(c.what);
    chart(3);
    series(1).type = 0;
    series(2).type = 0;
    for (std::size_t i = 0; i < c.axes.size(); ++i) {
      series(static_cast<int>(i) + 1).type = 1;
      series(static_cast<int>(i) + 1).axis = c.axes[i];
    }
    rows({{1, 0.0, 0}, {10, 0.37, 150}});
    call("Y_LABEL", {str(c.left_title), num(1)});
    call("Y_LABEL", {str(c.second_title), num(2)});
    ASSERT_EQ(frame(kFrameLayoutOnly), 0);
    EXPECT_EQ(record().y_axes_used, c.y_axes_used);
    EXPECT_EQ(axis(0).pixel_start, c.left);
    EXPECT_EQ(axis(0).pixel_end, c.right);
  }
}

TEST_F(ChartFrame, AxesDrawnOnlyWhereUsedAndTitlesAlways) {
  chart(2);
  series(1).type = 0;
  rows({{1, 2}, {10, 3}});
  call("Y_LABEL", {str("\xDB"), num(1)});
  ASSERT_EQ(frame(), 0);
  EXPECT_TRUE(labels.values("DRAWYSCALE").empty());
  EXPECT_FALSE(labels.values("DRAWXSCALE").empty());
  // The left title of an axis without series, turned a quarter, centred on
  // the plot area's middle row (16..455: 235), its bottom glyph row on column
  // left - wY1 - 2 - fhS = 34 - 0 - 2 - 16.
  EXPECT_EQ(axis(0).pixel_start, 34);
  EXPECT_EQ(lit_box(0, 0, 30, 479), (std::array<int, 4>{1, 231, 16, 238}));
}

TEST_F(ChartFrame, XInsets) {
  struct Case {
    const char* what;
    std::uint8_t x_kind;
    int rows;
    bool equal_x;
    std::int16_t x_inset_on;
    std::int16_t inset;  // with the plot area 39..614 (575 wide)
  };
  const Case cases[] = {
      {"numbers, no bars", kXNumber, 9, false, 0, 0},
      {"text axis of 12 rows: one category slot", kXText, 12, false, 0, 575 / 12},
      {"numbers with the inset asked for: a tick slot", kXNumber, 9, false, 1, 575 / 9},
      {"all X equal: the whole width", kXNumber, 3, true, 0, 575},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    chart(2);
    record().x_inset_on = c.x_inset_on;
    for (int r = 0; r < c.rows; ++r) {
      const double x = c.equal_x ? 5 : r + 1;
      store_row({c.x_kind == kXText ? str("ab") : num(x), num(r % 2 ? 0.37 : 0.0)});
    }
    ASSERT_EQ(frame(kFrameLayoutOnly), 0);
    EXPECT_EQ(axis(0).pixel_start, 39);
    EXPECT_EQ(axis(0).pixel_end, 614);
    EXPECT_EQ(axis(0).inset, c.inset);
    if (c.equal_x) {
      EXPECT_EQ(value_to_pixel(engine, 5, 0), (614 - 39) / 2 + 39);
    }
  }
}

TEST_F(ChartFrame, OuterLabelsWidenTheInset) {
  // A second Y axis only: the left edge is 25, so half a label of 8 digits
  // (32 pixels) needs 2 x (32 - 25) more inset at the left end.
  chart(2);
  series(1).axis = 2;
  rows({{1, 1}, {10, 2}});
  call("SET_XSIZE", {num(8)});
  ASSERT_EQ(frame(kFrameLayoutOnly), 0);
  EXPECT_EQ(axis(0).pixel_start, 25);
  EXPECT_EQ(axis(0).inset, 14);
  EXPECT_EQ(value_to_pixel(engine, 1, 0), 32);
}

TEST_F(ChartFrame, BarWidth) {
  struct Case {
    const char* what;
    std::int16_t fixed;
    int bar_series;
    std::int16_t width;
  };
  // Ten rows 1..10 on the X axis 1..10 (9 intervals, below the 10 rows): a
  // slot is 575 / 11 = 52 pixels, 0.75 of it shared among the bar series.
  const Case cases[] = {
      {"fixed width", 10, 1, 10},
      {"one bar series", 0, 1, 52 * 3 / 4},
      {"two bar series", 0, 2, 52 * 3 / 4 / 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    chart(3);
    series(1).type = 3;
    series(2).type = c.bar_series == 2 ? 3 : 1;
    call("SET_BARWID", {num(c.fixed)});
    for (int r = 1; r <= 10; ++r) rows({{double(r), 0.1 * r, 0.2}});
    ASSERT_EQ(frame(kFrameLayoutOnly), 0);
    EXPECT_EQ(record().bar_slots, c.bar_series);
    EXPECT_EQ(record().bar_width, c.width);
  }
}

// A row range that plots nothing (the first row limit beyond the stored
// rows) is no negative row count: the slot width divides by one slot.
TEST_F(ChartFrame, BarWidthOverNoPlottedRows) {
  chart(2);
  series(1).type = 3;
  rows({{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}});
  call("BUFF_LIMIT", {num(7), num(9)});
  ASSERT_EQ(frame(kFrameLayoutOnly), 0);
  EXPECT_GE(record().bar_width, 0);
  EXPECT_LE(record().bar_width, 575);
}

TEST_F(ChartFrame, StaggeredXLabelRows) {
  // Ticks 20 pixels apart (29 intervals over 589 pixels), labels 4 wide:
  // a label and a digit cell need 40 pixels, so two rows.
  chart(2);
  series(1).type = 0;
  rows({{0, 1}, {29, 2}});
  call("SET_XUSER", {num(1)});
  call("SET_XSTEP", {num(1)});
  call("SET_XSIZE", {num(4)});
  ASSERT_EQ(frame(kFrameLayoutOnly), 0);
  EXPECT_EQ(value_to_pixel(engine, 1, 0) - value_to_pixel(engine, 0, 0), 20);
  EXPECT_EQ(record().stagger_rows, 1);
  EXPECT_EQ(axis(1).pixel_start, 479 - 24 - 18);

  call("SET_STAGGR", {num(0)});
  ASSERT_EQ(frame(kFrameLayoutOnly), 0);
  EXPECT_EQ(record().stagger_rows, 1);
  EXPECT_EQ(axis(1).pixel_start, 479 - 24);

  call("SET_XNOLBL", {num(1)});
  ASSERT_EQ(frame(kFrameLayoutOnly), 0);
  EXPECT_EQ(record().stagger_rows, 0);
}

TEST_F(ChartFrame, OneRowTextAxisKeepsOneLabelRow) {
  chart(2);
  store_row({str("only"), num(1)});
  ASSERT_EQ(frame(kFrameLayoutOnly), 0);
  EXPECT_EQ(record().stagger_rows, 0);
}

TEST_F(ChartFrame, LayoutOnlyDrawsNothing) {
  chart(2);
  rows({{1, 1}, {2, 3}});
  call("G_LABEL", {str("Title")});
  EXPECT_EQ(frame(kFrameLayoutOnly), 0);
  EXPECT_EQ(record().frame_drawn, 1);
  EXPECT_EQ(lit_count(), 0);
  EXPECT_TRUE(labels.calls.empty());
}

TEST_F(ChartFrame, LogarithmicXAxisThroughZeroIsRefused) {
  chart(2);
  rows({{0, 1}, {100, 3}});
  call("SET_XLOG", {num(1)});
  EXPECT_EQ(frame(), -1);
  EXPECT_EQ(take_error(), (std::pair{19, 6}));
  EXPECT_EQ(record().frame_drawn, 1);
  EXPECT_EQ(lit_count(), 0);
}

TEST_F(ChartFrame, LeftYInsetOverAnEmptyTextAxis) {
  // A text X axis without rows has -1 tick intervals: no inset, not a
  // division by zero.
  chart(2);
  series(0).type = kXText;
  call("SET_YINSET", {num(1)});
  ASSERT_EQ(frame(kFrameLayoutOnly), 0);
  EXPECT_EQ(axis(1).inset, 0);
}

TEST_F(ChartFrame, PlotBackgroundAndOutline) {
  chart(2);
  rows({{1, 1}, {2, 3}});
  call("GRF_COLORS", {num(15), num(15), num(15), num(15), num(15), num(-1), num(1)});
  state().fill_pattern = 5;
  ASSERT_EQ(frame(), 0);
  const int x0 = static_cast<int>(axis(0).pixel_start) - 1;
  EXPECT_EQ(at(300, 200), vga_colour(1));
  EXPECT_EQ(at(x0, 200), vga_colour(15));
  EXPECT_EQ(state().fill_pattern, 0);

  // Without the outline, only the background marks the rectangle's edge.
  clear();
  call("SET_OUTLIN", {num(0)});
  call("SET_YLINE", {num(0)});
  call("SET_XLINE", {num(0)});
  ASSERT_EQ(frame(), 0);
  EXPECT_EQ(at(x0, 200), vga_colour(1));
}

TEST_F(ChartFrame, TitlesInTheirPlaces) {
  // Full blocks (DBh) show each text's box exactly.
  chart(2);
  rows({{1, 0.0}, {10, 0.37}});
  call("SET_XNOLBL", {num(1)});
  call("SET_YNOLBL", {num(1)});
  call("G_LABEL", {str("\xDB")});
  call("X_LABEL", {str("\xDB")});
  call("GRF_COLORS", {num(15), num(15), num(15), num(14), num(13)});
  ASSERT_EQ(frame(), 0);
  // Chart title: centred on column (614 - 39) / 2 + 39 = 326, its bottom row
  // at top - fhS - 4.
  const int top = static_cast<int>(axis(1).pixel_end);
  const int bottom = static_cast<int>(axis(1).pixel_start);
  EXPECT_EQ(lit_box(0, 0, 639, top - 2),
            (std::array<int, 4>{322, top - 16 - 4 - 15, 329, top - 20}));
  EXPECT_EQ(at(322, top - 20), vga_colour(13));
  // X title: its top row at bottom + 8 + fhS + fhL.
  EXPECT_EQ(lit_box(0, bottom + 5, 639, 479),
            (std::array<int, 4>{322, bottom + 40, 329, bottom + 55}));
  EXPECT_EQ(at(322, bottom + 40), vga_colour(14));
}

TEST_F(ChartFrame, YTitleWithAnEmptyLabelFont) {
  chart(2);
  rows({{1, 1}, {2, 3}});
  call("Y_LABEL", {str("Left"), num(1)});
  record().label_font = 3;
  EXPECT_EQ(frame(), 0);
  EXPECT_EQ(engine.errors.last_class, 18);
}

}  // namespace
}  // namespace chart::testing
