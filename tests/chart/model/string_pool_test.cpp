/*
 * Checks how texts given as X values are kept in a pool beside the data buffers and read back.
 * STORE_DATA puts the text in the pool and its zero-based index in the X cell; QRETRIEVE reads by
 * that index and QNEXT by a cursor in the chart record. Texts live only as long as their pool, so
 * closing the buffers ends access to them, and take_error shows which failure was reported.
 */
#include "tests/chart/model/model_fixture.h"

namespace chart {
namespace {

using TextPool = testing::ModelTest;

// Each text takes its length plus a terminator. "Jan" fills bytes 0 to 3, and "Feb" starts at 4
// and passes since 4 + 3 = 7 is below 8. The refused third row must not raise the row count.
TEST_F(TextPool, TextXValuesFillAPoolOfEightBytes) {
  open_buffers(8000, 8);
  call("INITDATA", {num(2)});
  EXPECT_EQ(int_result("STORE_DATA", {str("Jan"), num(1)}), 1);
  EXPECT_EQ(int_result("STORE_DATA", {str("Feb"), num(2)}), 2);
  EXPECT_EQ(int_result("STORE_DATA", {str("Mar"), num(3)}), -1) << "8 + 3 reaches 8";
  EXPECT_EQ(take_error(), std::make_pair(24, 8));
  EXPECT_EQ(chart().rows, 2);
  EXPECT_EQ(*double_result("CELL", {num(1), num(0)}), 0.0);
  EXPECT_EQ(*double_result("CELL", {num(2), num(0)}), 1.0);
  EXPECT_EQ(str_result("QRETRIEVE", {num(1)}), "Feb");
  EXPECT_EQ(str_result("QRETRIEVE", {num(0)}), "Jan");
}

TEST_F(TextPool, WithoutAPoolNoTextIsStored) {
  open_buffers(8000, 0);
  call("INITDATA", {num(2)});
  EXPECT_EQ(int_result("STORE_DATA", {str("Jan"), num(1)}), -1);
  EXPECT_EQ(take_error(), std::make_pair(24, 8));
}

// A hundred texts of two bytes need 200 of the 1000 bytes, so it is the limit on the number of
// texts that refuses the next one, not the pool size.
TEST_F(TextPool, AtMostOneHundredTexts) {
  open_buffers(8000, 1000);
  call("INITDATA", {num(2)});
  for (int row = 1; row <= 100; ++row) ASSERT_EQ(int_result("STORE_DATA", {str("t")}), row);
  EXPECT_EQ(int_result("STORE_DATA", {str("t")}), -1);
  EXPECT_EQ(take_error(), std::make_pair(24, 8));
  EXPECT_EQ(str_result("QRETRIEVE", {num(99)}), "t");
}

TEST_F(TextPool, QnextWalksTheTextsAndStopsAtTheEnd) {
  open_buffers(8000);
  call("INITDATA", {num(2)});
  call("STORE_DATA", {str("one")});
  call("STORE_DATA", {str("two")});
  EXPECT_EQ(str_result("QNEXT"), "one");
  EXPECT_EQ(str_result("QNEXT"), "two");
  EXPECT_TRUE(no_result("QNEXT"));
  EXPECT_EQ(take_error(), std::make_pair(25, 8));
  EXPECT_EQ(chart().text_cursor, 2) << "the cursor stays";
}

TEST_F(TextPool, QretrieveOutsideTheStoredTexts) {
  open_buffers(8000);
  call("INITDATA", {num(2)});
  call("STORE_DATA", {str("one")});
  // With one text stored only index 0 is valid: 1 is the first index past it, and 100 and 200 lie
  // past the limit of a hundred texts.
  for (double k : {-1.0, 1.0, 100.0, 200.0}) {
    EXPECT_TRUE(no_result("QRETRIEVE", {num(k)}));
    EXPECT_EQ(take_error(), std::make_pair(25, 8)) << k;
  }
}

TEST_F(TextPool, NoTextIsReadFromAFreedPool) {
  open_buffers(8000);
  call("INITDATA", {num(2)});
  call("STORE_DATA", {str("one")});
  close_data_buffers(engine);
  EXPECT_TRUE(no_result("QRETRIEVE", {num(0)}));
  EXPECT_EQ(take_error(), std::make_pair(25, 8));
  EXPECT_TRUE(no_result("QNEXT"));
  EXPECT_EQ(take_error(), std::make_pair(25, 8));
  // Opening a new pool of the same kind must not bring back the old index entries, which would
  // point at bytes never written in it. Texts can be read again only after new ones are stored.
  ASSERT_EQ(open_data_buffers(engine, 8000, 100), OpenBuffers::opened);
  EXPECT_TRUE(no_result("QRETRIEVE", {num(0)})) << "the texts went with their pool";
  EXPECT_EQ(take_error(), std::make_pair(25, 8));
  call("INITDATA", {num(2)});
  call("STORE_DATA", {str("new")});
  EXPECT_EQ(str_result("QRETRIEVE", {num(0)}), "new");
  EXPECT_EQ(memory().stray_accesses(), 0u);
}

TEST_F(TextPool, QueriesBeforeAnyChartDoNothing) {
  EXPECT_TRUE(no_result("QRETRIEVE", {num(0)}));
  EXPECT_TRUE(no_result("QNEXT"));
  // Without a chart the queries give no result and also report no error, unlike a bad index in an
  // existing chart.
  EXPECT_EQ(take_error(), std::make_pair(0, 0));
}

}  // namespace
}  // namespace chart
