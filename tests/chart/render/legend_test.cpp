// The legend: its measured size, the placement of the box and the entries,
// the samples of each plot type, and LEGEND_SAY's arguments and errors.
#include "tests/chart/render/series_fixture.h"

namespace chart {
namespace {

using testing::num;
using testing::str;

// Slot 1, the scale font, is the 8x14 ROM font on a VGA: texts of 5 and 7
// characters are 40 and 56 pixels wide, fhS is 14.
class Legend : public testing::SeriesTest {
 protected:
  void SetUp() override {
    SeriesTest::SetUp();
    ASSERT_FALSE(HasFatalFailure());
    call("INITDATA", {num(5)});
    ASSERT_EQ(scaled_font_height(engine, 1), 14);
    // Series 1 lines with square markers, series 2 solid bars; 3 and 4 unlisted.
    set_series(1, 1, 4, 14, "Alpha");
    set_series(2, 3, 1, 12, "Bravo12");
  }
  void set_series(int i, int type, int style, int colour, const char* text) {
    call("SET_TYPE", {num(i), num(type)});
    call("SET_STYLE", {num(i), num(style)});
    call("SET_COLOR", {num(i), num(colour)});
    call("LEGEND_SET", {num(i), str(text)});
  }
  LegendSize measure(bool vertical, int extra_gap = 0) {
    LegendPlacement placement;
    placement.vertical = vertical;
    placement.extra_gap = extra_gap;
    return measure_legend(engine, placement);
  }
};

TEST_F(Legend, TheWorkedExampleMeasures) {
  EXPECT_EQ(measure(true), (LegendSize{68, 32}));
  EXPECT_EQ(measure(false), (LegendSize{140, 14}));
  EXPECT_EQ(lit_count(), 0) << "measuring draws nothing";
  // A gap of -20 in one line: 12, each sample right after the previous text.
  EXPECT_EQ(measure(false, -20), (LegendSize{120, 14}));
}

TEST_F(Legend, OneUnderTheOther) {
  call("LEGEND_SAY", {num(100), num(100), num(1)});
  // The square marker centred 3 pixels into the entry, half way down it.
  // The text's ink lies in its cells: from column cx + 12, rows cy .. cy + 13.
  EXPECT_EQ(colour_box(14), "100,103-150,113");
  EXPECT_TRUE(row_is(104, 100, 106, 14));
  EXPECT_TRUE(row_is(110, 100, 106, 14));
  // The bar sample 6 pixels wide and fhS tall, 18 rows further down.
  EXPECT_EQ(colour_box(12), "100,118-166,132");
  EXPECT_TRUE(column_is(100, 118, 132, 12));
  EXPECT_TRUE(row_is(125, 100, 106, 12)) << "style 1: solid";
  // The texts begin 12 pixels into the entry.
  EXPECT_EQ(row(107, 107, 112), ".....#");
  EXPECT_EQ(state().current_colour, 12);
  EXPECT_EQ(state().current_marker, 1);
  EXPECT_EQ(state().fill_pattern, 0);
  EXPECT_EQ(state().line_pattern, 0);
  EXPECT_EQ(take_error(), (std::pair{0, 0}));
}

TEST_F(Legend, InOneLine) {
  call("LEGEND_SAY", {num(100), num(100), num(0)});
  EXPECT_EQ(colour_box(14), "100,103-150,113");
  // The second entry begins at x + 72, its text at x + 84.
  EXPECT_EQ(colour_box(12), "172,100-238,114");
  EXPECT_TRUE(column_is(172, 100, 114, 12));
  EXPECT_EQ(row(107, 179, 183), ".....");
}

TEST_F(Legend, AlignedAtTheBottomRightWithAnOutlinedMargin) {
  call("SET_TYPE", {num(2), num(0)});
  call("LEGEND_SAY", {num(630), num(340), num(1), num(2), num(2)});
  // W = 40 + 12, H = 14: the entries end at column 630 and row 340.
  EXPECT_EQ(lit_box(), "578,329-628,339");
  clear();
  call("LEGEND_SAY", {num(630), num(340), num(1), num(2), num(2), num(4)});
  EXPECT_EQ(colour_box(15), "574,322-634,344");
  EXPECT_TRUE(row_is(344, 574, 634, 15));
  EXPECT_TRUE(column_is(634, 322, 344, 15));
  // Centred on both axes.
  clear();
  call("LEGEND_SAY", {num(300), num(200), num(1), num(1), num(1)});
  EXPECT_EQ(lit_box(), "274,196-324,206");
}

TEST_F(Legend, ABackgroundFillsTheBoxFirst) {
  call("GRF_COLORS", {host::Value::nil(), host::Value::nil(), host::Value::nil(),
                      host::Value::nil(), host::Value::nil(), num(1)});
  call("LEGEND_SAY", {num(100), num(100), num(1), num(0), num(0), num(3)});
  EXPECT_EQ(colour_box(1), "98,98-170,134") << "inside the outline";
  EXPECT_TRUE(row_is(97, 97, 171, 15)) << "the outline over it";
  EXPECT_TRUE(row_is(98, 98, 170, 1));
  EXPECT_TRUE(row_is(104, 100, 106, 14)) << "the samples over the background";
  EXPECT_EQ(state().fill_pattern, 0);
}

// A filled marker or a bar with a style leaves its fill pattern set; the
// legend drawn next still outlines its box: the screen is the legend's own
// with the earlier drawing beside it, pixel for pixel.
TEST_F(Legend, TheOutlineIgnoresTheFillLeftByTheDrawingBefore) {
  const std::vector<host::Argument> legend = {num(100), num(100), num(1), num(0), num(0), num(3)};
  call("LEGEND_SAY", legend);
  const pc::Image alone = screen();
  const std::pair<const char*, std::vector<host::Argument>> before[] = {
      {"G_MARKER", {num(20), num(20), num(9), num(13)}},  // a filled square
      {"G_MARKER", {num(20), num(20), num(8), num(13)}},  // a filled diamond
      {"G_VBAR", {num(10), num(30), num(20), num(4), num(13), num(0.5)}},
      {"G_HBAR", {num(10), num(30), num(20), num(1), num(13), num(0.5)}},
  };
  for (const auto& [name, args] : before) {
    clear();
    call(name, args);
    const pc::Image drawn = screen();
    ASSERT_NE(state().fill_pattern, 0) << name;
    call("LEGEND_SAY", legend);
    const pc::Image both = screen();
    int differing = 0;
    for (int y = 0; y < both.height; ++y) {
      for (int x = 0; x < both.width; ++x) {
        const pc::Rgb expected = testing::lit(drawn, x, y) ? drawn.at(x, y) : alone.at(x, y);
        differing += both.at(x, y) == expected ? 0 : 1;
      }
    }
    EXPECT_EQ(differing, 0) << name;
    EXPECT_TRUE(row_is(97, 97, 171, 15)) << name << ": the outline";
    EXPECT_TRUE(row_is(99, 98, 170, 0)) << name << ": nothing inside it";
    EXPECT_EQ(state().fill_pattern, 0) << name;
  }
}

TEST_F(Legend, NoListedSeriesStillDrawsTheBox) {
  call("SET_TYPE", {num(1), num(0)});
  call("LEGEND_SET", {num(2), str("")});
  EXPECT_EQ(measure(true), (LegendSize{0, -4}));
  EXPECT_EQ(measure(false), (LegendSize{-20, 14}));
  call("LEGEND_SAY", {num(100), num(100), num(1), num(0), num(0), num(5)});
  EXPECT_EQ(lit_box(), "95,95-105,101");
}

TEST_F(Legend, SamplesByPlotType) {
  // An area (type 2): its text only. A marker series of style 0: a dash
  // from cx + 3 - hx to cx + 3 + 2 hx in the series line pattern.
  set_series(1, 2, 5, 14, "Alpha");
  set_series(2, 5, 0, 12, "Bravo12");
  call("SET_LN_PAT", {num(2), num(4)});
  call("LEGEND_SAY", {num(100), num(100), num(1)});
  EXPECT_EQ(row(107, 100, 111), "............") << "no sample for an area";
  EXPECT_EQ(row(125, 98, 111), "..#.#.#.#.#...");
  EXPECT_EQ(state().current_marker, 99);
  EXPECT_EQ(state().line_pattern, 0);
  // A stacked bar series gets a bar sample in its fill pattern.
  clear();
  set_series(2, 4, 8, 12, "Bravo12");
  call("LEGEND_SAY", {num(100), num(100), num(1)});
  EXPECT_TRUE(column_is(100, 118, 132, 12));
  EXPECT_FALSE(row_is(125, 101, 105, 12)) << "pattern 8 leaves rows of the inside dark";
}

TEST_F(Legend, WrongArgumentsAreRefused) {
  for (const std::vector<host::Argument>& args : {std::vector<host::Argument>{num(100), num(100)},
                                                  {str("100"), num(100), num(1)},
                                                  {num(100), host::Value::nil(), num(1)}}) {
    call("LEGEND_SAY", args);
    EXPECT_EQ(take_error(), (std::pair{32, 3}));
  }
  EXPECT_EQ(lit_count(), 0);
  // Optional arguments that are not numbers count as not given.
  call("LEGEND_SAY", {num(100), num(100), num(1), str("2"), str("2"), str("4"), str("9")});
  EXPECT_EQ(take_error(), (std::pair{0, 0}));
  EXPECT_EQ(lit_box(), "100,103-166,132");
}

class LegendWithoutAChart : public testing::SeriesTest {};

TEST_F(LegendWithoutAChart, IsRefused) {
  call("LEGEND_SAY", {num(100), num(100), num(1)});
  EXPECT_EQ(take_error(), (std::pair{32, 3}));
  EXPECT_EQ(lit_count(), 0);
}

}  // namespace
}  // namespace chart
