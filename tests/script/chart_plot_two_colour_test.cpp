// The whole-chart example on the CGA and the Hercules card, whose BIOS has
// no fonts: its Russian title, axis titles, tick labels and legend texts
// show in the decoded screen in the 8x8 glyphs, the upper half of which the
// machine's start-up table supplies.
#include <optional>

#include "tests/script/script_fixture.h"

namespace script::testing {
namespace {

constexpr int kGlyph = 8;

bool lit(const pc::Image& image, int x, int y) {
  return x >= 0 && y >= 0 && x < image.width && y < image.height && !(image.at(x, y) == pc::Rgb{});
}

// How the text runs from its anchor: upright to the right from its top-left
// pixel, or turned a quarter counter-clockwise upward from its bottom-left.
enum class Run { rightward, upward };

// Whether the text's glyph pixels, lit and dark, show with the anchor at (x, y).
bool text_at(const pc::Image& image, const std::string& cp866, Run run, int x, int y) {
  const auto font = pc::rom_font_8x8();
  for (std::size_t i = 0; i < cp866.size(); ++i) {
    const std::size_t glyph = static_cast<std::uint8_t>(cp866[i]) * std::size_t{kGlyph};
    const int along = static_cast<int>(i) * kGlyph;
    for (int row = 0; row < kGlyph; ++row) {
      for (int column = 0; column < kGlyph; ++column) {
        const bool bit = (font[glyph + static_cast<std::size_t>(row)] & (0x80 >> column)) != 0;
        const bool shown = run == Run::rightward ? lit(image, x + along + column, y + row)
                                                 : lit(image, x + row, y - along - column);
        if (bit != shown) return false;
      }
    }
  }
  return true;
}

std::optional<std::pair<int, int>> find_text(const pc::Image& image, const std::string& utf8,
                                             Run run = Run::rightward) {
  const std::string cp866 = pc::utf8_to_cp866(utf8);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      if (text_at(image, cp866, run, x, y)) return std::make_pair(x, y);
    }
  }
  return std::nullopt;
}

struct TwoColourCase {
  pc::Adapter adapter;
  int width, height;
};

class ChartPlotTwoColour : public ::testing::TestWithParam<TwoColourCase> {};

TEST_P(ChartPlotTwoColour, DrawsItsRussianTitlesTickLabelsAndLegend) {
  const auto result = run_chartrun({(source_dir() / "examples/chart_plot.lua").string()}, "<Enter>",
                                   GetParam().adapter);
  EXPECT_EQ(result.exit_code, 0) << result.errors << result.headless.messages;
  ASSERT_TRUE(result.headless.snapshots.contains("chart_plot"));
  const pc::Image& image = result.headless.snapshots.at("chart_plot").image;
  ASSERT_EQ(image.width, GetParam().width);
  ASSERT_EQ(image.height, GetParam().height);

  const auto title = find_text(image, "Выпуск продукции, 1990");
  ASSERT_TRUE(title) << "the chart title";
  EXPECT_LT(title->second, 8) << "above the plot";
  EXPECT_TRUE(find_text(image, "Месяц")) << "the X axis title";
  for (const char* month :
       {"Янв", "Фев", "Мар", "Апр", "Май", "Июн", "Июл", "Авг", "Сен", "Окт", "Ноя", "Дек"}) {
    EXPECT_TRUE(find_text(image, month)) << "the tick label " << month;
  }
  for (const char* entry : {"Спрос", "Цех 1", "Цех 2", "План", "Брак, %"}) {
    EXPECT_TRUE(find_text(image, entry)) << "the legend text " << entry;
  }
  const auto left_title = find_text(image, "Тонны", Run::upward);
  const auto right_title = find_text(image, "Брак, %", Run::upward);
  ASSERT_TRUE(left_title) << "the left Y axis title";
  ASSERT_TRUE(right_title) << "the second Y axis title";
  EXPECT_LT(left_title->first, 16);
  EXPECT_GT(right_title->first, image.width - 16);
}

INSTANTIATE_TEST_SUITE_P(ChartPlotExample, ChartPlotTwoColour,
                         ::testing::Values(TwoColourCase{pc::Adapter::cga, 640, 200},
                                           TwoColourCase{pc::Adapter::hercules, 720, 348}),
                         [](const auto& info) {
                           return std::string(pc::adapter_name(info.param.adapter));
                         });

}  // namespace
}  // namespace script::testing
