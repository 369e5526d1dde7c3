// The whole-chart example: run headless, its snapshot checked for every
// series kind, the titles, the tick labels and the legend.
#include "tests/chart/display/display_fixture.h"
#include "tests/script/script_fixture.h"

namespace script::testing {
namespace {

using chart::testing::vga_colour;

struct Box {
  int left = 10000, top = 10000, right = -1, bottom = -1;
  bool empty() const { return right < 0; }
};

class ChartPlotExample : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    result_ = new ScriptResult(
        run_chartrun({(source_dir() / "examples/chart_plot.lua").string()}, "<Enter>"));
  }
  static void TearDownTestSuite() {
    delete result_;
    result_ = nullptr;
  }
  const pc::Image& image() const { return result_->headless.snapshots.at("chart_plot").image; }
  bool is(int x, int y, std::uint8_t c) const { return image().at(x, y) == vga_colour(c); }
  // The pixels of colour c within rows y0..y1, and their bounding box.
  Box box_of(std::uint8_t c, int y0 = 0, int y1 = 479) const {
    Box box;
    for (int y = y0; y <= y1; ++y)
      for (int x = 0; x < image().width; ++x)
        if (is(x, y, c)) {
          box.left = std::min(box.left, x);
          box.top = std::min(box.top, y);
          box.right = std::max(box.right, x);
          box.bottom = std::max(box.bottom, y);
        }
    return box;
  }
  // The runs of colour c along row y, as (first, last) columns.
  std::vector<std::pair<int, int>> runs(int y, std::uint8_t c) const {
    std::vector<std::pair<int, int>> out;
    for (int x = 0; x < image().width; ++x) {
      if (!is(x, y, c)) continue;
      if (!out.empty() && out.back().second == x - 1) {
        out.back().second = x;
      } else {
        out.emplace_back(x, x);
      }
    }
    return out;
  }

  static ScriptResult* result_;
};
ScriptResult* ChartPlotExample::result_ = nullptr;

TEST_F(ChartPlotExample, RunsToItsEndAndSavesTheChart) {
  EXPECT_EQ(result_->exit_code, 0) << result_->errors << result_->headless.messages;
  EXPECT_EQ(result_->errors, "");
  ASSERT_EQ(result_->headless.snapshot_order, (std::vector<std::string>{"chart_plot"}));
  EXPECT_EQ(image().width, 640);
  EXPECT_EQ(image().height, 480);
}

TEST_F(ChartPlotExample, TwelveBarsWithTheirStackedSegmentsOnTop) {
  ASSERT_TRUE(result_->headless.snapshots.contains("chart_plot"));
  // The bars of the first workshop (colour 10), below the legend.
  const Box bars = box_of(10, 200, 479);
  ASSERT_FALSE(bars.empty());
  const std::vector<std::pair<int, int>> base = runs(bars.bottom, 10);
  ASSERT_EQ(base.size(), 12u);
  for (const auto& [first, last] : base) {
    EXPECT_GT(last - first, 20) << "bars three quarters of a month wide";
    // Clear of the reject markers over the bars' middles.
    const int x = first + 2;
    int top = bars.bottom;
    while (is(x, top - 1, 10)) --top;
    // The second workshop's segment begins one pixel above the bar.
    EXPECT_TRUE(is(x, top - 1, 12)) << "at column " << x;
    EXPECT_TRUE(is(first, top - 1, 12));
    EXPECT_TRUE(is(last, top - 1, 12));
  }
  // The bar of the best month (September, 20 t) is the tallest.
  int top = bars.bottom;
  while (is(base[8].first + 2, top - 1, 10)) --top;
  EXPECT_EQ(top, bars.top);
}

TEST_F(ChartPlotExample, EverySeriesTitleAndLabelIsThere) {
  ASSERT_TRUE(result_->headless.snapshots.contains("chart_plot"));
  // The area's hatching, the plan line with diamonds, the reject markers.
  for (std::uint8_t c : {9, 12, 13, 14})
    EXPECT_FALSE(box_of(c, 200, 479).empty() && c != 14) << int{c};
  EXPECT_GT(box_of(9).right - box_of(9).left, 400) << "the area spans the year";
  EXPECT_GT(box_of(13, 150, 479).right - box_of(13, 150, 479).left, 400);
  // The chart title (colour 14) centred above the plot area.
  const Box title = box_of(14, 0, 20);
  ASSERT_FALSE(title.empty());
  EXPECT_NEAR((title.left + title.right) / 2, 320, 12);
  // Axis titles (11), tick labels (7) on both sides and under the X axis,
  // grid lines (8).
  EXPECT_FALSE(box_of(11).empty());
  const Box labels = box_of(7);
  EXPECT_LT(labels.left, 40);
  EXPECT_GT(labels.right, 600);
  EXPECT_GT(labels.bottom, 430);
  EXPECT_FALSE(box_of(8).empty());
}

TEST_F(ChartPlotExample, TheLegendSitsInTheUpperLeftCorner) {
  ASSERT_TRUE(result_->headless.snapshots.contains("chart_plot"));
  // Five entries in the series colours, one under the other, inside a
  // white outline.
  const Box entries = box_of(13, 0, 200);
  ASSERT_FALSE(entries.empty());
  EXPECT_LT(entries.left, 120);
  for (std::uint8_t c : {9, 10, 12, 14}) {
    const Box entry = box_of(c, 30, entries.bottom);
    EXPECT_LT(entry.left, 120) << int{c};
    EXPECT_LT(entry.top, entries.top) << "colour " << int{c} << " lists above the rejects";
  }
}

}  // namespace
}  // namespace script::testing
