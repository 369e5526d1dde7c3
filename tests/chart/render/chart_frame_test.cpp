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

}  // namespace
}  // namespace chart::testing
