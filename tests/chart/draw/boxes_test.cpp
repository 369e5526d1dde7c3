// Boxes: outlines with the line pattern, solid and pattern fills aligned to
// the screen, clipping, DRAW_BOX, in the decoded screen.
#include "tests/chart/draw/draw_fixture.h"

namespace chart {
namespace {

using testing::num;
using testing::str;
using testing::vga_colour;

class Boxes : public testing::DrawTest {
 protected:
  // SET_FILL(pattern, solid, foreground, background), nil where not given.
  void set_fill(std::vector<host::Argument> args) { call("SET_FILL", std::move(args)); }
  static host::Argument nil() { return host::Value{}; }
};

TEST_F(Boxes, CornersInAnyOrderDrawTheSameOutline) {
  call("DRAW_BOX", {num(50), num(40), num(10), num(20), num(15)});
  const pc::Image reversed = screen();
  clear();
  EXPECT_TRUE(no_result(call("DRAW_BOX", {num(10), num(20), num(50), num(40), num(15)})));
  const pc::Image image = screen();
  EXPECT_EQ(image.pixels, reversed.pixels);
  EXPECT_EQ(runs(20), "10-50");
  EXPECT_EQ(runs(30), "10-10 50-50");
  EXPECT_EQ(runs(40), "10-50");
  EXPECT_EQ(lit_count(), 2 * 41 + 2 * 19);
  EXPECT_EQ(at(10, 30), vga_colour(15));
  expect_write_mode0_restored();
}

// A box one pixel tall is its one row: no side strokes reach the rows above
// and below it.
TEST_F(Boxes, OnePixelTallIsOneRow) {
  call("DRAW_BOX", {num(10), num(20), num(30), num(20), num(15)});
  EXPECT_EQ(runs(20), "10-30");
  EXPECT_EQ(runs(19) + runs(21), "");
  call("DRAW_BOX", {num(10), num(30), num(30), num(31), num(15)});
  EXPECT_EQ(runs(30) + "|" + runs(31), "10-30|10-30");
  EXPECT_EQ(runs(29) + runs(32), "");
}

TEST_F(Boxes, AnOutlinedBoxIsFilledInsideItsOutline) {
  set_fill({num(1), num(4)});
  // 5 x 5: a 3 x 3 inside; 3 pixels wide: its one inner column; 2 wide: none.
  call("DRAW_BOX", {num(10), num(10), num(14), num(14), num(15)});
  call("DRAW_BOX", {num(20), num(10), num(22), num(14), num(15)});
  call("DRAW_BOX", {num(30), num(10), num(31), num(14), num(15)});
  const pc::Image image = screen();
  for (int y = 10; y <= 14; ++y) {
    for (int x = 10; x <= 31; ++x) {
      const bool outline = (x >= 10 && x <= 14 && (y == 10 || y == 14 || x == 10 || x == 14)) ||
                           (x >= 20 && x <= 22 && (y == 10 || y == 14 || x == 20 || x == 22)) ||
                           (x >= 30 && x <= 31);
      const bool inside = (x > 10 && x < 14) || x == 21;
      const pc::Rgb expected = outline ? vga_colour(15) : inside ? vga_colour(4) : pc::Rgb{};
      ASSERT_EQ(image.at(x, y), expected) << x << "," << y;
    }
  }
}

TEST_F(Boxes, ASolidFillWithoutItsOwnColourIsOneBlockInTheDrawingColour) {
  set_fill({num(1)});
  call("G_LN_PAT", {num(1)});  // an outline would show the dashes
  call("DRAW_BOX", {num(10), num(10), num(20), num(20), num(9)});
  for (int y = 10; y <= 20; ++y) EXPECT_EQ(runs(y), "10-20") << y;
  EXPECT_EQ(lit_count(), 121);
  EXPECT_EQ(at(15, 15), vga_colour(9));
}

TEST_F(Boxes, ASolidFillWithItsColourClipsOutlineAndInside) {
  set_fill({num(1), num(4)});
  call("DRAW_BOX", {num(-20), num(-20), num(30), num(30), num(15)});
  const pc::Image image = screen();
  for (int y = 0; y <= 31; ++y) {
    for (int x = 0; x <= 31; ++x) {
      const bool outline = (x == 30 && y <= 30) || (y == 30 && x <= 30);
      const bool inside = x <= 29 && y <= 29;
      const pc::Rgb expected = outline ? vga_colour(15) : inside ? vga_colour(4) : pc::Rgb{};
      ASSERT_EQ(image.at(x, y), expected) << x << "," << y;
    }
  }
  clear();
  call("DRAW_BOX", {num(700), num(10), num(800), num(20), num(15)});
  call("DRAW_BOX", {num(10), num(-30), num(20), num(-1), num(15)});
  EXPECT_EQ(lit_count(), 0) << "boxes off the screen";
}

// Pattern fills: the pattern bit of a pixel follows from its screen
// position, so the patterns in two boxes line up; a transparent background
// leaves the screen under the 0 bits, a given one paints it.
TEST_F(Boxes, PatternFillsAreAlignedToTheScreen) {
  {
    PlanarWriteBracket bracket(engine);
    raster_fill(engine, 0, 0, 200, 2, 100);
  }
  const FillPattern& pattern = fill_pattern_record(engine, 4);
  auto bit = [&](int x, int y) { return (pattern.row_bytes[y % 8] >> (7 - x % 8)) & 1; };
  set_fill({num(4)});
  call("DRAW_BOX", {num(3), num(5), num(40), num(30), num(14)});
  call("DRAW_BOX", {num(51), num(13), num(90), num(44), num(14)});
  set_fill({num(4), nil(), num(12), num(1)});
  call("DRAW_BOX", {num(101), num(2), num(150), num(33), num(14)});
  const pc::Image image = screen();
  auto check_inside = [&](int x1, int y1, int x2, int y2, pc::Rgb on, pc::Rgb off) {
    for (int y = y1 + 1; y < y2; ++y)
      for (int x = x1 + 1; x < x2; ++x)
        ASSERT_EQ(image.at(x, y), bit(x, y) ? on : off) << x << "," << y;
  };
  check_inside(3, 5, 40, 30, vga_colour(14), vga_colour(2));
  check_inside(51, 13, 90, 44, vga_colour(14), vga_colour(2));
  check_inside(101, 2, 150, 33, vga_colour(12), vga_colour(1));
  EXPECT_EQ(image.at(3, 5), vga_colour(14)) << "the outline in the drawing colour";
}

// The span routines in every pixel format: a pattern box anywhere in a byte
// lights exactly the pattern's 1 bits inside its outline.
TEST(BoxPatterns, EveryPixelFormat) {
  struct Mode {
    const char* name;
    pc::Adapter adapter;
    std::int16_t request;
  };
  const Mode modes[] = {{"CGA 320x200x4", pc::Adapter::cga, 1},
                        {"CGA 640x200x2", pc::Adapter::cga, 2},
                        {"Hercules", pc::Adapter::hercules, 2},
                        {"EGA 640x350x16", pc::Adapter::ega, 3}};
  for (const Mode& mode : modes) {
    testing::Rig rig({.adapter = mode.adapter});
    ASSERT_NE(ensure_chart_state(rig.engine), nullptr);
    ASSERT_EQ(set_mode_class(rig.engine, mode.request), 1);
    apply_palette(rig.engine);
    rig.call("SET_FILL", {testing::num(7)});
    const FillPattern& pattern = fill_pattern_record(rig.engine, 7);
    struct Box {
      int x1, y1, x2, y2;
    };
    const Box boxes[] = {{13, 5, 60, 20}, {70, 3, 74, 30}, {81, 40, 86, 41}, {100, 50, 133, 60}};
    for (const Box& b : boxes) {
      rig.call("DRAW_BOX", {testing::num(b.x1), testing::num(b.y1), testing::num(b.x2),
                            testing::num(b.y2), testing::num(3)});
    }
    const pc::Image image = pc::render_screen(rig.machine);
    for (const Box& b : boxes) {
      for (int y = b.y1; y <= b.y2; ++y) {
        for (int x = b.x1; x <= b.x2; ++x) {
          const bool outline = x == b.x1 || x == b.x2 || y == b.y1 || y == b.y2;
          const bool on = outline || ((pattern.row_bytes[y % 8] >> (7 - x % 8)) & 1);
          ASSERT_EQ(testing::lit(image, x, y), on) << mode.name << " at " << x << "," << y;
        }
      }
    }
  }
}

TEST_F(Boxes, TheOutlineCarriesTheLinePattern) {
  call("G_LN_PAT", {num(2)});  // F0F0h
  call("DRAW_BOX", {num(0), num(0), num(19), num(9), num(15)});
  EXPECT_EQ(row(0, 0, 19), "####....####....####");
  // The right side goes on at phase 20 mod 16 = 4; being steep, it is
  // stepped down with the pattern reversed (0F0Fh) from phase 4 + 7 + 1.
  EXPECT_EQ(column(19, 1, 8), "####....");
}

TEST_F(Boxes, DrawBoxWithoutFourNumbersReportsAndDrawsNothing) {
  call("DRAW_BOX", {num(10), num(10), host::Value{}, num(50), num(15)});
  EXPECT_EQ(engine.errors.last_code, 5);
  EXPECT_EQ(engine.errors.last_class, 3);
  call("DRAW_BOX", {num(10), str("10"), num(20), num(50)});
  EXPECT_EQ(engine.errors.last_code, 5);
  EXPECT_EQ(lit_count(), 0);
  EXPECT_EQ(beeps(), 2u);
}

}  // namespace
}  // namespace chart
