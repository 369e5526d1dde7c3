// Scaled and turned text in a stroke font: the scales of the mode and the
// world window, stroke drawing with the keep-pen bit, turning by 900, and
// justification and measuring.
#include "tests/chart/text/text_fixture.h"

#include <cmath>

namespace chart {
namespace {

using testing::FontFile;
using testing::lit;
using testing::lit_bounds;
using testing::num;
using testing::str;
using testing::stroke;
using testing::TextRig;

using Bounds = std::array<int, 4>;

struct StrokeGlyph {
  std::vector<std::uint16_t> strokes;
  std::uint16_t advance;
};

// A stroke font of characters from `first` on.
FontFile stroke_font(std::uint16_t first, const std::vector<StrokeGlyph>& glyphs,
                     std::uint16_t height = 40, std::uint16_t ascent = 30) {
  FontFile font;
  font.kind_word = 0xF060;
  font.first = first;
  font.last = static_cast<std::uint16_t>(first + glyphs.size() - 1);
  font.glyph_height = height;
  font.ascent = ascent;
  std::uint16_t word = 0;
  for (const auto& glyph : glyphs) {
    font.index.push_back(word);
    font.widths.push_back(glyph.advance);
    for (std::uint16_t s : glyph.strokes) {
      font.data.push_back(static_cast<std::uint8_t>(s));
      font.data.push_back(static_cast<std::uint8_t>(s >> 8));
    }
    word = static_cast<std::uint16_t>(word + glyph.strokes.size());
  }
  font.index.push_back(word);
  font.widths.push_back(0);
  return font;
}

// "A": a move to (0, 0), a line to (10, 20) that keeps the pen at (0, 0), a
// line from there to (20, 0); advance 20. "B": a horizontal bar from (0, 0) to
// (10, 0); advance 20. "C": no strokes; advance 20.
FontFile sample_font() {
  return stroke_font('A', {{{stroke(0, 0, false), stroke(10, 20, true, true), stroke(20, 0, true)}, 20},
                           {{stroke(0, 0, false), stroke(10, 0, true)}, 20},
                           {{}, 20}});
}

struct StrokeText : ::testing::Test {
  StrokeText() {
    rig.graphics(mode_class::kVga);
    rig.write_font("SAMPLE.CHR", sample_font());
    EXPECT_EQ(rig.font_open("SAMPLE.CHR"), 4);
  }
  TextRig rig;
  Engine& engine = rig.engine;
};

TEST_F(StrokeText, ScalesOfA640x480ScreenAndTheStartWindow) {
  ASSERT_EQ(make_font_current(engine, 4), 4);
  const StrokeScale scale = stroke_scale(engine);
  EXPECT_DOUBLE_EQ(scale.x, 0.64);
  EXPECT_DOUBLE_EQ(scale.y, 0.479);
  EXPECT_DOUBLE_EQ(scale.aspect, 4.79 / 6.39);
  EXPECT_EQ(scaled_text_width(engine, "AAAAA"), 67) << "5 x 21 x 0.64 = 67.2";
  EXPECT_EQ(scaled_text_width(engine, "AzA"), 27) << "z is outside the font";
  EXPECT_EQ(text_extent(engine, 4, "AAAAA"), 67);
  EXPECT_EQ(rig.call_int("TEXT_WIDTH", {num(4), str("AAAAA")}), 67);
  rig.call("SET_WINDOW", {num(50), num(100), num(0), num(0), num(1), num(1)});
  EXPECT_EQ(scaled_text_width(engine, "AAAAA"), 134) << "a world half as wide doubles the size";
}

TEST_F(StrokeText, StrokesDrawFromTheCurrentPointAndTheKeepPenBitKeepsIt) {
  draw_text_at(engine, {.x = 100, .y = 100, .font = 4, .colour = 15}, "A");
  const pc::Image image = rig.screen();
  // Lines from (100, 100) to (106, 110) (10 x 0.64, 20 x 0.479, rounded) and,
  // from the kept point, to (113, 100).
  EXPECT_EQ(lit_bounds(image), (Bounds{100, 100, 113, 110}));
  EXPECT_TRUE(lit(image, 106, 110));
  EXPECT_TRUE(lit(image, 113, 100));
  EXPECT_TRUE(lit(image, 107, 100)) << "the second line starts at the kept point";
  EXPECT_FALSE(lit(image, 110, 105)) << "no line from (106, 110)";
}

TEST_F(StrokeText, AlignmentJustificationAndAdvance) {
  TextPlacement placement{.x = 200, .y = 100, .font = 4, .colour = 15, .vertical_alignment = 2};
  draw_text_at(engine, placement, "BCB");
  // Baseline: y = 100 - 30 x 0.479 = 85.63; bars at x 200..206 and, after two
  // advances of 13.44, at 226.88 + 0..6.4, rounded.
  const pc::Image image = rig.screen();
  EXPECT_EQ(lit_bounds(image), (Bounds{200, 86, 233, 86}));
  EXPECT_FALSE(lit(image, 215, 86)) << "C only advances";
  EXPECT_EQ(engine.text.state.extent_x, 40);
  EXPECT_EQ(engine.text.state.box, (TextBox{200, 85, 240, 104}));
  EXPECT_EQ(engine.text.state.position, (PointState{240, 100})) << "moved along x";

  rig.fresh_graphics(mode_class::kVga);
  placement.justification = 1;
  placement.vertical_alignment = 0;
  draw_text_at(engine, placement, "BCB");
  EXPECT_EQ(lit_bounds(rig.screen()), (Bounds{180, 100, 213, 100})) << "centred: 20 pixels left";
}

TEST_F(StrokeText, AQuarterTurnReadsUpward) {
  ASSERT_EQ(make_font_current(engine, 4), 4);
  const Turn turn = turn_angle(900);
  const double aspect = stroke_scale(engine).aspect;
  const TurnedPoint point = turn_point(turn, aspect, 10, 0, 0, 0);
  EXPECT_NEAR(point.x, 0.0, 1e-5);
  EXPECT_NEAR(point.y, -10 * aspect, 1e-5);

  draw_text_at(engine, {.x = 300, .y = 300, .font = 4, .colour = 15, .angle = 900, .direction = 2}, "B");
  // The bar (300..306.4, 300) turned about (300, 300): from (300, 300) up to
  // (300, 300 - 6.4 x aspect).
  EXPECT_EQ(lit_bounds(rig.screen()), (Bounds{300, 295, 300, 300}));

  rig.fresh_graphics(mode_class::kVga);
  draw_text_at(engine,
               {.x = 300, .y = 300, .font = 4, .colour = 15, .justification = 1, .angle = 900, .direction = 2},
               "BCB");
  // Centred before turning: the text runs from x 280 to 320 unturned, its
  // bars' ink from 280 to 313.28, which turns to rows 300 + 20 x aspect down
  // to 300 - 13.28 x aspect.
  EXPECT_EQ(engine.text.state.box.left, 280);
  EXPECT_EQ(engine.text.state.box.right, 320);
  EXPECT_EQ(lit_bounds(rig.screen()), (Bounds{300, 290, 300, 315}));
}

TEST_F(StrokeText, MeasuringSetsTheExtentAndBoxButDrawsNothing) {
  ASSERT_EQ(make_font_current(engine, 4), 4);
  engine.text.state.position = {50, 60};
  engine.text.state.draw_flag = 0;
  EXPECT_EQ(render_text(engine, "AB", 1), 1);
  engine.text.state.draw_flag = 1;
  EXPECT_EQ(engine.text.state.extent_x, 27) << "the whole text: the count does not apply";
  EXPECT_EQ(engine.text.state.box, (TextBox{50, 45, 77, 64}));
  EXPECT_EQ(engine.text.state.position, (PointState{50, 60}));
  EXPECT_EQ(lit_bounds(rig.screen())[0], -1);
}

TEST_F(StrokeText, FontHeightFollowsTheWorldAndTheMultiplier) {
  EXPECT_EQ(rig.call_int("FONT_HGT", {num(4)}), 19) << "480 x 40 / 100 x 100 / 1000";
  draw_text_at(engine, {.x = 10, .y = 10, .font = 4, .colour = 15, .x_multiplier = 200, .y_multiplier = 200}, "B");
  EXPECT_EQ(lit_bounds(rig.screen()), (Bounds{10, 10, 23, 10})) << "twice as wide for the call";
  EXPECT_EQ(font_record_of(engine, 4)->attrs.x_multiplier, 100) << "restored afterwards";
}

}  // namespace
}  // namespace chart
