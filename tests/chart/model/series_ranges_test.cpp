/*
 * Drives the chart commands through the model fixture and checks which stored rows count as
 * plotted and what series_ranges computes from them. A test opens buffers, starts a chart with
 * INITDATA, adds rows with STORE_DATA and sets limits or modes. Then it calls series_ranges,
 * because the count, min, max, sum, bar slots and text label width it reads afterwards are results
 * of that call, not of storing. The limits live in the chart record, so they apply to later calls
 * until they are changed or cleared.
 */
#include "tests/chart/model/model_fixture.h"

namespace chart {
namespace {

class SeriesRanges : public testing::ModelTest {
 protected:
  // Stores the row number as X and gives no Y. With rows = 0 the chart exists but is empty, so a
  // test can store rows of its own.
  void chart_of(int columns, int rows) {
    open_buffers(8000);
    call("INITDATA", {num(columns)});
    for (int r = 1; r <= rows; ++r) call("STORE_DATA", {num(r)});
  }
  // The pair is half-open and counts from 0: {2, 8} means rows 2 to 7, and a first at or above
  // last means that no row is plotted.
  std::pair<int, int> range() {
    const RowRange r = plot_row_range(engine);
    return {r.first, r.last};
  }
};

// The first limit is stored less 1 and the last as given, so rows 5 to 10 become 4 and 10, a
// zero-based start and an exclusive end. A limit of 0 stands for none.
TEST_F(SeriesRanges, BuffLimitSetsAndClearsTheLimits) {
  chart_of(2, 0);
  call("BUFF_LIMIT", {num(5), num(10)});
  EXPECT_EQ(chart().first_limit, 4);
  EXPECT_EQ(chart().last_limit, 10);
  call("BUFF_LIMIT");
  EXPECT_EQ(chart().first_limit, 0);
  EXPECT_EQ(chart().last_limit, 0);
  call("BUFF_LIMIT", {num(5), num(10)});
  call("BUFF_LIMIT", {num(5), num(10), num(1)});
  EXPECT_EQ(chart().first_limit, 0) << "any other count clears";
}

// With reference arguments BUFF_LIMIT answers instead of setting. It reports rows counted from 1,
// so a stored start of 2 comes back as 3, and without limits the whole buffer is reported as 1 and
// 20.
TEST_F(SeriesRanges, BuffLimitByReferenceReportsThePlottedRows) {
  chart_of(2, 20);
  host::Frame frame = call("BUFF_LIMIT", {ref(nil()), ref(nil())});
  EXPECT_EQ(frame.args[0].stored, 1);
  EXPECT_EQ(frame.args[1].stored, 20);
  call("BUFF_LIMIT", {num(3), num(8)});
  frame = call("BUFF_LIMIT", {ref(num(0)), ref(num(0))});
  EXPECT_EQ(frame.args[0].stored, 3);
  EXPECT_EQ(frame.args[1].stored, 8);
  EXPECT_EQ(chart().first_limit, 2) << "the query changes no limit";
}

TEST_F(SeriesRanges, PlottedRowsFromTheLimits) {
  struct Case {
    int rows;
    double first, last;  // BUFF_LIMIT arguments; 0, 0: none
    std::pair<int, int> range;
  };
  // The last row is cut to the rows stored, but the first is not: 5 rows with limits 7 and 9 give
  // {6, 5}, an empty range. An empty chart gives {0, 0} whatever the limits. -32768 is the lowest
  // 16-bit value, so taking 1 from it would leave that range.
  const Case cases[] = {
      {10, 3, 8, {2, 8}},
      {5, 3, 8, {2, 5}},
      {5, 7, 9, {6, 5}},
      {0, 3, 8, {0, 0}},
      {20, 0, 0, {0, 20}},
      {10, 0, 4, {0, 4}},
      {10, -5, 4, {0, 4}},  // a negative first counts
                            // as 0
      {10, -32768, 4, {0, 4}},
  };
  for (const Case& c : cases) {
    chart_of(2, c.rows);
    // The 0, 0 case makes no call and still expects all 20 rows, so it also shows that the limits
    // of the case before it do not carry over.
    if (c.first != 0 || c.last != 0) call("BUFF_LIMIT", {num(c.first), num(c.last)});
    EXPECT_EQ(range(), c.range) << c.rows << " rows, limits " << c.first << ", " << c.last;
    close_data_buffers(engine);
  }
}

TEST_F(SeriesRanges, BuffLimitBeforeAnyChartDoesNothing) {
  EXPECT_TRUE(no_result("BUFF_LIMIT", {num(3), num(8)}));
  EXPECT_TRUE(engine.model.chart_record.is_null());
}

// Mode 2 is tested cell by cell: the X of -1 in the first row is left out of series 0, while the Y
// of 5 beside it still gives 5 + 1 = 6.
TEST_F(SeriesRanges, MissingMarkerBelowSkipsNegativeValuesAndX) {
  chart_of(3, 0);
  call("SET_MISS", {num(2)});
  call("STORE_DATA", {num(-1), num(5), num(-2)});
  call("STORE_DATA", {num(2), num(-3), num(4)});
  call("STORE_DATA", {num(3), num(1), num(6)});
  series_ranges(engine);
  EXPECT_EQ(series(0).count, 2);
  EXPECT_EQ(series(0).min, 2.0) << "the negative X leaves the X statistics";
  EXPECT_EQ(series(1).count, 2);
  EXPECT_EQ(series(1).sum, 6.0) << "row 1's Y is still counted";
  EXPECT_EQ(series(1).min, 1.0);
  EXPECT_EQ(series(2).count, 2);
  EXPECT_EQ(series(2).max, 6.0);
}

// The four Y values are 0, -3, 4 and 2. Count and min see only 4 and 2, while the sum is -3 + 4 +
// 2 = 3, so sum divided by count is not the mean of the counted values here.
TEST_F(SeriesRanges, LogarithmicAxisSkipsZeroAndLeavesNegativesOutOfCountAndMin) {
  chart_of(2, 0);
  call("SET_YLOG", {num(1)});
  call("STORE_DATA", {num(1), num(0)});
  call("STORE_DATA", {num(2), num(-3)});
  call("STORE_DATA", {num(3), num(4)});
  call("STORE_DATA", {num(4), num(2)});
  series_ranges(engine);
  EXPECT_EQ(series(1).count, 2);
  EXPECT_EQ(series(1).min, 2.0);
  EXPECT_EQ(series(1).sum, 3.0) << "-3 is still summed";
  EXPECT_EQ(series(1).max, 4.0);
  EXPECT_EQ(double_result("SERIES_SUM", {num(1)}), 3.0);
  EXPECT_EQ(double_result("SERIES_MIN", {num(1)}), 2.0);
  EXPECT_EQ(double_result("SERIES_MAX", {num(1)}), 4.0);
}

// The maximum of a stacked series is the height of the stack, 2 + 3 = 5, while its minimum comes
// from its own values, 3.
TEST_F(SeriesRanges, StackedAreasAndBars) {
  chart_of(3, 0);
  call("SET_TYPE", {num(1), num(2)});
  call("SET_TYPE", {num(2), num(2)});
  call("STORE_DATA", {num(1), num(2), num(3)});
  series_ranges(engine);
  EXPECT_EQ(series(1).max, 2.0);
  EXPECT_EQ(series(2).max, 5.0) << "over the area stack";
  EXPECT_EQ(series(1).min, 2.0);
  EXPECT_EQ(series(2).min, 3.0) << "over the raw values";

  call("SET_TYPE", {num(1), num(3)});
  call("SET_TYPE", {num(2), num(4)});
  series_ranges(engine);
  EXPECT_EQ(series(2).max, 5.0) << "a stacked bar on the bar before it";
}

TEST_F(SeriesRanges, BarSlotsCountBarPositionsPerAxis) {
  struct Case {
    std::vector<std::pair<int, int>> types_axes;  // per series 1..n-1
    int slots;
  };
  // A type 3 series takes a slot of its own, and a type 4 series shares the slot of the bar before
  // it on the same axis or opens one if there is none. So two of type 3 on axis 1 and two of type
  // 4 on axis 2 need 2 + 1 = 3 slots. Types 1 and 2 take none.
  const Case cases[] = {
      {{{3, 1}, {4, 1}, {3, 2}}, 2},         {{{4, 1}}, 1},         {{{4, 1}, {4, 1}, {4, 1}}, 1},
      {{{3, 1}, {3, 1}, {4, 2}, {4, 2}}, 3}, {{{1, 1}, {2, 2}}, 0},
  };
  for (const Case& c : cases) {
    chart_of(static_cast<int>(c.types_axes.size()) + 1, 0);
    for (std::size_t i = 0; i < c.types_axes.size(); ++i) {
      call("SET_TYPE", {num(i + 1), num(c.types_axes[i].first)});
      call("SET_AXIS", {num(i + 1), num(c.types_axes[i].second)});
    }
    call("SET_MISS", {num(1)});  // every zero Y is skipped: the slots do not depend on the data
    call("STORE_DATA", {num(1)});
    series_ranges(engine);
    EXPECT_EQ(chart().bar_slots, c.slots);
    close_data_buffers(engine);
  }
}

TEST_F(SeriesRanges, NoPlottedRowsGiveZeroStatistics) {
  chart_of(3, 5);
  call("SET_TYPE", {num(1), num(3)});
  series_ranges(engine);
  EXPECT_EQ(chart().bar_slots, 1);
  // Five rows are stored, so limits 7 and 9 leave nothing to plot. The second series_ranges must
  // then reset the slot count of 1 left by the first.
  call("BUFF_LIMIT", {num(7), num(9)});
  series_ranges(engine);
  EXPECT_EQ(chart().bar_slots, 0);
  EXPECT_EQ(series(0).count, 0);
  EXPECT_EQ(series(0).max, 0.0);
}

TEST_F(SeriesRanges, TextLabelWidthFromNeighbouringTexts) {
  chart_of(2, 0);
  call("STORE_DATA", {str("ab"), num(1)});
  call("STORE_DATA", {str("abc"), num(2)});
  call("STORE_DATA", {str("a"), num(3)});
  series_ranges(engine);
  // Each pair of neighbours needs half of both lengths plus 1: "ab" and "abc" give (2 + 3 + 1) / 2
  // = 3, "abc" and "a" give 2, and the larger is kept.
  EXPECT_EQ(axis(kXAxis).text_label_width, 3);
}

// CELL raises rows past the stored texts: rows without a text count as
// length 0, and nothing reads beyond the text table.
TEST_F(SeriesRanges, RowsWithoutTextCountAsEmpty) {
  chart_of(2, 0);
  call("STORE_DATA", {str("abcdefg"), num(1)});
  call("CELL", {num(200), num(1)});
  series_ranges(engine);
  EXPECT_EQ(axis(kXAxis).text_label_width, 4) << "(7 + 0 + 1) / 2";
  EXPECT_EQ(series(0).count, 200);
  EXPECT_EQ(memory().stray_accesses(), 0u);
}

TEST_F(SeriesRanges, InitDataClearsTheStatistics) {
  chart_of(3, 4);
  series_ranges(engine);
  ASSERT_EQ(series(0).count, 4);
  call("INITDATA", {num(3)});
  EXPECT_EQ(series(0).count, 0);
  EXPECT_EQ(series(0).sum, 0.0);
}

}  // namespace
}  // namespace chart
