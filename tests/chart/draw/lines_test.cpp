// Lines: clipping, stepping and patterns in the decoded screen, DRAW_LINE,
// the block fill, the crossing buffer and COLOR_MAP.
#include <cmath>
#include <random>

#include "tests/chart/draw/draw_fixture.h"

namespace chart {
namespace {

using testing::num;
using testing::str;

class Lines : public testing::DrawTest {};

// One line_core call with its expected results: the return value, line_clipped, and the pixels of
// a single row or column.
struct LineCase {
  const char* what;
  std::int16_t x1, y1, x2, y2;
  std::uint16_t pattern;
  // Pattern bits skipped before the first pixel: 0xF0F0 with phase 4 starts in its first gap,
  // giving four dark pixels and then four lit.
  int phase;
  // Steps left after clipping, whether lit or not, so pattern 0 over x 0 to 20 still counts 21.
  std::int32_t count;
  // In these rows 0 means nothing was cut, and 2 that both ends were. The line wholly to the right
  // also reports 1, with a count of 0, so a nonzero value alone does not mean that something was
  // drawn.
  std::int16_t clipped;
  // The pixels expected lit along one row (or column) from 0 to the string's
  // length less one.
  bool vertical;
  int at;  // the row (or column) checked
  const char* pixels;
};

TEST_F(Lines, ClipStepAndPattern) {
  const LineCase cases[] = {
      {"a point", 5, 5, 5, 5, 0xFFFF, 0, 1, 0, false, 5, ".....#.."},
      {"solid right to left", 12, 5, 4, 5, 0xFFFF, 0, 9, 0, false, 5, "....#########.."},
      {"pattern from the left", 0, 0, 15, 0, 0x8888, 0, 16, 0, false, 0, "#...#...#...#...."},
      {"the same from the right, reversed", 15, 0, 0, 0, 0x8888, 0, 16, 0, false, 0,
       "...#...#...#...#."},
      {"steep lines reverse their pattern", 0, 0, 0, 15, 0x8888, 0, 16, 0, true, 0,
       "...#...#...#...#."},
      {"a phase", 0, 0, 15, 0, 0xF0F0, 4, 16, 0, false, 0, "....####....####."},
      {"cut at the left, pattern starts there", -10, 10, 10, 10, 0x8888, 0, 11, 1, false, 10,
       "#...#...#...."},
      {"wholly right of the screen", 700, 3, 900, 80, 0xFFFF, 0, 0, 1, false, 3, "........"},
      {"pattern 0 draws nothing but counts", 0, 0, 20, 3, 0x0000, 0, 21, 0, false, 0, "......"},
      {"solid, cut at both ends", -5, 7, 700, 7, 0xFFFF, 0, 640, 2, false, 7, "##########"},
      {"solid, outside", 10, -3, 20, -3, 0xFFFF, 0, 0, kLineOutside, false, 0, "..........."},
  };
  for (const LineCase& c : cases) {
    // Several cases use the same row, so pixels left from an earlier one would spoil the
    // comparison.
    clear();
    EXPECT_EQ(line_core(engine, c.x1, c.y1, c.x2, c.y2, 15, c.pattern, c.phase), c.count) << c.what;
    EXPECT_EQ(engine.drawing.lines.line_clipped, c.clipped) << c.what;
    // The string sets how far to look; most strings run past the end of the line, so an overlong
    // line fails too.
    const int length = static_cast<int>(std::string(c.pixels).size());
    const std::string seen = c.vertical ? column(c.at, 0, length - 1) : row(c.at, 0, length - 1);
    EXPECT_EQ(seen, c.pixels) << c.what;
  }
}

// Clipping keeps a level line level and a vertical line vertical, where the
// rounding of the clipping formulas alone would step them by a pixel.
TEST_F(Lines, ClippingKeepsLevelAndVerticalLinesStraight) {
  // Only x 0 to 10 is on the screen, hence 11 pixels. The last dot of the expected row is x = 11,
  // past the end of the line, not a gap of the pattern.
  EXPECT_EQ(line_core(engine, -30, 10, 10, 10, 15, 0xFFFE, 0), 11);
  EXPECT_EQ(row(10, 0, 11), "###########.");
  EXPECT_EQ(row(9, 0, 11), "............");

  // Column 639 is the 640th pixel, and 640 is a multiple of 16, so it falls on the one clear bit
  // of 0xFFFE.
  EXPECT_EQ(line_core(engine, 0, 20, 700, 20, 15, 0xFFFE, 0), 640);
  EXPECT_EQ(row(19, 600, 639), std::string(40, '.'));
  EXPECT_EQ(row(20, 624, 639), "###############.") << "bit 0 of the pattern is the 16th pixel";

  // The vertical line crosses rows 10 and 20 drawn above, whose pixels would show up in the
  // neighbouring columns 99 and 101.
  clear();
  // Rows 0 to 100 remain, 101 pixels. Reversed, 0xFFFE has its dark pixel first; the phase of 101
  // mod 16 = 5 moves that pixel to row 16 - 5 = 11.
  EXPECT_EQ(line_core(engine, 100, -1000, 100, 100, 15, 0xFFFE, 0), 101);
  EXPECT_EQ(column(99, 0, 100) + column(101, 0, 100), std::string(202, '.'));
  EXPECT_EQ(column(100, 0, 15), "###########.####") << "steep: reversed, phase 101 mod 16";

  // Rows 400 to 479 remain, and 80 mod 16 = 0 gives no phase. The reversed 0x8000 lights its 16th
  // pixel, row 415.
  EXPECT_EQ(line_core(engine, 200, 400, 200, 2000, 15, 0x8000, 0), 80);
  EXPECT_EQ(column(199, 400, 479) + column(201, 400, 479), std::string(160, '.'));
  EXPECT_EQ(column(200, 400, 417), "...............#..") << "steep: the pattern reversed";
}

// A property of every line, clipped or not: one pixel per step of the major
// axis, each within half a pixel of the true line (a pixel and a half where
// clipping rounded), only on the screen; the count is the pixels drawn.
TEST(LineProperty, RandomLinesInSeveralLayouts) {
  struct Mode {
    pc::Adapter adapter;
    std::int16_t request;
    std::uint16_t colour;
  };
  const Mode modes[] = {
      {pc::Adapter::vga, 4, 15}, {pc::Adapter::cga, 1, 3}, {pc::Adapter::hercules, 2, 1}};
  for (const Mode& mode : modes) {
    testing::Rig rig({.adapter = mode.adapter});
    ASSERT_EQ(set_mode_class(rig.engine, mode.request), 1);
    const DriverState& driver = rig.engine.display.driver;
    const int width = driver.max_x + 1;
    const int height = driver.max_y + 1;
    // The fixed seed makes a failure repeatable with one standard library. Another library may
    // give other lines, because the standard does not fix how the distribution uses the
    // generator's output.
    std::mt19937 random(7);
    auto in = [&](int low, int high) {
      return std::uniform_int_distribution<int>(low, high)(random);
    };
    for (int i = 0; i < 150; ++i) {
      // Even rounds keep both ends on the screen and get the strict checks; odd rounds let the
      // ends lie up to 400 pixels outside, so that many lines are clipped or missed altogether.
      const bool inside = i % 2 == 0;
      const int margin = inside ? 0 : 400;
      const int x1 = in(-margin, width - 1 + margin), y1 = in(-margin, height - 1 + margin);
      const int x2 = in(-margin, width - 1 + margin), y2 = in(-margin, height - 1 + margin);
      {
        // Blanks the screen for this round. The inner braces end the bracket before line_core is
        // called.
        PlanarWriteBracket bracket(rig.engine);
        raster_fill(rig.engine, 0, 0, static_cast<std::int16_t>(width), 0,
                    static_cast<std::int16_t>(height));
      }
      const std::int32_t count = line_core(
          rig.engine, static_cast<std::int16_t>(x1), static_cast<std::int16_t>(y1),
          static_cast<std::int16_t>(x2), static_cast<std::int16_t>(y2), mode.colour, 0xFFFF, 0);
      const pc::Image image = pc::render_screen(rig.machine);
      // A tie counts as not steep. Steep implies y1 != y2, so the steep formula below cannot
      // divide by zero; when not steep, x1 == x2 can only be a single point, which is why that
      // case gets a plain 0.0.
      const bool steep = std::abs(y2 - y1) > std::abs(x2 - x1);
      // The 1e-9 absorbs floating-point error where the true line passes exactly halfway between
      // two pixels.
      const double tolerance = inside ? 0.5 + 1e-9 : 1.5 + 1e-9;
      int lit = 0;
      // Lit pixels per row of a steep line or per column of a flat one; two in the same slot would
      // mean a doubled step.
      std::vector<int> per_major(static_cast<std::size_t>(steep ? height : width), 0);
      for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
          if (!testing::lit(image, x, y)) continue;
          ++lit;
          ++per_major[static_cast<std::size_t>(steep ? y : x)];
          // Distance along the minor axis from the true line.
          const double off =
              steep ? (x - (x1 + double(x2 - x1) * (y - y1) / (y2 - y1)))
                    : (x1 == x2 ? 0.0 : y - (y1 + double(y2 - y1) * (x - x1) / (x2 - x1)));
          ASSERT_LE(std::abs(off), tolerance) << mode.request << ": line " << x1 << "," << y1 << " "
                                              << x2 << "," << y2 << " pixel " << x << "," << y;
        }
      }
      // Together with the limit of one pixel per slot below, this shows that the returned count is
      // the number of distinct steps drawn.
      EXPECT_EQ(lit, count) << x1 << "," << y1 << " " << x2 << "," << y2;
      for (int n : per_major) ASSERT_LE(n, 1) << x1 << "," << y1 << " " << x2 << "," << y2;
      // Unclipped lines must have the full length and include both end points: from (0,0) to (7,3)
      // that is 7 + 1 = 8 pixels.
      if (inside) {
        EXPECT_EQ(count, std::max(std::abs(x2 - x1), std::abs(y2 - y1)) + 1);
        EXPECT_TRUE(testing::lit(image, x1, y1) && testing::lit(image, x2, y2));
      }
    }
  }
}

TEST_F(Lines, DrawLineReadsPointRecordsAndAColour) {
  // Five plain numbers: two absolute points of two words each, then the colour.
  EXPECT_TRUE(no_result(call("DRAW_LINE", {num(10), num(20), num(30), num(20), num(14)})));
  EXPECT_EQ(at(10, 20), testing::vga_colour(14));
  EXPECT_EQ(at(30, 20), testing::vga_colour(14));

  // A skip record: from where the last line ended; the colour is argument 4.
  call("DRAW_LINE", {num(kPointSkip), num(30), num(40), num(12)});
  EXPECT_EQ(at(30, 30), testing::vga_colour(12));
  EXPECT_EQ(at(30, 40), testing::vga_colour(12));

  // A relative move from there, then an absolute point; the colour is
  // argument 6.
  call("DRAW_LINE", {num(kPointRel), num(5), num(0), num(35), num(50), num(9)});
  EXPECT_EQ(at(35, 40), testing::vga_colour(9));
  EXPECT_EQ(at(35, 50), testing::vga_colour(9));

  // The default colour, and the line pattern of the state.
  driver.default_colour = 10;
  call("G_LN_PAT", {num(1)});
  // The colour word says that none was given, so driver.default_colour shows. Pattern 1 is 0x8888,
  // which lights x = 0, 4, 8 and 12.
  call("DRAW_LINE", {num(0), num(60), num(15), num(60), num(kColourNotGiven)});
  EXPECT_EQ(row(60, 0, 15), "#...#...#...#...");
  EXPECT_EQ(at(4, 60), testing::vga_colour(10));
  expect_write_mode0_restored();
}

TEST_F(Lines, DrawLineColourWordsThatAreMissing) {
  {
    PlanarWriteBracket bracket(engine);
    // A lit background, x 0 to 63 in rows 0 to 9. Only against it can a line in colour 0 be seen,
    // as a dark gap.
    raster_fill(engine, 0, 0, 64, 15, 10);
  }
  // No colour: colour 0.
  call("DRAW_LINE", {num(0), num(2), num(20), num(2)});
  // The line covers x 0 to 20; the lit pixel at 21 is the untouched background.
  EXPECT_EQ(row(2, 0, 21),
            "....................."
            "#");
  // Two relative moves take all six words: the colour word lies beyond the
  // arguments and counts as missing.
  call("DRAW_LINE", {num(0), num(5)});  // fails: sets nothing
  // A line of one point, used to set the current point to (0, 5) for the relative moves that
  // follow.
  call("DRAW_LINE", {num(0), num(5), num(0), num(5), num(15)});
  // The moves go from (0, 5) to (1, 5) and on to (10, 5), so x 1 to 10 turn dark while 0 and 11
  // stay lit.
  call("DRAW_LINE", {num(kPointRel), num(1), num(0), num(kPointRel), num(9), num(0)});
  EXPECT_EQ(row(5, 0, 11), "#..........#");
}

TEST_F(Lines, DrawLineWithoutFourNumbersReportsAndDrawsNothing) {
  // Each of the four coordinates in turn becomes a text; the text "30" reads like a number but
  // must not be converted.
  for (int bad = 1; bad <= 4; ++bad) {
    std::vector<host::Argument> args{num(10), num(10), num(50), num(50), num(15)};
    args[static_cast<std::size_t>(bad - 1)] = str("30");
    call("DRAW_LINE", args);
    EXPECT_EQ(engine.errors.last_code, 4) << bad;
    EXPECT_EQ(engine.errors.last_class, 3) << bad;
  }
  // One coordinate short. This is the fifth failing call, after the four in the loop, and each one
  // beeps once.
  call("DRAW_LINE", {num(10), num(10), num(50)});
  EXPECT_EQ(lit_count(), 0);
  EXPECT_EQ(beeps(), 5u);
}

TEST_F(Lines, BlocksNarrowAndWideInEveryPixelFormat) {
  struct Mode {
    pc::Adapter adapter;
    std::int16_t request;
    std::uint16_t colour;
  };
  for (const Mode& mode : {Mode{pc::Adapter::vga, 4, 13}, Mode{pc::Adapter::cga, 1, 2},
                           Mode{pc::Adapter::cga, 2, 1}}) {
    testing::Rig rig({.adapter = mode.adapter});
    ASSERT_EQ(set_mode_class(rig.engine, mode.request), 1);
    PlanarWriteBracket bracket(rig.engine);
    // Each width has its own cell of 20 pixels. The left edges 3, 23, 43 and so on fall in turn on
    // pixel 3 and pixel 7 of a group of eight, so blocks start off a byte boundary and some cross
    // one: width 2 covers x 23 and 24.
    for (std::int16_t width = 1; width <= 12; ++width) {
      fill_block(rig.engine, static_cast<std::int16_t>(3 + 20 * (width - 1)), 30, width, 4,
                 mode.colour);
    }
    const pc::Image image = pc::render_screen(rig.machine);
    for (int width = 1; width <= 12; ++width) {
      for (int x = 20 * (width - 1); x < 20 * width; ++x) {
        // Two rows above and two below the block are checked too, so a block that is too tall or
        // misplaced fails.
        for (int y = 28; y < 36; ++y) {
          const bool inside =
              x >= 3 + 20 * (width - 1) && x < 3 + 20 * (width - 1) + width && y >= 30 && y < 34;
          ASSERT_EQ(testing::lit(image, x, y), inside)
              << mode.request << " width " << width << " at " << x << "," << y;
        }
      }
    }
  }
}

TEST_F(Lines, RecordingAppendsEveryPixelUnclipped) {
  // Room for 30 records of 6 bytes each.
  ASSERT_EQ(edge_buffer_open(engine, 30, 6), 1);
  driver.draw_flags = draw_flag::kRecordCrossings | draw_flag::kNoDraw;
  // With clipping on, the points at negative coordinates would be cut before they could be
  // recorded.
  engine.drawing.lines.clip_enabled = 0;
  // The pattern is 0, yet all five pixels are recorded: recording does not depend on the pattern.
  EXPECT_EQ(line_core(engine, 3, -2, -1, 0, 15, 0, 0), 5);
  EXPECT_EQ(engine.drawing.crossings.used, 5);
  // 5 records used plus 41 would exceed 30. The line is left out whole rather than in part, so
  // used stays at 5.
  EXPECT_EQ(line_core(engine, 0, 0, 0, 40, 15, 0, 0), 41) << "no room: measured, not recorded";
  EXPECT_EQ(engine.drawing.crossings.used, 5);
  engine.drawing.lines.clip_enabled = 1;
  const auto bytes = edge_buffer_bytes(engine);
  std::vector<std::pair<int, int>> points;
  // The first two words of a record are x and y.
  for (std::size_t k = 0; k < 5; ++k) {
    points.emplace_back(record_word(bytes, 6, k, 0), record_word(bytes, 6, k, 1));
  }
  // Stepped from the left end, up one row every other pixel.
  EXPECT_EQ(points,
            (std::vector<std::pair<int, int>>{{-1, 0}, {0, -1}, {1, -1}, {2, -2}, {3, -2}}));
  EXPECT_EQ(lit_count(), 0);
  edge_buffer_close(engine);
  EXPECT_EQ(engine.drawing.crossings.block, FarPtr::null());
  EXPECT_EQ(live_blocks(), 1u) << "only the state record";
}

TEST_F(Lines, TheCrossingBufferIsOneBlockOfAtMost64504Bytes) {
  ASSERT_EQ(edge_buffer_open(engine, 10, 6), 1);
  // A second open succeeds but ignores its arguments; the capacity and record size of the first
  // remain in force.
  EXPECT_EQ(edge_buffer_open(engine, 99, 4), 1) << "open already: unchanged";
  EXPECT_EQ(engine.drawing.crossings.capacity, 10);
  EXPECT_EQ(engine.drawing.crossings.record_size, 6);
  edge_buffer_close(engine);

  // 10750 x 6 = 64500 still fits under 64504, while one more record makes 64506.
  ASSERT_EQ(edge_buffer_open(engine, 10750, 6), 1) << "64500 bytes";
  edge_buffer_close(engine);
  // The last capacity, 196608, has zero in its low 16 bits, as does its size in bytes, so
  // arithmetic cut to 16 bits would take it for an empty buffer.
  for (std::uint32_t capacity : {10751u, 20000u, 0x10000u * 3}) {
    engine.errors.last_code = 0;
    EXPECT_EQ(edge_buffer_open(engine, capacity, 6), 0) << capacity;
    EXPECT_EQ(engine.errors.last_code, 15) << capacity;
    EXPECT_EQ(engine.errors.last_class, 2) << capacity;
    EXPECT_TRUE(engine.drawing.crossings.block.is_null());
  }
  // The refused opens have left no block behind.
  EXPECT_EQ(live_blocks(), 1u);
}

TEST(LineArithmetic, DivRoundTakesHalvesUp) {
  EXPECT_EQ(div_round(7, 2), 4u);
  EXPECT_EQ(div_round(5, 3), 2u);
  EXPECT_EQ(div_round(0, 5), 0u);
  EXPECT_EQ(div_round(100000, 3), 33333u);
  EXPECT_EQ(div_round(100001, 2), 50001u);
  // Close to the 32-bit limit: 4294901760 plus half the divisor, 32768, is still below 2^32. The u
  // suffixes keep the product out of signed overflow.
  EXPECT_EQ(div_round(65535u * 65536u, 65536u), 65535u);
}

TEST_F(Lines, ColourMapIsTheHostsTable) {
  EXPECT_EQ(call_int("COLOR_MAP", {num(0)}), -1);
  // Entries keep only a byte: 300 - 256 = 44, and 200 further down reads back as 200 - 256 = -56.
  EXPECT_EQ(call_int("COLOR_MAP", {num(3), num(300)}), 44);
  EXPECT_EQ(call_int("COLOR_MAP", {num(3)}), 44);
  EXPECT_EQ(call_int("COLOR_MAP", {num(15), num(200)}), -56) << "sign-extended";
  // Indexes 0 and 15 are answered and 16 and -1 are not; an index outside the table gives no
  // result, with or without a value to store.
  EXPECT_TRUE(no_result(call("COLOR_MAP", {num(16)})));
  EXPECT_TRUE(no_result(call("COLOR_MAP", {num(-1), num(4)})));
  EXPECT_EQ(call_int("COLOR_MAP", {num(3), num(1), num(2)}), 44) << "three arguments: read only";
  EXPECT_EQ(resolve_colour(engine, 3), 3) << "drawing does not read it";
}

}  // namespace
}  // namespace chart
