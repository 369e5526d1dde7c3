// Markers and single bars in the decoded screen: the shapes and their sizes
// relative to the screen, MARK_SIZE, G_MARKER, G_HBAR and G_VBAR.
#include "tests/chart/render/series_fixture.h"

namespace chart {
namespace {

using testing::lit;
using testing::num;
using testing::str;

class Markers : public testing::SeriesTest {
 protected:
  void marker(std::int16_t x, std::int16_t y, std::int16_t style, std::int16_t colour = 15) {
    call("G_MARKER", {num(x), num(y), num(style), num(colour)});
  }
};

// Half-sizes 3 x 3 at 640 x 480: each shape's extent and what lies inside it.
TEST_F(Markers, ShapesAndTheirFills) {
  struct Case {
    std::int16_t style;
    const char* box;  // lit bounding box
    bool centre_lit;  // (100, 100), inside every closed shape
    std::int16_t fill_pattern;
  };
  const Case cases[] = {
      {1, "97,97-103,103", true, 0},    // plus
      {2, "97,97-103,103", false, 0},   // triangle, point down: top edge, apex below
      {3, "97,97-103,103", false, 0},   // diamond
      {4, "97,97-103,103", false, 0},   // square
      {5, "97,97-103,103", false, 0},   // triangle, point up
      {6, "97,97-103,103", true, 0},    // diagonal cross
      {7, "97,97-103,103", true, 1},    // 2 filled
      {8, "97,97-103,103", true, 1},    // 3 filled
      {9, "97,97-103,103", true, 1},    // 4 filled
      {10, "97,97-103,103", true, 1},   // 5 filled
      {99, "97,100-106,100", true, 1},  // dash: twice as far rightward
      {0, "", false, 0},
      {11, "", false, 1},
      {-3, "", false, 0},
  };
  for (const Case& c : cases) {
    clear();
    marker(100, 100, c.style, 14);
    EXPECT_EQ(lit_box(), c.box) << "style " << c.style;
    EXPECT_EQ(lit(screen(), 100, 100), c.centre_lit) << "style " << c.style;
    EXPECT_EQ(state().fill_pattern, c.fill_pattern) << "style " << c.style;
    EXPECT_EQ(state().current_marker, c.style);
    EXPECT_EQ(state().current_colour, 14);
  }
  // The plus and the cross: their strokes exactly.
  clear();
  marker(100, 100, 1);
  EXPECT_EQ(row(100, 95, 105), "..#######..");
  EXPECT_EQ(column(100, 95, 105), "..#######..");
  EXPECT_EQ(lit_count(), 13);
  clear();
  marker(100, 100, 6);
  for (int d = -3; d <= 3; ++d) {
    EXPECT_TRUE(lit(screen(), 100 + d, 100 + d));
    EXPECT_TRUE(lit(screen(), 100 + d, 100 - d));
  }
  EXPECT_EQ(lit_count(), 13);
  // The triangles' flat sides and points.
  clear();
  marker(100, 100, 2);
  EXPECT_EQ(row(97, 96, 104), ".#######.");
  EXPECT_EQ(row(103, 96, 104), "....#....");
  clear();
  marker(100, 100, 5);
  EXPECT_EQ(row(97, 96, 104), "....#....");
  EXPECT_EQ(row(103, 96, 104), ".#######.");
  // The diamond's four points.
  clear();
  marker(100, 100, 3);
  EXPECT_EQ(row(100, 96, 104), ".#.....#.");
  EXPECT_EQ(column(100, 96, 104), ".#.....#.");
}

TEST_F(Markers, TheFilledSquareIsTheSquareFilledInTheMarkerColour) {
  marker(100, 100, 4, 12);
  EXPECT_TRUE(row_is(97, 97, 103, 12));
  EXPECT_TRUE(column_is(97, 97, 103, 12));
  EXPECT_EQ(row(100, 96, 104), ".#.....#.");
  clear();
  marker(100, 100, 9, 12);
  for (int y = 97; y <= 103; ++y) EXPECT_TRUE(row_is(y, 97, 103, 12)) << y;
  EXPECT_EQ(lit_count(), 49);
}

TEST_F(Markers, TheMarkerLineFollowsTheLinePattern) {
  state().line_pattern = 4;  // AAAAh: every other pixel
  marker(100, 100, 99);
  EXPECT_EQ(row(100, 97, 106), "#.#.#.#.#.");
}

TEST_F(Markers, AMarkerFarOffTheScreenDrawsNothing) {
  for (const auto& [x, y] :
       {std::pair{32767, 100}, {-32768, 100}, {100, 32767}, {-32768, -32768}}) {
    for (std::int16_t style : {1, 3, 6, 9, 10, 99}) {
      marker(static_cast<std::int16_t>(x), static_cast<std::int16_t>(y), style);
      EXPECT_EQ(lit_count(), 0) << x << "," << y << " style " << style;
    }
  }
}

class MarkersAt640x350 : public testing::SeriesTest {
 protected:
  MarkersAt640x350() : SeriesTest(mode_class::kEga) {}
};

TEST_F(MarkersAt640x350, ThePlusIsThreeByTwo) {
  call("G_MARKER", {num(100), num(100), num(1), num(15)});
  EXPECT_EQ(row(100, 96, 104), ".#######.");
  EXPECT_EQ(column(100, 97, 103), ".#####.");
  EXPECT_EQ(lit_count(), 11);
}

TEST_F(Markers, MarkSizeSetsAndReadsTheDivisors) {
  call("MARK_SIZE", {num(100), num(75)});
  EXPECT_EQ(marker_half_sizes(engine).hx, 6);
  EXPECT_EQ(marker_half_sizes(engine).hy, 6);
  marker(100, 100, 1);
  EXPECT_EQ(row(100, 93, 107), ".#############.");

  const host::Frame read = call("MARK_SIZE", {ref(num(0)), ref(num(0))});
  EXPECT_EQ(read.args[0].stored, 100);
  EXPECT_EQ(read.args[1].stored, 75);

  // One argument by reference and the other not, or a non-numeric one: nothing.
  const host::Frame mixed = call("MARK_SIZE", {ref(num(10)), num(10)});
  EXPECT_FALSE(mixed.args[0].stored.has_value());
  call("MARK_SIZE", {num(10), str("10")});
  call("MARK_SIZE", {num(10)});
  EXPECT_EQ(engine.markers.marker_div_x, 100);
  EXPECT_EQ(engine.markers.marker_div_y, 75);
}

class MarkersAt320x200 : public testing::SeriesTest {
 protected:
  MarkersAt320x200() : SeriesTest(mode_class::kCga4Colour) {}
};

// The divisions are unsigned: large, negative and (by choice) zero divisors
// all give the smallest marker.
TEST_F(MarkersAt320x200, TheSmallestMarkerIsOnePixelEachWay) {
  EXPECT_EQ(marker_half_sizes(engine).hx, 1);
  EXPECT_EQ(marker_half_sizes(engine).hy, 1);
  for (const auto& [dx, dy] : {std::pair{1000, 1000}, {-1, -5}, {0, 0}}) {
    call("MARK_SIZE", {num(dx), num(dy)});
    EXPECT_EQ(marker_half_sizes(engine).hx, 1) << dx;
    EXPECT_EQ(marker_half_sizes(engine).hy, 1) << dy;
  }
  call("MARK_SIZE", {num(2), num(2)});
  EXPECT_EQ(marker_half_sizes(engine).hx, 160);
  EXPECT_EQ(marker_half_sizes(engine).hy, 100);
}

class SingleBars : public testing::SeriesTest {
 protected:
  void SetUp() override {
    SeriesTest::SetUp();
    ASSERT_FALSE(HasFatalFailure());
    call("INITDATA", {num(2)});
    for (int i = 0; i < 5; ++i) call("STORE_DATA", {num(i * 2), num(i)});
  }
};

TEST_F(SingleBars, AVerticalBarIsAShareOfOneXSlot) {
  lay_out(50, 600, 0, 10, 10, 440, 40, 0, 10, 10);
  call("G_VBAR", {num(400), num(300), num(200), num(4), num(14), num(0.5)});
  // W = 550 / 11 = 50, half = 12: columns 188..212, rows 300..400.
  EXPECT_EQ(lit_box(), "188,300-212,400");
  EXPECT_TRUE(row_is(400, 188, 212, 14));
  EXPECT_TRUE(column_is(188, 300, 400, 14));
  EXPECT_EQ(state().fill_pattern, 4);
  EXPECT_EQ(state().current_marker, 4);
  EXPECT_EQ(state().current_colour, 14);
  EXPECT_LT(lit_count(), 25 * 101) << "patterned inside";

  // More rows than tick intervals: one slot per stored row, 550 / 6.
  clear();
  axis(kXAxis).tick_count = 3.9;
  call("G_VBAR", {num(400), num(300), num(200), num(1), num(14), num(0.5)});
  EXPECT_EQ(lit_box(), "178,300-222,400");
  // A text X axis counts the tick intervals whatever the rows.
  clear();
  series(0).type = kXText;
  call("G_VBAR", {num(400), num(300), num(200), num(1), num(14), num(0.5)});
  EXPECT_EQ(lit_box(), "172,300-228,400");  // 550 / 4.9 / 4 = 28
}

TEST_F(SingleBars, AHorizontalBarIsAShareOfOneYSlot) {
  lay_out(50, 600, 0, 10, 10, 440, 40, 0, 10, 10);
  call("G_HBAR", {num(100), num(300), num(200), num(1), num(12), num(1.0)});
  // half = -400 / 11 / 2 = -18: rows 182..218.
  EXPECT_EQ(lit_box(), "100,182-300,218");
  EXPECT_TRUE(column_is(100, 182, 218, 12));
  // The slots are those of the Y axis series record 0 names.
  clear();
  series(0).axis = 2;
  axis(kSecondYAxis).tick_count = 3;
  call("G_HBAR", {num(100), num(300), num(200), num(1), num(12), num(0.5)});
  EXPECT_EQ(lit_box(), "100,175-300,225");  // -400 / 4 * 0.5 / 2 = -25
}

TEST_F(SingleBars, TheirOwnStyleAndColourReplaceAMarkersOnes) {
  call("G_MARKER", {num(10), num(10), num(3), num(12)});
  lay_out(50, 600, 0, 10, 10, 440, 40, 0, 10, 10);
  fill_screen(15);
  call("G_VBAR", {num(400), num(300), num(200), num(0), num(0), num(0.5)});
  EXPECT_TRUE(column_is(188, 300, 400, 0));
  EXPECT_TRUE(row_is(300, 188, 212, 0));
  EXPECT_TRUE(row_is(350, 189, 211, 15)) << "no fill";
  EXPECT_EQ(state().fill_pattern, 0);
  EXPECT_EQ(state().current_colour, 0);
}

// Before any frame the layout is the zeroed records': the bar is one pixel
// thick. A degenerate slot (tick count -1) is drawn the same way.
TEST_F(SingleBars, WithoutALayoutOrASlotTheBarHasNoThickness) {
  call("G_VBAR", {num(400), num(300), num(200), num(1), num(14), num(0.5)});
  EXPECT_EQ(lit_box(), "200,300-200,400");
  clear();
  lay_out(50, 600, 0, 10, -1, 440, 40, 0, 10, -1);
  series(0).type = kXText;  // slots by tick intervals
  call("G_VBAR", {num(400), num(300), num(200), num(1), num(14), num(0.5)});
  EXPECT_EQ(lit_box(), "200,300-200,400");
  clear();
  call("G_HBAR", {num(100), num(300), num(200), num(1), num(12), num(1.0)});
  EXPECT_EQ(lit_box(), "100,200-300,200");
}

class SingleBarsWithoutAChart : public testing::SeriesTest {};

TEST_F(SingleBarsWithoutAChart, DrawNothingAndReportNothing) {
  call("G_HBAR", {num(100), num(300), num(200), num(1), num(12), num(1.0)});
  call("G_VBAR", {num(400), num(300), num(200), num(1), num(14), num(0.5)});
  EXPECT_EQ(lit_count(), 0);
  EXPECT_EQ(take_error(), (std::pair{0, 0}));
  EXPECT_EQ(state().current_colour, 0) << "nothing set either";
  call("G_MARKER", {num(100), num(100), num(1), num(15)});
  EXPECT_EQ(lit_count(), 13) << "a marker needs no chart";
}

}  // namespace
}  // namespace chart
