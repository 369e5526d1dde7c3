/*
 * Tests the chart's data store through the calls that append rows, read and write cells and total
 * the series. The DataStore tests start with an 8000-byte store and a chart of three columns,
 * where column 0 holds X and the others Y. A refusal is checked by its result together with the
 * code and class taken from the error record. The chart's row count lives apart from the store, so
 * some tests free or shrink the store under rows still counted and then require that no access
 * strayed outside a block.
 */
#include "tests/chart/model/model_fixture.h"

namespace chart {
namespace {

class DataStore : public testing::ModelTest {
 protected:
  void SetUp() override {
    open_buffers(8000);
    call("INITDATA", {num(3)});
  }
};

TEST_F(DataStore, RowsAppendUntilTheStoreIsFull) {
  // A row of three 8-byte numbers takes 24 bytes, and 8000 / 24 leaves 333 whole rows.
  ASSERT_EQ(chart().capacity, 333);
  for (int row = 1; row <= 333; ++row) {
    ASSERT_EQ(int_result("STORE_DATA", {num(row), num(row * 2), num(row * 3)}), row);
  }
  EXPECT_EQ(int_result("STORE_DATA", {num(334), num(0), num(0)}), -1);
  EXPECT_EQ(take_error(), std::make_pair(24, 8));
  // The refused row must not be counted, or later readers would go one row past the end.
  EXPECT_EQ(chart().rows, 333);
  EXPECT_EQ(*double_result("CELL", {num(333), num(2)}), 999.0);
  EXPECT_EQ(memory().stray_accesses(), 0u);
}

TEST_F(DataStore, MissingOrNonNumericYValuesKeepTheirCell) {
  // The text and the absent third argument both leave their cells at the zero the store was filled
  // with, and the row still counts.
  call("STORE_DATA", {num(1), str("a")});
  EXPECT_EQ(*double_result("CELL", {num(1), num(1)}), 0.0);
  EXPECT_EQ(*double_result("CELL", {num(1), num(2)}), 0.0);
  call("STORE_DATA", {num(2), nil(), num(5)});
  EXPECT_EQ(*double_result("CELL", {num(2), num(1)}), 0.0);
  EXPECT_EQ(*double_result("CELL", {num(2), num(2)}), 5.0);
  EXPECT_EQ(chart().rows, 2);
}

TEST_F(DataStore, TheFirstRowFixesTheXKind) {
  struct Case {
    host::Value x;
    std::optional<int> kind;
  };
  const Case cases[] = {
      {num(1), kXNumber},
      {date("19900315"), kXDate},
      {str("Jan"), kXText},
      {nil(), std::nullopt},
      {host::Value::logical(true), std::nullopt},
      {host::Value::array({num(1)}), std::nullopt},
  };
  for (const Case& c : cases) {
    // INITDATA empties the chart, so the next row is a first row again and can fix another kind.
    call("INITDATA", {num(3)});
    const std::optional<std::int32_t> result = int_result("STORE_DATA", {c.x, num(1)});
    if (c.kind) {
      EXPECT_EQ(result, 1);
      EXPECT_EQ(series(0).type, *c.kind);
    } else {
      EXPECT_EQ(result, -1);
      // The code is the same as for a full store, and only the class differs: 4 here, 8 there.
      EXPECT_EQ(take_error(), std::make_pair(24, 4));
      EXPECT_EQ(chart().rows, 0);
    }
  }
}

TEST_F(DataStore, DatesAreStoredAsDayNumbers) {
  call("STORE_DATA", {date("19000101"), num(1)});
  call("STORE_DATA", {date("19000301"), num(2)});
  EXPECT_EQ(*double_result("CELL", {num(1), num(0)}), 0.0);
  // 1900 had no 29 February, so 1 March lies 31 + 28 = 59 days after day 0.
  EXPECT_EQ(*double_result("CELL", {num(2), num(0)}), 59.0);
}

// A later X of another kind than the first row fixed still stores a defined
// value, inside the buffers.
TEST_F(DataStore, LaterXValuesOfAnotherKind) {
  struct Case {
    host::Value first;
    host::Value later;
    double x_cell;
  };
  const Case cases[] = {
      {num(5), str("text"), 0.0},
      {num(5), date("19000102"), 0.0},
      {date("19000101"), num(40), 40.0},  // a number on a date axis is a day number
      {date("19000101"), str("x"), 0.0},
      {str("a"), num(9), 1.0},  // a text axis: the X cell is the row, the text empty
  };
  for (const Case& c : cases) {
    call("INITDATA", {num(3)});
    ASSERT_EQ(int_result("STORE_DATA", {c.first}), 1);
    ASSERT_EQ(int_result("STORE_DATA", {c.later}), 2);
    EXPECT_EQ(*double_result("CELL", {num(2), num(0)}), c.x_cell);
  }
  // Both rows of the last case hold a text entry, though the second X was a number. QRETRIEVE
  // counts from 0, so entry 1 is that second, empty text.
  EXPECT_EQ(chart().text_count, 2);
  EXPECT_EQ(str_result("QRETRIEVE", {num(1)}), "");
  EXPECT_EQ(memory().stray_accesses(), 0u);
}

TEST_F(DataStore, CellReadsWritesAndRaisesTheRowCount) {
  call("STORE_DATA", {num(1), num(2), num(3)});
  call("STORE_DATA", {num(4), num(5), num(6)});
  // CELL takes the row, counted from 1, then the column, counted from 0, and a third argument
  // turns the read into a write.
  EXPECT_EQ(*double_result("CELL", {num(5), num(1)}), 0.0);
  EXPECT_EQ(chart().rows, 5) << "a read raises rows too";
  EXPECT_EQ(*double_result("CELL", {num(1), num(2), num(-1.5)}), -1.5);
  EXPECT_EQ(*double_result("CELL", {num(3), num(0), date("19000301")}), 59.0);
  EXPECT_EQ(*double_result("CELL", {num(3), num(1), date("19000301")}), 0.0)
      << "a date goes only into the X column";
  // The read of row 5 moved the end of the data, so the next row appended is 6 and not 3.
  EXPECT_EQ(int_result("STORE_DATA", {num(7), num(8), num(9)}), 6);
}

TEST_F(DataStore, CellOutsideTheStoreIsRefused) {
  // Each pair is column first, while CELL takes the row first. Valid columns are 0 to 2 and valid
  // rows 1 to 333, so every pair breaks at least one bound.
  const std::pair<int, int> columns_rows[] = {{-1, 1}, {3, 1}, {0, 0}, {0, 334}, {1, -5}};
  for (const auto& [column, row] : columns_rows) {
    EXPECT_TRUE(no_result("CELL", {num(row), num(column), num(1)}));
    EXPECT_EQ(take_error(), std::make_pair(85, 6)) << row << ", " << column;
  }
  EXPECT_EQ(chart().rows, 0);
  EXPECT_EQ(*double_result("CELL", {num(333), num(2), num(1)}), 1.0) << "the last row fits";
}

TEST_F(DataStore, NothingReadsOrWritesAFreedStore) {
  call("STORE_DATA", {num(1), num(2), num(3)});
  // This frees the store but leaves the chart, so the calls below must notice the missing block
  // themselves.
  close_data_buffers(engine);
  EXPECT_EQ(int_result("STORE_DATA", {num(1), num(2), num(3)}), -1);
  EXPECT_EQ(take_error(), std::make_pair(24, 8));
  EXPECT_TRUE(no_result("CELL", {num(1), num(1)}));
  EXPECT_EQ(take_error(), std::make_pair(85, 6));
  series_ranges(engine);
  EXPECT_EQ(memory().stray_accesses(), 0u);
}

// A block number is never given out again: a table freed behind the engine's
// pointer to it reads as gone, also after new blocks, never as a stale address.
TEST_F(DataStore, ATableFreedBehindItsPointerIsGone) {
  call("STORE_DATA", {num(1), num(2), num(3)});
  // read_cell counts rows from 0, unlike CELL, so this is column 1 of the first row.
  ASSERT_EQ(read_cell(engine, 0, 1), 2.0);
  ASSERT_NE(series_record(engine, 1), nullptr);
  // Freeing through the host memory and not the engine keeps the engine's pointers set, which is
  // the state under test.
  ASSERT_EQ(memory().free(engine.model.data_store), host::HostMemory::FreeResult::freed);
  ASSERT_EQ(memory().free(engine.model.series_table), host::HostMemory::FreeResult::freed);
  const FarPtr after = memory().allocate(8000);
  EXPECT_EQ(read_cell(engine, 0, 1), 0.0);
  EXPECT_EQ(CellReader(engine).cell(0, 1), 0.0);
  EXPECT_FALSE(write_cell(engine, 0, 1, 5.0));
  EXPECT_EQ(series_record(engine, 1), nullptr);
  EXPECT_EQ(*int_result("RET_COLS"), 3) << "the chart record is still there";
  EXPECT_EQ(memory().stray_accesses(), 0u);
  memory().free(after);
  // Null pointers are ignored by engine_free, so a later release of these tables cannot count as a
  // double free.
  engine.model.data_store = engine.model.series_table = FarPtr::null();
}

TEST_F(DataStore, ASmallerStoreIsNeverAddressedPastItsEnd) {
  for (int row = 1; row <= 300; ++row) call("STORE_DATA", {num(row), num(1), num(2)});
  close_data_buffers(engine);
  ASSERT_EQ(open_data_buffers(engine, 240, 100), OpenBuffers::opened);
  // 240 bytes at 24 a row give 10 rows, while the chart still counts 300.
  EXPECT_EQ(chart().capacity, 10);
  EXPECT_EQ(int_result("STORE_DATA", {num(1), num(2), num(3)}), -1);
  EXPECT_EQ(take_error(), std::make_pair(24, 8));
  EXPECT_TRUE(no_result("CELL", {num(11), num(0), num(1)}));
  EXPECT_EQ(take_error(), std::make_pair(85, 6));
  EXPECT_EQ(*double_result("CELL", {num(10), num(2), num(4)}), 4.0);
  series_ranges(engine);  // over the 300 rows still counted
  // The new store holds nothing but the 4.0 just written to row 10, so any other sum would mean
  // that rows beyond the store were read.
  EXPECT_EQ(series(2).sum, 4.0);
  EXPECT_EQ(memory().stray_accesses(), 0u);
}

using NoChart = testing::ModelTest;

// Without a chart the two calls differ: STORE_DATA returns nothing and stays silent, while CELL
// reports the same error as for a cell out of range.
TEST_F(NoChart, StoreAndCellNeedAChart) {
  EXPECT_TRUE(no_result("STORE_DATA", {num(1), num(2)}));
  EXPECT_EQ(take_error(), std::make_pair(0, 0)) << "without an error";
  EXPECT_TRUE(no_result("CELL", {num(1), num(0)}));
  EXPECT_EQ(take_error(), std::make_pair(85, 6));
}

}  // namespace
}  // namespace chart
