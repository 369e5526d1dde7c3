/*
 * Checks how a line pattern number turns into the 16-bit word that lines are drawn with.
 * select_line_pattern loads a word from the engine's table, and G_LN_PAT rewrites an entry and
 * makes its number current. Number n lives in words[n - 1], up to 10 in words[9].
 */
#include "tests/chart/engine_fixture.h"

namespace chart {
namespace {

using LinePatternTest = testing::EngineTest;

TEST_F(LinePatternTest, SelectingLoadsThePatternWord) {
  struct Case {
    std::int16_t number;
    std::uint16_t flags;
    std::uint16_t word;
  };
  // A value no case expects, so the first row proves a load. The rows share one engine: the 0x8000
  // expected for 11 and -1 is also what 10 has just loaded.
  engine.line_patterns.line_pattern_word = 0x1234;
  const Case cases[] = {
      {1, kLinePatternFlag, 0x8888},
      {0, 0, 0xFFFF},
      {10, kLinePatternFlag, 0x8000},
      {11, 0, 0x8000},
      {-1, 0, 0x8000},
      {6, kLinePatternFlag, 0xFFCC},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(select_line_pattern(engine, c.number), c.flags) << c.number;
    EXPECT_EQ(engine.line_patterns.line_pattern_word, c.word) << c.number;
  }
}

TEST_F(LinePatternTest, GLnPatRedefinesAndSelects) {
  // -3856 is 0xF0F0 as a 16-bit word, since 65536 - 3856 = 61680.
  EXPECT_EQ(call_int("G_LN_PAT", {num(3), num(-3856)}), 3);
  EXPECT_EQ(engine.line_patterns.words[2], 0xF0F0);
  EXPECT_EQ(engine.model.state->line_pattern, 3);
  EXPECT_EQ(call_int("G_LN_PAT"), 3) << "no arguments: the current number, unchanged";
  EXPECT_EQ(select_line_pattern(engine, 3), kLinePatternFlag);
  EXPECT_EQ(engine.line_patterns.line_pattern_word, 0xF0F0);
}

TEST_F(LinePatternTest, GLnPatOutsideTheTableStoresTheNumberButNotTheWord) {
  const auto before = engine.line_patterns.words;
  EXPECT_EQ(call_int("G_LN_PAT", {num(11), num(0x1234)}), 11);
  EXPECT_EQ(engine.line_patterns.words, before);
  EXPECT_EQ(call_int("G_LN_PAT", {str("2"), num(0x1234)}), 11) << "a character number is no number";
  EXPECT_EQ(engine.line_patterns.words, before);
  // The number is truncated, 4.9 to 4, and stored even though the word is refused.
  EXPECT_EQ(call_int("G_LN_PAT", {num(4.9), str("x")}), 4) << "a word that is not numeric";
  EXPECT_EQ(engine.line_patterns.words, before);
  EXPECT_EQ(call_int("G_LN_PAT", {num(10), num(65535)}), 10);
  EXPECT_EQ(engine.line_patterns.words[9], 0xFFFF);
}

}  // namespace
}  // namespace chart
