/*
 * Reads lists of 16-bit words as point records and checks both the points and the number of words
 * used. transform_point reads one record and updates the target point, normally points.current;
 * point_pair_rect reads two in a row, so a relative or skip record starts from the point before
 * it. The word count matters because callers find the next argument, such as a colour, behind the
 * pair.
 */
#include "tests/chart/engine_fixture.h"

namespace chart {
namespace {

using PointRecords = testing::EngineTest;

TEST_F(PointRecords, PairsOfRecords) {
  struct Case {
    const char* what;
    std::vector<std::int16_t> list;
    PairOrder order;
    // The current point before the call, which relative and skip records start from.
    PointState before;
    PointPairRect expected;
    // Words used: 2 for an absolute point, 3 for a relative one, 1 for a skip. Missing words read
    // as 0 and still count, so {kPointRel, 3} from (1, 1) gives (4, 1), then (0, 0), and 3 + 2 =
    // 5.
    int count;
  };
  const Case cases[] = {
      {"two absolute points", {10, 20, 30, 40}, PairOrder::as_given, {}, {10, 20, 30, 40}, 4},
      {"box corners ordered", {30, 40, 10, 20}, PairOrder::ascending, {}, {10, 20, 30, 40}, 4},
      {"a line keeps its order", {30, 40, 10, 20}, PairOrder::as_given, {}, {30, 40, 10, 20}, 4},
      {"relative move then absolute",
       {kPointRel, 5, -5, 30, 40},
       PairOrder::as_given,
       {100, 100},
       {105, 95, 30, 40},
       5},
      {"skip: from the last point drawn",
       {kPointSkip, 30, 40},
       PairOrder::as_given,
       {7, 8},
       {7, 8, 30, 40},
       3},
      {"relative moves wrap at 16 bits",
       {kPointRel, 1, 0, kPointRel, 0, -1},
       PairOrder::as_given,
       {32767, -32768},
       {-32768, -32768, -32768, 32767},
       6},
      {"the list ends inside a record",
       {kPointRel, 3},
       PairOrder::as_given,
       {1, 1},
       {4, 1, 0, 0},
       5},
      {"an empty list reads zeros", {}, PairOrder::as_given, {9, 9}, {0, 0, 0, 0}, 4},
  };
  for (const Case& c : cases) {
    engine.points.current = c.before;
    PointPairRect rect;
    EXPECT_EQ(point_pair_rect(engine, c.order, c.list, rect), c.count) << c.what;
    EXPECT_EQ(rect, c.expected) << c.what;
  }
}

TEST_F(PointRecords, AnAbsoluteXOfAMarkerValueIsReadAsTheMarker) {
  engine.points.current = {0, 0};
  const std::int16_t list[] = {-2415, 10, 20};
  // Read as an absolute point, the list would use two words and give (-2415, 10).
  EXPECT_EQ(transform_point(engine, list), 3);
  EXPECT_EQ(engine.points.current, (PointState{10, 20}));
}

TEST_F(PointRecords, TheCurrentPointPersistsAndATargetCanReplaceIt) {
  const std::int16_t first[] = {50, 60};
  transform_point(engine, first);
  PointState text_point{1, 2};
  engine.points.target = &text_point;
  const std::int16_t move[] = {kPointRel, 10, 10};
  transform_point(engine, move);
  EXPECT_EQ(text_point, (PointState{11, 12}));
  EXPECT_EQ(engine.points.current, (PointState{50, 60})) << "untouched while another is target";
  // Makes points.current the target again and drops the pointer to the local variable.
  engine.points.target = nullptr;
  const std::int16_t skip[] = {kPointSkip};
  EXPECT_EQ(transform_point(engine, skip), 1);
  EXPECT_EQ(engine.points.current, (PointState{50, 60}));
}

TEST_F(PointRecords, RecordsAreReadThroughTheInstalledCoordinateRoutine) {
  // A routine that doubles absolute coordinates, standing in for a transform.
  engine.points.coordinate_routine = [](Engine& e, PointList record) {
    // The installed routine must pass on the word count, because the second record is looked for
    // that many words further on.
    const int count = transform_point(e, record);
    PointState& p = target_point(e);
    p = {static_cast<std::int16_t>(p.x * 2), static_cast<std::int16_t>(p.y * 2)};
    return count;
  };
  const std::int16_t list[] = {1, 2, 3, 4, 15};
  PointPairRect rect;
  const int count = point_pair_rect(engine, PairOrder::as_given, list, rect);
  EXPECT_EQ(rect, (PointPairRect{2, 4, 6, 8}));
  EXPECT_EQ(point_word(list, static_cast<std::size_t>(count)), 15) << "the word after the pair";
  // Reading past the end of the list gives 0.
  EXPECT_EQ(point_word(list, 9), 0);
}

}  // namespace
}  // namespace chart
