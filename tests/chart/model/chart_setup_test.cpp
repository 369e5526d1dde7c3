/*
 * Checks how INITDATA creates and resizes a chart, what VKT_RESET puts back, and what is left when
 * memory runs out. The chart and axis records, the series table and the data store are separate
 * blocks, and the column count ties them together: it sizes the table and fixes how many rows the
 * store can hold. Most tests open the buffers, drive the engine through script calls and then read
 * the records directly. Where memory is refused, the records must still agree with each other.
 */
#include <numeric>

#include "tests/chart/model/model_fixture.h"

namespace chart {
namespace {

using ChartSetup = testing::ModelTest;

TEST_F(ChartSetup, InitDataRefusesBadColumnCounts) {
  struct Case {
    host::Value columns;
    std::pair<int, int> error;
  };
  const Case cases[] = {
      {str("4"), {18, 3}},
      {nil(), {18, 3}},
      {num(1), {18, 6}},
      {num(-3), {18, 6}},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(no_result("INITDATA", {c.columns}));
    EXPECT_EQ(take_error(), c.error);
    // Bad counts are rejected before anything is allocated: a missing or non-numeric count gives
    // class 3, a number below the minimum class 6.
    EXPECT_TRUE(engine.model.chart_record.is_null()) << "nothing changes";
  }
  EXPECT_TRUE(no_result("INITDATA"));
  EXPECT_EQ(take_error(), std::make_pair(18, 3));
}

TEST_F(ChartSetup, CreatesRecordsWithTheirDefaults) {
  open_buffers(8000);
  EXPECT_TRUE(no_result("INITDATA", {num(3)}));
  EXPECT_EQ(take_error(), std::make_pair(0, 0));
  const ChartRecord& c = chart();
  EXPECT_EQ(c.columns, 3);
  // A row of three 8-byte cells takes 24 bytes, and 8000 / 24 leaves 333 whole rows.
  EXPECT_EQ(c.capacity, 333);
  EXPECT_EQ(c.rows, 0);
  EXPECT_EQ(c.title_font, 1);
  EXPECT_EQ(c.label_font, 1);
  EXPECT_EQ(c.scale_font, 1);
  EXPECT_EQ(c.stagger_labels, 1);
  EXPECT_EQ(c.stagger_rows, 1);
  EXPECT_EQ(c.colours, (std::array<std::int16_t, 7>{15, 15, 15, 15, 15, -1, 0}));
  EXPECT_EQ(c.base_given, 1);
  EXPECT_EQ(c.plot_outline, 1);
  EXPECT_EQ(c.bar_fraction, 0.75);
  EXPECT_EQ(c.area_right, 100.0);
  EXPECT_EQ(c.area_bottom, 100.0);
  EXPECT_EQ(c.chart_value_16, 10);
  for (int a = 0; a < kAxisCount; ++a) {
    EXPECT_EQ(axis(a).axis_line, 1);
    EXPECT_EQ(axis(a).label_every, 1);
    EXPECT_EQ(axis(a).log_base, 0.0);
  }
  EXPECT_EQ(engine.model.state->series_allocated, 3);
  EXPECT_EQ(series(1).axis, 1);
  EXPECT_EQ(memory().block_size(engine.model.series_table), 3 * sizeof(SeriesRecord));
}

TEST_F(ChartSetup, ResetGivesEveryColumnItsColourAndStyle) {
  ASSERT_TRUE(no_result("INITDATA", {num(17)}));
  // Colours count down from 15 to 1 and start again at 15, so colour 0 is not given out. Styles
  // run from 0 to 10 but start again at 1: column 10 has style 10 and column 11 has style 1.
  const int colours[] = {15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 15, 14};
  const int styles[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 1, 2, 3, 4, 5, 6};
  for (int i = 0; i < 17; ++i) {
    EXPECT_EQ(series(i).colour, colours[i]) << "column " << i;
    EXPECT_EQ(series(i).style, styles[i]) << "column " << i;
  }
}

TEST_F(ChartSetup, MoreColumnsReplaceTheTableFewerKeepTheSettings) {
  open_buffers(8000);
  call("INITDATA", {num(3)});
  call("SET_COLOR", {num(2), num(4)});
  call("G_LABEL", {str("Title")});
  const FarPtr first_table = engine.model.series_table;

  call("INITDATA", {num(5)});
  EXPECT_NE(engine.model.series_table, first_table);
  // Six blocks also means that the old series table was freed when the larger one replaced it.
  EXPECT_EQ(memory().live_blocks(), 6u) << "state, pool, store, chart, axes, one series table";
  EXPECT_EQ(series(2).colour, 13) << "settings reset";
  EXPECT_EQ(record_text(chart().title), "");
  EXPECT_EQ(chart().capacity, 200);

  call("SET_COLOR", {num(2), num(4)});
  call("INITDATA", {num(3)});
  EXPECT_EQ(chart().columns, 3);
  // The table keeps its five records when only three columns are in use, which is why the colour
  // set before survives. The row capacity still follows the new count.
  EXPECT_EQ(engine.model.state->series_allocated, 5);
  EXPECT_EQ(series(2).colour, 4) << "settings survive";
  EXPECT_EQ(chart().capacity, 333);
}

TEST_F(ChartSetup, InitDataEmptiesTheDataButKeepsSettings) {
  open_buffers(800);
  call("INITDATA", {num(2)});
  call("STORE_DATA", {num(1), num(2)});
  call("BUFF_LIMIT", {num(1), num(1)});
  call("SET_MISS", {num(2)});
  call("INITDATA", {num(2)});
  EXPECT_EQ(chart().rows, 0);
  EXPECT_EQ(chart().first_limit, 0);
  EXPECT_EQ(chart().last_limit, 0);
  EXPECT_EQ(chart().missing_mode, 2);
  EXPECT_EQ(*double_result("CELL", {num(1), num(1)}), 0.0) << "store zero-filled";
}

TEST_F(ChartSetup, VktResetRestoresSettingsButNotDataOrLimits) {
  open_buffers(800);
  call("INITDATA", {num(3)});
  call("STORE_DATA", {num(1), num(2), num(3)});
  call("SET_TYPE", {num(1), num(3)});
  call("LEGEND_SET", {num(1), str("first")});
  call("SET_XLOG", {num(1)});
  call("SET_XEVERY", {num(3)});
  call("SET_ADJBAR", {num(1)});
  call("GRF_COLORS", {num(1), num(2)});
  call("AXIS_VALUE", {num(0), num(10)});
  call("BUFF_LIMIT", {num(1), num(1)});
  // Every setting above was given a value other than its default, so the checks below can tell
  // what was restored from what was left alone.
  call("VKT_RESET");
  EXPECT_EQ(series(1).type, 0);
  EXPECT_EQ(record_text(series(1).legend), "");
  EXPECT_EQ(axis(0).log_scale, 0);
  EXPECT_EQ(chart().colours[0], 15);
  EXPECT_EQ(chart().colours[1], 15);
  EXPECT_EQ(chart().bar_fraction, 0.75);
  // Left as they are.
  EXPECT_EQ(axis(0).label_every, 3);
  // Only the log switch goes back to 0; the base that SET_XLOG stored stays at 10, not the 0 of a
  // new axis.
  EXPECT_EQ(axis(0).log_base, 10.0);
  EXPECT_EQ(chart().adjacent_bars, 1);
  EXPECT_EQ(chart().rows, 1);
  EXPECT_EQ(chart().last_limit, 1);
  EXPECT_EQ(*double_result("CELL", {num(1), num(2)}), 3.0);
}

TEST_F(ChartSetup, VktResetBeforeAnyChartDoesNothing) {
  EXPECT_TRUE(no_result("VKT_RESET"));
  EXPECT_TRUE(engine.model.chart_record.is_null());
}

// Memory refused at each block that INITDATA asks for.
TEST_F(ChartSetup, ARefusedChartOrAxisRecordLeavesNeither) {
  // Creates the state record first, so that the limits below count from a known amount and refuse
  // only the chart or axis record.
  ASSERT_NE(ensure_chart_state(engine), nullptr);
  const std::uint64_t used = memory().live_bytes();
  // With no room the chart record itself is refused. With room for exactly that record it is made,
  // the axis records are refused, and the chart record must be given back.
  for (std::uint64_t room : {std::uint64_t{0}, std::uint64_t{sizeof(ChartRecord)}}) {
    memory().set_capacity(used + room);
    EXPECT_EQ(int_result("INITDATA", {num(3)}), -1);
    EXPECT_EQ(take_error(), std::make_pair(15, 2));
    EXPECT_TRUE(engine.model.chart_record.is_null());
    EXPECT_TRUE(engine.model.axis_records.is_null());
    EXPECT_EQ(memory().live_blocks(), 1u) << "only the state record";
  }
  // Lifts the limit; the same call now succeeds, so the failures left nothing behind that blocks a
  // retry.
  memory().set_capacity(std::nullopt);
  EXPECT_TRUE(no_result("INITDATA", {num(3)}));
  EXPECT_EQ(chart().columns, 3);
}

TEST_F(ChartSetup, ARefusedSeriesTableLeavesNoColumnsAndIsRetriedLater) {
  open_buffers(8000);
  call("INITDATA", {num(3)});
  // No bytes are left beyond those in use. Even if the old table is released first, the space of
  // three records cannot hold five.
  memory().set_capacity(memory().live_bytes());
  EXPECT_EQ(int_result("INITDATA", {num(5)}), -1);
  EXPECT_EQ(take_error(), std::make_pair(15, 2));
  EXPECT_TRUE(engine.model.series_table.is_null());
  // The column count, the allocated count and the row capacity all drop to 0 with the table, so
  // loops bounded by them do not touch a null pointer.
  EXPECT_EQ(chart().columns, 0);
  EXPECT_EQ(engine.model.state->series_allocated, 0);
  EXPECT_EQ(chart().capacity, 0);
  // Nothing walks the missing table.
  EXPECT_EQ(int_result("STORE_DATA", {num(1), num(2)}), -1);
  // With a capacity of 0 the store counts as full, so STORE_DATA stops at the data-full error
  // before it needs a series record.
  EXPECT_EQ(take_error(), std::make_pair(24, 8));
  EXPECT_TRUE(no_result("SET_COLOR", {num(0), num(3)})) << "a property call cannot make one";
  EXPECT_EQ(take_error(), std::make_pair(15, 2));
  // Has no check of its own: the test is that it returns with no series table to walk.
  series_ranges(engine);

  memory().set_capacity(std::nullopt);
  // With no columns left, a property call makes a default table of its own once memory allows it.
  EXPECT_EQ(int_result("SET_COLOR", {num(1), num(3)}), 3) << "a property call sets up 7 columns";
  EXPECT_EQ(chart().columns, 7);
}

TEST_F(ChartSetup, TheStoreAndItsCapacityFollowTheBuffers) {
  open_buffers(8000);
  call("INITDATA", {num(3)});
  ASSERT_EQ(chart().capacity, 333);
  // The chart record outlives its buffers, so its capacity has to be brought up to date on both
  // closing and opening.
  close_data_buffers(engine);
  EXPECT_EQ(chart().capacity, 0) << "no store, no rows fit";
  ASSERT_EQ(open_data_buffers(engine, 800, 100), OpenBuffers::opened);
  // 800 / 24 leaves 33 whole rows; the old 333 would let rows run past the end of the smaller
  // store.
  EXPECT_EQ(chart().capacity, 33) << "counted in the new, smaller store";
}

}  // namespace
}  // namespace chart
