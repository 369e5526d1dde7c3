/*
 * Drives the chart's property entry points by name and checks both what a call returns and what it
 * leaves in the axis, series and chart records. Most tests start from the fixture's four-column
 * chart; those near the end begin without one, to see which calls create it. State carries over
 * between the calls of a test, so the order of rows and statements is part of what is expected.
 * Some tests write record fields directly, in place of scaling and framing or to make a later
 * store visible.
 */
#include <cmath>
#include <limits>

#include "tests/chart/model/model_fixture.h"

namespace chart {
namespace {

class Properties : public testing::ModelTest {
 protected:
  void SetUp() override {
    // The row capacity follows from this size: 8000 over four columns at 8 per cell gives the 250
    // that RET_CAPAC expects below. Four columns also make 0 to 3 the valid series indices.
    open_buffers(8000);
    call("INITDATA", {num(4)});
  }
};

// Every entry point is its setting's getter: a store of the right type
// returns the new value, a wrong type or range keeps and returns the old one.
TEST_F(Properties, SettersStoreAcceptedValuesAndReturnTheSetting) {
  // The result is a variant, so its type counts as well as its value: 2.0 expects a double and 2
  // an integer, and swapping them fails the comparison.
  struct Case {
    const char* name;
    std::vector<host::Argument> args;
    host::Result result;
  };
  // The rows run in order on one chart, and many expect what an earlier row stored: the
  // 80-character X_LABEL returns "Time, s" from the row above it. Moving or inserting a row can
  // therefore change the right answer of those after it.
  const Case cases[] = {
      {"SET_XLOG", {num(1)}, 1},
      {"SET_XLOG", {str("1")}, 1},
      {"SET_XLOG", {}, 1},
      {"SET_XNOLBL", {num(257)}, 1},  // a byte keeps the low 8 bits
      {"SET_XLINE", {num(0)}, 0},
      {"SET_XREV", {num(1.9)}, 1},  // truncated
      {"SET_XUSER", {num(1)}, 1},
      {"SET_XSTEP", {num(2.5)}, 2.5},
      {"SET_XSIZE", {num(6)}, 6.0},
      {"SET_XDEC", {num(2)}, 2.0},
      {"SET_XEVERY", {num(0)}, 1},
      {"SET_XEVERY", {num(-4)}, 1},
      {"SET_XEVERY", {num(3)}, 3},
      {"X_LABEL", {str("Time, s")}, std::string("Time, s")},
      {"X_LABEL", {str(std::string(80, 'x'))}, std::string("Time, s")},
      {"X_LABEL", {num(1)}, std::string("Time, s")},
      {"Y_LABEL", {str("Left")}, std::string("Left")},
      {"Y_LABEL", {str("Right"), num(2)}, std::string("Right")},
      {"Y_LABEL", {str("Left 2"), num(3)}, std::string("Left 2")},  // falls back to axis 1
      {"Y_LABEL", {nil(), num(1)}, std::string("Left 2")},
      {"SET_YMIN", {num(-5), num(2)}, -5.0},
      {"SET_GRID", {num(1), num(2), num(3)}, 2},
      {"SET_GRID", {num(1), nil(), num(4)}, 2},
      {"SET_GRID", {num(3), num(1), num(1)}, std::monostate{}},  // no such axis
      {"SET_AXIS", {num(1), num(2)}, 2},
      {"SET_AXIS", {num(1), num(3)}, 2},
      {"SET_TYPE", {num(1), num(7)}, 7},
      {"SET_TYPE", {num(1), num(8)}, 7},
      {"SET_TYPE", {num(0), num(3)}, 0},  // series 0 holds the X kind
      {"SET_STYLE", {num(2), num(10)}, 10},
      {"SET_STYLE", {num(2), num(-1)}, 10},
      {"SET_LN_PAT", {num(2), num(4)}, 4},
      {"SET_LN_PAT", {num(2), num(11)}, 4},
      {"SET_COLOR", {num(2), num(16)}, 13},
      {"SET_COLOR", {num(2), num(65552)}, 13},  // 16 once read as 16 bits
      {"SET_COLOR", {num(2), num(0)}, 0},
      {"LEGEND_SET", {num(3), str("Output")}, std::string("Output")},
      {"LEGEND_SET", {num(3), str(std::string(21, 'y'))}, std::string("Output")},
      {"LEGEND_SET", {num(3), str(std::string(20, 'z'))}, std::string(20, 'z')},
      {"SET_STAGGR", {num(0)}, 0},
      {"SET_BARWID", {num(12)}, 12},
      {"SET_MISS", {num(3)}, 3},
      {"SET_MISVAL", {num(-14232)}, -14232.0},  // stored like any other number
      {"G_LABEL", {str("Chart")}, std::string("Chart")},
      {"SET_G_FONT", {num(4)}, 4},
      {"SET_S_FONT", {num(5)}, 5},
      {"SET_L_FONT", {num(6)}, 6},
      {"SET_VAL10", {num(-7)}, -7},
      {"SET_VAL11", {num(8)}, 8},
      {"SET_VAL12", {num(9)}, 9},
      {"RET_VAL13", {num(9)}, 0.0},
      {"SET_VAL15", {num(1.25)}, 1.25},
      {"SET_VAL16", {}, 10},
      {"SET_OUTLIN", {num(0)}, 0},
      {"SET_BREAK", {num(1)}, 1},
      {"SET_XINSET", {num(2)}, 2},
      {"SET_YINSET", {num(3)}, 3},
      {"SET_BARFRC", {num(0.5)}, 0.5},
      {"RET_ROWS", {num(100)}, 0},
      {"RET_CAPAC", {}, 250},
      {"RET_COLS", {}, 4},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(call(c.name, c.args).result, c.result) << c.name;
    // A refused value is silent, unlike a bad series index, which reports (39, 6).
    EXPECT_EQ(take_error(), std::make_pair(0, 0)) << c.name << ": no error is reported";
  }
  EXPECT_EQ(axis(kXAxis).user_step_set, 1);
  // SET_YMIN named axis 2 in the table, so the flag must appear there and not on the left axis.
  EXPECT_EQ(axis(kLeftYAxis).user_min_set, 0);
  EXPECT_EQ(axis(kSecondYAxis).user_min_set, 1);
  EXPECT_EQ(record_text(axis(kSecondYAxis).title), "Right");
  // The SET_GRID row with a nil style returned the old style 2 but still stored its pattern 4: the
  // two arguments are accepted or refused separately.
  EXPECT_EQ(axis(kLeftYAxis).grid_pattern, 4);
}

TEST_F(Properties, ReadersReturnWhatScalingAndFramingLeft) {
  // References to the live records, so the assignments below are what the readers see without any
  // scaling or drawing having run.
  AxisRecord& x = axis(kXAxis);
  AxisRecord& y2 = axis(kSecondYAxis);
  x.tick_count = 5;
  x.step = 2;
  x.min = -1;
  x.max = 9;
  x.label_width = 4;
  x.label_decimals = 1;
  x.pixel_start = 40;
  x.pixel_end = 600;
  y2.max = 77;
  axis(kLeftYAxis).pixel_start = 300;
  axis(kLeftYAxis).pixel_end = 20;
  chart().tick_value = 2.5;
  const std::pair<const char*, double> readers[] = {
      {"RET_XTICKS", 5},  {"RET_XSTEP", 2},  {"RET_XMIN", -1},  {"RET_XMAX", 9},
      {"RET_XSIZE", 4},   {"RET_XDEC", 1},   {"RET_XPIX1", 40}, {"RET_XPIX2", 600},
      {"RET_YPIX1", 300}, {"RET_YPIX2", 20}, {"RET_TICK", 2.5}, {"RET_YMAX", 0},
  };
  // The argument 123 must not be stored by a reader. It is no valid axis either, so the Y readers
  // answer for the left axis: RET_YMAX gives that axis's 0, not the 77 set on the second one.
  for (const auto& [name, value] : readers) {
    EXPECT_EQ(double_result(name, {num(123)}), value) << name;
  }
  EXPECT_EQ(double_result("RET_YMAX", {num(2)}), 77.0) << "axis from argument 1";
  EXPECT_EQ(double_result("RET_XSTEP", {num(1)}), 2.0) << "read only";
}

TEST_F(Properties, UserMinimumAndMaximumTakeDates) {
  // Day numbers count from 1 January 1900 as 0. 1 March is 31 + 28 = 59, since 1900 had no leap
  // day, and 2 January is 1.
  EXPECT_EQ(double_result("SET_XMIN", {date("19000301")}), 59.0);
  EXPECT_EQ(double_result("SET_XMAX", {date("19000102")}), 1.0);
  EXPECT_EQ(axis(kXAxis).user_max_set, 1);
  EXPECT_EQ(double_result("SET_YMIN", {date("19000301")}), 0.0) << "a date on a Y axis is 0.0";
  // The date is still a store on the Y axis, of 0.0, so the flag goes up. The step below refuses
  // the date outright and its flag stays down.
  EXPECT_EQ(axis(kLeftYAxis).user_min_set, 1);
  EXPECT_EQ(double_result("SET_XSTEP", {date("19000301")}), 0.0) << "the step takes no date";
  EXPECT_EQ(axis(kXAxis).user_step_set, 0);
}

TEST_F(Properties, BadSeriesIndexReportsAndReturnsMinusOne) {
  // Two numbers just outside 0 to 3, then two values that are not numbers; they share one error
  // and one result.
  for (host::Value index : {num(4), num(-1), str("1"), nil()}) {
    EXPECT_EQ(int_result("SET_TYPE", {index, num(1)}), -1);
    EXPECT_EQ(take_error(), std::make_pair(39, 6));
  }
  EXPECT_EQ(int_result("SET_COLOR", {num(3)}), 12) << "the last column is in range";
}

// A series index that is not finite lies outside every range: no entry point
// converts it to an integer, each reports (39, 6). A range-checked value that
// is not finite is ignored like any value out of range.
TEST_F(Properties, ANonFiniteSeriesIndexIsOutOfRange) {
  // Converting NaN or an infinity to an integer is undefined behaviour in C++, so the range test
  // has to come before the conversion.
  const double inf = std::numeric_limits<double>::infinity();
  for (const char* name : {"SET_AXIS", "SET_TYPE", "SET_STYLE", "SET_LN_PAT", "SET_COLOR",
                           "LEGEND_SET", "SERIES_MIN", "SERIES_MAX", "SERIES_SUM"}) {
    for (double index : {std::nan(""), inf, -inf}) {
      SCOPED_TRACE(std::string(name) + " " + std::to_string(index));
      EXPECT_EQ(int_result(name, {num(index), num(4)}), -1);
      EXPECT_EQ(take_error(), std::make_pair(39, 6));
    }
  }
  for (const char* name : {"SET_AXIS", "SET_TYPE", "SET_STYLE", "SET_LN_PAT", "SET_COLOR"}) {
    // With the value left out the call only reads, which gives the setting that the three refused
    // values must leave in place.
    const host::Result before = call(name, {num(1)}).result;
    for (double value : {std::nan(""), inf, -inf}) {
      EXPECT_EQ(call(name, {num(1), num(value)}).result, before) << name << " " << value;
    }
  }
  EXPECT_EQ(take_error(), std::make_pair(0, 0));
}

TEST_F(Properties, AdjacentBarsSetTheBarFraction) {
  call("SET_BARFRC", {num(0.5)});
  call("SET_ADJBAR", {num(1)});
  EXPECT_EQ(chart().bar_fraction, 1.0);
  call("SET_ADJBAR", {num(0)});
  EXPECT_EQ(chart().bar_fraction, 0.75);
  // Back to 0.5 first; otherwise the 0.75 left by the previous SET_ADJBAR would satisfy the next
  // check even if the call did nothing.
  call("SET_BARFRC", {num(0.5)});
  call("SET_ADJBAR", {num(2)});
  EXPECT_EQ(chart().bar_fraction, 0.75);
  call("SET_BARFRC", {num(0.5)});
  call("SET_ADJBAR", {str("1")});
  EXPECT_EQ(chart().bar_fraction, 0.5) << "no store, no change";
}

TEST_F(Properties, LogScaleClearsTheBaseValue) {
  EXPECT_EQ(double_result("SET_BASE", {num(5)}), 5.0);
  // Cleared by hand, because the first SET_BASE may already have raised the flag; now only the
  // second call can account for the 1.
  chart().base_given = 0;
  call("SET_BASE", {num(5)});
  EXPECT_EQ(chart().base_given, 1);
  // Storing a log setting zeroes the base value but leaves base_given raised, so the flag alone
  // does not mean that the number passed to SET_BASE is still there.
  call("SET_XLOG", {num(1)});
  EXPECT_EQ(chart().base_value, 0.0);
  EXPECT_EQ(chart().base_given, 1);
  call("SET_BASE", {num(5)});
  call("SET_YLOG", {str("no")});
  EXPECT_EQ(chart().base_value, 5.0) << "only a store clears it";
}

TEST_F(Properties, GrfColorsSetsSlotsAndFillsReferences) {
  call("GRF_COLORS", {nil(), nil(), num(12)});
  EXPECT_EQ(chart().colours, (std::array<std::int16_t, 7>{15, 15, 12, 15, 15, -1, 0}));
  // Overwrites all seven slots, so the 15 and -1 read back below can only come from VKT_RESET
  // restoring them.
  call("GRF_COLORS", {num(1), num(2), num(3), num(4), num(5), num(6), num(7)});
  call("VKT_RESET");
  // Numbers passed by value set slots, while numeric references receive the slot's present colour:
  // the 99 is replaced by -1 and never reaches slot 5. The eighth argument lies beyond the seven
  // slots.
  const host::Frame frame = call(
      "GRF_COLORS", {nil(), nil(), nil(), nil(), ref(num(0)), ref(num(99)), ref(nil()), num(3)});
  EXPECT_EQ(frame.args[4].stored, 15);
  EXPECT_EQ(frame.args[5].stored, -1);
  EXPECT_FALSE(frame.args[6].stored.has_value()) << "a NIL reference is not numeric";
  EXPECT_TRUE(std::holds_alternative<std::monostate>(frame.result));
  EXPECT_EQ(chart().colours[5], -1) << "a reference leaves its slot alone";
}

TEST_F(Properties, AxisValueSetsTheLogBase) {
  EXPECT_EQ(double_result("AXIS_VALUE", {num(1), num(10)}), 10.0);
  EXPECT_EQ(double_result("AXIS_VALUE", {num(1)}), 10.0);
  // The base stored for axis 1 must not show up on axis 0.
  EXPECT_EQ(double_result("AXIS_VALUE", {num(0)}), 0.0);
  // An axis outside 0 to 2 gives no result here, whereas Y_LABEL falls back to axis 1.
  EXPECT_TRUE(no_result("AXIS_VALUE", {num(3), num(2)}));
  EXPECT_TRUE(no_result("AXIS_VALUE", {num(-1), num(2)}));
}

using PropertiesBeforeAChart = testing::ModelTest;

TEST_F(PropertiesBeforeAChart, APropertyCallSetsUpASevenColumnChart) {
  open_buffers(8000);
  EXPECT_EQ(int_result("SET_COLOR", {num(6), num(3)}), 3);
  EXPECT_EQ(chart().columns, 7);
  // 8000 / (7 * 8) = 142.86, rounded down to whole rows.
  EXPECT_EQ(chart().capacity, 142);
  call("SET_XLOG", {num(1)});
  call("G_LABEL", {str("kept")});
  call("INITDATA", {num(3)});
  EXPECT_EQ(chart().columns, 3);
  // Series 6 is no longer a column of the three-column chart, but its record keeps the colour set
  // earlier.
  EXPECT_EQ(series(6).colour, 3) << "3 is not above 7: the settings are kept";
  EXPECT_EQ(axis(kXAxis).log_scale, 1);
  EXPECT_EQ(record_text(chart().title), "kept");
}

TEST(PropertyCallsBeforeAChart, EachDispatcherCreatesTheRecords) {
  for (const char* name : {"SET_XLOG", "SET_TYPE", "SET_MISS"}) {
    // Built anew for each name, since the first property call creates the records and would hide
    // whether the next one does. No buffers are opened, hence the capacity of 0 below.
    pc::Machine machine;
    host::Runtime runtime;
    Engine engine(machine, runtime);
    engine.call(name, {host::Value::numeric(1), host::Value::numeric(1)});
    ASSERT_NE(chart_record(engine), nullptr) << name;
    EXPECT_EQ(chart_record(engine)->columns, 7) << name;
    EXPECT_EQ(chart_record(engine)->capacity, 0) << name << ": no store yet";
    EXPECT_EQ(engine.errors.last_code, 0) << name;
  }
}

TEST_F(PropertiesBeforeAChart, GrfColorsAndAxisValueCreateNothing) {
  EXPECT_TRUE(no_result("GRF_COLORS", {num(1)}));
  EXPECT_TRUE(no_result("AXIS_VALUE", {num(0), num(10)}));
  EXPECT_TRUE(engine.model.chart_record.is_null());
  EXPECT_TRUE(engine.model.state == nullptr) << "not even the state record";
}

TEST(PropertyTables, EveryRowHoldsItsOwnCode) {
  // Codes start at 1 and indices at 0, so the row for code n must sit at n - 1. Inserting or
  // reordering rows without renumbering fails here.
  for (std::size_t i = 0; i < kAxisCodes.size(); ++i) EXPECT_EQ(kAxisCodes[i].code, i + 1);
  for (std::size_t i = 0; i < kSeriesCodes.size(); ++i) EXPECT_EQ(kSeriesCodes[i].code, i + 1);
  for (std::size_t i = 0; i < kChartCodes.size(); ++i) EXPECT_EQ(kChartCodes[i].code, i + 1);
}

}  // namespace
}  // namespace chart
