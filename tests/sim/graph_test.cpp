// The graph, the panel and the menu as the decoded screen shows them.
#include <gtest/gtest.h>

#include "pc/machine/machine.h"
#include "sim/graphics.h"
#include "sim/graphics_adapter.h"
#include "tests/sim/scenario.h"

namespace {

using scenario::backspaces;
using scenario::colour_at;
using scenario::fields;
using scenario::kToGraph;
using scenario::run;
using scenario::shot;
using scenario::text_mismatch;
using sim::Variant;

constexpr int kBlack = 0;
constexpr int kGreen = 2;
constexpr int kRed = 4;
constexpr int kBrown = 6;
constexpr int kGrey = 7;
constexpr int kWhite = 15;

std::string pages(int count) {
  std::string keys;
  for (int i = 0; i < count; ++i) keys += "<Enter>";
  return keys;
}

// The graph after a second pass with the given fields changed.
pc::Image graph_after(Variant variant, const std::map<std::string, std::string>& changes,
                      pc::Adapter adapter = pc::Adapter::vga) {
  const auto result = run(
      variant, kToGraph + "<Enter>" + fields(variant, changes) + "<Esc>{snap graph-2}", adapter);
  return shot(result, "graph-2").image;
}

TEST(Graph, FrameZeroLineAndGridOfTheStartValues) {
  const auto result = run(Variant::tez5, kToGraph);
  const auto& image = shot(result, "graph").image;
  ASSERT_EQ(image.width, 640);
  ASSERT_EQ(image.height, 350);
  // The zero line lies on the bottom edge; the grid rows above it every 50.
  for (int x = 10; x <= 45; ++x) EXPECT_EQ(colour_at(image, x, 349), kWhite) << x;
  for (int y = 1; y < 349; ++y) {
    const bool grid_row = (349 - y) % 50 == 1;
    EXPECT_EQ(colour_at(image, 30, y), grid_row ? kGrey : kBlack) << y;
  }
  // Twelve grid columns, 1 to 551, over the full height.
  for (int x = 1; x < 640; ++x) {
    const bool grid_column = x % 50 == 1 && x <= 551;
    EXPECT_EQ(colour_at(image, x, 345) == kGrey, grid_column) << x;
  }
  // The frame: the top edge and the right edge at column 639.
  for (int y = 150; y < 349; y += 10) EXPECT_EQ(colour_at(image, 639, y), kWhite) << y;
  EXPECT_EQ(colour_at(image, 630, 0), kWhite);
  for (int y = 150; y < 300; y += 10) EXPECT_EQ(colour_at(image, 0, y), kWhite) << y;
}

TEST(Graph, CurvesOfTheStartValues) {
  const auto result = run(Variant::tez5, kToGraph);
  const auto& image = shot(result, "graph").image;
  // The control holds the step (row 0) through sample 5, drops at its column
  // (75) to U[6] = 0.81611 (row 64) and holds that to sample 6 (column 94).
  EXPECT_EQ(colour_at(image, 50, 0), kGreen);
  EXPECT_EQ(colour_at(image, 75, 30), kGreen);
  EXPECT_EQ(colour_at(image, 76, 30), kBlack);
  EXPECT_EQ(colour_at(image, 85, 64), kGreen);
  EXPECT_EQ(colour_at(image, 94, 70), kGreen);
  // The output leaves the zero line at sample 6 and peaks at sample 12
  // (column 207, X 0.42746: row 200).
  EXPECT_EQ(colour_at(image, 207, 200), kWhite);
  EXPECT_EQ(colour_at(image, 207, 195), kBlack);
}

TEST(Graph, SampleColumnsFromTheDotsOfTheOutputWithoutController) {
  // With no delay the output stays on the zero line and the dots stand apart.
  const auto image = graph_after(Variant::tez5, {{"Tau", backspaces(7) + "0.4<Enter>"}});
  const std::tuple<int, int, int> dots[] = {
      {1, 0, 311}, {2, 19, 280}, {3, 38, 253}, {4, 56, 230}, {35, 639, 105}};
  for (const auto& [sample, x, y] : dots) {
    EXPECT_EQ(colour_at(image, x, y), kGrey) << "sample " << sample;
    EXPECT_NE(colour_at(image, x, y - 1), kGrey) << "sample " << sample;
    EXPECT_NE(colour_at(image, x, y + 1), kGrey) << "sample " << sample;
  }
  EXPECT_EQ(colour_at(image, 18, 280), kBlack);
  EXPECT_EQ(colour_at(image, 20, 280), kBlack);
}

TEST(Graph, Tez6DrawsTheDotsLightCyan) {
  const auto image = graph_after(Variant::tez6, {{"d", "<Backspace>0<Enter>"}});
  EXPECT_EQ(colour_at(image, 19, 280), 11);
  EXPECT_EQ(colour_at(image, 639, 105), 11);
}

TEST(Graph, PanelBarOutlineAndMenuBoxes) {
  const auto result = run(Variant::tez5, kToGraph);
  const auto& image = shot(result, "graph").image;
  // The red bar between the instructions and the menu, and under the values.
  for (int y = 60; y <= 78; ++y) {
    for (int x = 296; x <= 389; ++x) ASSERT_EQ(colour_at(image, x, y), kRed) << x << "," << y;
  }
  for (int y = 121; y <= 139; ++y) {
    for (int x = 391; x <= 619; ++x) ASSERT_EQ(colour_at(image, x, y), kRed) << x << "," << y;
  }
  // The grey outline and divider.
  for (int y = 0; y <= 140; y += 5) {
    EXPECT_EQ(colour_at(image, 295, y), kGrey) << y;
    EXPECT_EQ(colour_at(image, 620, y), kGrey) << y;
    EXPECT_EQ(colour_at(image, 390, y), kGrey) << y;
  }
  for (int x = 296; x < 620; x += 7) EXPECT_EQ(colour_at(image, x, 140), kGrey) << x;
  // The selected item: a white outline around a brown box; the others red.
  for (int x = 301; x <= 383; ++x) {
    EXPECT_EQ(colour_at(image, x, 80), kWhite) << x;
    EXPECT_EQ(colour_at(image, x, 90), kWhite) << x;
  }
  int brown = 0;
  for (int y = 81; y <= 89; ++y) {
    for (int x = 302; x <= 382; ++x) {
      const int c = colour_at(image, x, y);
      EXPECT_TRUE(c == kBrown || c == kWhite) << x << "," << y;
      brown += c == kBrown;
    }
  }
  EXPECT_GT(brown, 81 * 9 / 2);
  for (int k = 2; k <= 3; ++k) {
    const int top = 80 + 20 * (k - 1);
    for (int y = top; y <= top + 10; ++y) {
      for (int x = 301; x <= 383; ++x) {
        const int c = colour_at(image, x, y);
        EXPECT_TRUE(c == kRed || c == kGrey) << "item " << k << " " << x << "," << y;
      }
    }
  }
  EXPECT_EQ(text_mismatch(image, 303, 82, "Процесс", kWhite), "");
  EXPECT_EQ(text_mismatch(image, 303, 102, "Таблица", kGrey), "");
  EXPECT_EQ(text_mismatch(image, 303, 122, "Конец", kGrey), "");
  EXPECT_EQ(text_mismatch(image, 300, 50, "\u2191 \u2193 Enter", kWhite), "");
}

TEST(Graph, OneSampleAndAFlatRunStillDrawFrameGridAndPanel) {
  const std::pair<const char*, std::map<std::string, std::string>> cases[] = {
      {"N = 1", {{"N", "<Backspace><Backspace>1<Enter>"}}},
      {"range 0", {{"dU", backspaces(7) + "0<Enter>"}}},
  };
  for (const auto& [what, changes] : cases) {
    SCOPED_TRACE(what);
    const auto image = graph_after(Variant::tez5, changes);
    ASSERT_EQ(image.width, 640);
    EXPECT_EQ(colour_at(image, 300, 70), kRed);
    EXPECT_EQ(colour_at(image, 30, 348), kGrey);
    EXPECT_EQ(colour_at(image, 30, 298), kGrey);
    EXPECT_EQ(colour_at(image, 51, 200), kGrey);
    // The zero line, with the curves of a flat run on it.
    for (int x = 2; x < 50; ++x) EXPECT_NE(colour_at(image, x, 349), kBlack) << x;
    // Nothing of the curves away from column 0 and the zero line.
    for (int y = 150; y < 340; ++y) {
      if ((349 - y) % 50 == 1) continue;  // a grid row
      for (int x = 2; x < 50; ++x) ASSERT_EQ(colour_at(image, x, y), kBlack) << x << "," << y;
    }
  }
}

TEST(Graph, UnstableSettingsOverflowAndStillDraw) {
  const std::string huge = backspaces(7) + "9999<Enter>";
  const auto result =
      run(Variant::tez5, kToGraph + "<Enter>" +
                             fields(Variant::tez5, {{"Sp", huge},
                                                    {"Si", huge},
                                                    {"C", huge},
                                                    {"N", "<Backspace><Backspace>200<Enter>"}}) +
                             "<Esc>{snap graph-2}<Down><Enter>" + pages(13) + "{snap last-page}");
  const auto& image = shot(result, "graph-2").image;
  ASSERT_EQ(image.width, 640);
  EXPECT_EQ(text_mismatch(image, 400, 81, "S2u:=  ПЕРЕПОЛН.", kWhite), "");
  EXPECT_EQ(colour_at(image, 300, 70), kRed);
  // Every page is shown and ends in its prompt (the table's fields are checked
  // in table_fields_test).
  const auto& last = shot(result, "last-page");
  EXPECT_EQ(scenario::row(last, 22), scenario::at_column(1, "Н А Ж М И Т Е ; [Enter]"));
}

TEST(Graph, EveryAdapterWithGraphicsDrawsThePanelReadably) {
  struct Case {
    pc::Adapter adapter;
    int width, height;
    int text_colour;  // what the panel's white texts decode as
  };
  const Case cases[] = {
      {pc::Adapter::ega, 640, 350, kWhite},
      {pc::Adapter::ega_cga, 640, 200, kWhite},
      {pc::Adapter::vga_mono, 640, 350, kWhite},
      {pc::Adapter::ega_mono, 640, 350, kWhite},
      {pc::Adapter::ega_mono_hercules, 640, 350, kWhite},
      {pc::Adapter::cga, 640, 200, kWhite},
      {pc::Adapter::hercules, 720, 348, kWhite},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(pc::adapter_name(c.adapter)));
    const auto result = run(Variant::tez5, kToGraph + "<Down><Enter>{snap table}", c.adapter);
    const auto& image = shot(result, "graph").image;
    EXPECT_EQ(image.width, c.width);
    EXPECT_EQ(image.height, c.height);
    EXPECT_EQ(text_mismatch(image, 400, 0 + 1 - 1 + 8, "Min :=   0.00000", c.text_colour), "");
    EXPECT_EQ(text_mismatch(image, 303, 82, "Процесс", c.text_colour), "");
    // Back in text mode for the table.
    EXPECT_NE(shot(result, "table").text.at(5).find("Время"), std::string::npos);
  }
}

TEST(Graph, TwoColourScreensFillThePanelBlackAndOutlineTheSelectedItem) {
  for (const auto adapter : {pc::Adapter::cga, pc::Adapter::hercules}) {
    const auto result = run(Variant::tez5, kToGraph, adapter);
    const auto& image = shot(result, "graph").image;
    EXPECT_EQ(colour_at(image, 300, 70), kBlack);
    EXPECT_EQ(colour_at(image, 301, 85), kWhite);   // the selected item's outline
    EXPECT_EQ(colour_at(image, 301, 105), kBlack);  // none around the others
    EXPECT_EQ(colour_at(image, 295, 70), kWhite);   // the panel's outline
  }
}

TEST(Graph, WithoutGraphicsTheProgramSaysSoAndEndsWithCode1) {
  // The key the pass leaves waiting is never read: the snapshot is taken at the end.
  const auto result = run(Variant::tez5, "<Enter><Esc>{snap message}", pc::Adapter::mda);
  EXPECT_EQ(result.exit_code, 1);
  EXPECT_NE(result.console.find("Графика недоступна"), std::string::npos) << result.console;
  const auto& screen = shot(result, "message");
  ASSERT_FALSE(screen.text.empty());
  EXPECT_EQ(screen.text[0].find(
                "Графика недоступна: для графиков нужен адаптер CGA, EGA, VGA или Hercules."),
            0u);
}

TEST(Graph, DetectionOnEveryAdapter) {
  const std::pair<pc::Adapter, sim::GraphicsKind> cases[] = {
      {pc::Adapter::vga, sim::GraphicsKind::ega_vga_640x350},
      {pc::Adapter::vga_mono, sim::GraphicsKind::ega_vga_640x350},
      {pc::Adapter::ega, sim::GraphicsKind::ega_vga_640x350},
      {pc::Adapter::ega_cga, sim::GraphicsKind::ega_640x200},
      {pc::Adapter::ega_mono, sim::GraphicsKind::ega_mono_640x350},
      {pc::Adapter::ega_mono_hercules, sim::GraphicsKind::ega_mono_640x350},
      {pc::Adapter::cga, sim::GraphicsKind::cga_640x200},
      {pc::Adapter::hercules, sim::GraphicsKind::hercules_720x348},
      {pc::Adapter::mda, sim::GraphicsKind::none},
  };
  for (const auto& [adapter, kind] : cases) {
    pc::Machine machine({.adapter = adapter});
    EXPECT_EQ(sim::DetectGraphics(machine), kind) << pc::adapter_name(adapter);
  }
  pc::Machine two_monitors({.adapter = pc::Adapter::vga, .mono_beside = true});
  EXPECT_EQ(sim::DetectGraphics(two_monitors), sim::GraphicsKind::ega_vga_640x350);
}

TEST(Graph, DrawingLeavesTheGraphicsControllerInItsDefaultState) {
  pc::Machine machine;
  sim::Graphics graphics(machine);
  ASSERT_TRUE(graphics.open());
  graphics.set_fill_colour(4);
  graphics.bar(10, 10, 100, 50);
  graphics.line(-5000, 20, 32767, 300);
  graphics.text(20, 20, "Ab");
  graphics.put_pixel(5, 5, 2);
  auto read_register = [&](std::uint8_t index) {
    machine.out8(0x3CE, index);
    return machine.in8(0x3CF);
  };
  EXPECT_EQ(read_register(5) & 0x03, 0);  // write mode 0
  EXPECT_EQ(read_register(8), 0xFF);      // every bit
  EXPECT_EQ(read_register(1), 0);         // no set/reset
  graphics.close();
  pc::Regs regs;
  regs.ax = 0x0F00;
  machine.interrupt(0x10, regs);
  EXPECT_EQ(regs.al(), 3);
}

}  // namespace
