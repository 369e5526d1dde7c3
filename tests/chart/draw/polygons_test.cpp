// Polygons: the scan-converted fill between the crossings of the edges'
// own pixels, the outline over it, open polylines, DRAW_POLY.
#include <cmath>
#include <random>

#include "tests/chart/draw/draw_fixture.h"

namespace chart {
namespace {

using testing::num;
using testing::str;
using testing::vga_colour;
using Points = std::vector<DevicePoint>;

class Polygons : public testing::DrawTest {
 protected:
  // The arguments used below are the fill's pattern number, its colour and, for a pattern fill,
  // further colours.
  void set_fill(std::vector<host::Argument> args) { call("SET_FILL", std::move(args)); }
  // Line pattern 1 redefined as 0: the outline draws nothing, so the screen
  // shows the spans alone.
  void spans_only() { call("G_LN_PAT", {num(1), num(0)}); }
  // Places the points relative to (0, 0), so they are screen coordinates; colour is that of the
  // outline.
  int fill(const Points& points, std::int16_t colour = 15) {
    return fill_polygon(engine, DevicePoint{0, 0}, points, colour);
  }
  // Builds the flat host array that DRAW_POLY takes, with x and y alternating.
  static host::Value array(std::vector<double> values) {
    std::vector<host::Value> elements;
    for (double v : values) elements.push_back(host::Value::numeric(v));
    return host::Value::array(std::move(elements));
  }
};

struct FillCase {
  const char* what;
  Points points;
  // The runs of lit pixels expected in rows 0..size-1 (spans only).
  std::vector<const char*> rows;
};

// A solid span includes both its crossings. In the triangle, row y is crossed at x = 0 and x = y:
// row 1 has the neighbours 0 and 1 and gets no span, row 2 gets 0-2. The concave shape goes dark
// in row 9 for the same reason, with crossings 0, 1 and 9, 10.
TEST_F(Polygons, SolidFillsBetweenTheCrossings) {
  const FillCase cases[] = {
      {"rectangle: no span on the top edge",
       {{0, 0}, {10, 0}, {10, 6}, {0, 6}},
       {"", "0-10", "0-10", "0-10", "0-10", "0-10", "0-10", ""}},
      {"a point on the top edge is dropped",
       {{0, 0}, {5, 0}, {10, 0}, {10, 6}, {0, 6}},
       {"", "0-10", "0-10", "0-10", "0-10", "0-10", "0-10", ""}},
      {"triangle: adjacent crossings give no span",
       {{0, 0}, {10, 10}, {0, 10}},
       {"", "", "0-2", "0-3", "0-4", "0-5", "0-6", "0-7", "0-8", "0-9", "0-10", ""}},
      {"diamond",
       {{5, 0}, {10, 5}, {5, 10}, {0, 5}},
       {"", "4-6", "3-7", "2-8", "1-9", "0-10", "1-9", "2-8", "3-7", "4-6", "", ""}},
      {"concave: two spans a row under the notch",
       {{0, 0}, {10, 0}, {10, 10}, {5, 5}, {0, 10}},
       {"", "0-10", "0-10", "0-10", "0-10", "0-10", "0-4 6-10", "0-3 7-10", "0-2 8-10", "", "",
        ""}},
      {"starting in the middle of the top edge",
       {{5, 0}, {10, 0}, {10, 6}, {0, 6}, {0, 0}},
       {"", "0-10", "0-10", "0-10", "0-10", "0-10", "0-10", ""}},
  };
  set_fill({num(1)});
  spans_only();
  for (const FillCase& c : cases) {
    clear();
    EXPECT_EQ(fill(c.points), 1) << c.what;
    // Most shapes list a row below their last one, so a fill that runs on too far is caught.
    for (std::size_t y = 0; y < c.rows.size(); ++y) {
      EXPECT_EQ(runs(static_cast<int>(y)), c.rows[y]) << c.what << ", row " << y;
    }
  }
  // The one block left is the state record.
  EXPECT_EQ(live_blocks(), 1u) << "the crossing buffer is given back";
  EXPECT_TRUE(engine.drawing.crossings.block.is_null());
  expect_write_mode0_restored();
}

// A pattern fill leaves the crossings out of each span, so the outline's own
// pixels keep the outline; the notch row shows its two spans apart.
TEST_F(Polygons, PatternFillsSpanStrictlyBetweenTheCrossings) {
  set_fill({num(2), host::Value{}, num(14), num(14)});  // pattern 2, both colours 14
  spans_only();
  // The crossings are 0, 5, 10 in row 5 and 0, 2, 8, 10 in row 8, which leaves only x = 1 and x =
  // 9 there. In row 9 each pair is adjacent and nothing lies between.
  fill({{0, 0}, {10, 0}, {10, 10}, {5, 5}, {0, 10}});
  EXPECT_EQ(runs(1), "1-9");
  EXPECT_EQ(runs(5), "1-4 6-9");
  EXPECT_EQ(runs(8), "1-1 9-9");
  EXPECT_EQ(runs(9) + runs(10), "");
  EXPECT_EQ(at(3, 3), vga_colour(14));
}

TEST_F(Polygons, TheOutlineIsDrawnOverTheFill) {
  // Fill colour 4 against outline colour 15, so each pixel tells which of the two steps wrote it
  // last.
  set_fill({num(1), num(4)});
  fill({{20, 20}, {30, 20}, {30, 26}, {20, 26}}, 15);
  EXPECT_EQ(at(20, 20), vga_colour(15));
  EXPECT_EQ(at(30, 23), vga_colour(15));
  EXPECT_EQ(at(20, 26), vga_colour(15));
  EXPECT_EQ(at(25, 23), vga_colour(4));
  // Row 20 is the top edge, which gets no span; the outline alone lights it from 20 to 30.
  for (int y = 20; y <= 26; ++y) EXPECT_EQ(runs(y, 0, 60), "20-30") << y;
}

TEST_F(Polygons, APolygonOffTheTopAndLeftIsFilledFromTheScreenEdge) {
  set_fill({num(1), num(4)});
  // An L shape with its corner at (10, 5): rows 0 to 4 lie between x = 10 and 40, and from row 5
  // on the left side is at x = -20, so the span begins at column 0.
  fill({{10, -20}, {40, -20}, {40, 20}, {-20, 20}, {-20, 5}, {10, 5}});
  EXPECT_EQ(runs(0), "10-40");
  EXPECT_EQ(runs(4), "10-40");
  EXPECT_EQ(runs(5), "0-40");
  EXPECT_EQ(runs(20), "0-40");
  EXPECT_EQ(runs(21), "");
  EXPECT_EQ(at(0, 10), vga_colour(4)) << "the left edge lies off the screen";
  EXPECT_EQ(at(40, 0), vga_colour(15));
  // Nothing may be lit below the bottom edge at row 20, in any column.
  const pc::Image image = screen();
  for (int y = 21; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) ASSERT_FALSE(testing::lit(image, x, y)) << x << "," << y;
}

TEST_F(Polygons, WithoutAFillThePointsAreAnOpenPolyline) {
  // No SET_FILL has been called, so there is no fill and no edge back to the first point.
  EXPECT_EQ(fill({{0, 0}, {10, 0}, {10, 10}}), 1);
  EXPECT_EQ(runs(0), "0-10");
  EXPECT_EQ(column(10, 0, 10), "###########");
  EXPECT_EQ(at(5, 5), pc::Rgb{}) << "not closed";
  // The phase runs on from edge to edge: a dashed polyline of collinear
  // edges is dashed as one line.
  clear();
  call("G_LN_PAT", {num(2)});  // F0F0h
  // The shared point x = 5 counts once, so the second edge goes on at phase 5, inside the gap of x
  // 4 to 7. Restarting the pattern there would light x 5 to 8.
  fill({{0, 0}, {5, 0}, {20, 0}});
  EXPECT_EQ(row(0, 0, 20), "####....####....####.");
}

// A dashed outline over a fill: points that a level edge merely passes
// through do not shift the dashes (F0F0h, right to left along the bottom, is
// not symmetric in its phase), so the screen is that of the polygon without
// them. A level run that turns back keeps its turning point and shows the
// stretch it doubles back over.
TEST_F(Polygons, LevelPointsLeaveAPatternedOutlineAsWithoutThem) {
  set_fill({num(1), num(4)});
  call("G_LN_PAT", {num(2)});  // F0F0h
  const Points rectangle = {{0, 0}, {40, 0}, {40, 20}, {0, 20}};
  fill(rectangle);
  const pc::Image plain = screen();
  // Outline pixels (colour 15) of the bottom edge, as the dash phases run on
  // around the rectangle from its first point.
  auto outline_row = [&](int y, int x0, int x1) {
    const pc::Image image = screen();
    std::string text;
    for (int x = x0; x <= x1; ++x) text += image.at(x, y) == vga_colour(15) ? '#' : '.';
    return text;
  };
  EXPECT_EQ(outline_row(20, 0, 40), "###....####....####....####....####....##");

  const std::pair<const char*, Points> redundant[] = {
      {"points along the bottom", {{0, 0}, {40, 0}, {40, 20}, {30, 20}, {20, 20}, {5, 20}, {0, 20}}},
      {"points along the top", {{0, 0}, {12, 0}, {33, 0}, {40, 0}, {40, 20}, {0, 20}}},
      {"a repeated point", {{0, 0}, {40, 0}, {40, 20}, {17, 20}, {17, 20}, {0, 20}}},
  };
  for (const auto& [what, points] : redundant) {
    clear();
    fill(points);
    const pc::Image image = screen();
    int differing = 0;
    for (int y = 0; y < image.height; ++y)
      for (int x = 0; x < image.width; ++x) differing += image.at(x, y) == plain.at(x, y) ? 0 : 1;
    EXPECT_EQ(differing, 0) << what;
  }

  // Along the bottom out to column 60 and back: the stretch 41..60 is drawn.
  clear();
  fill({{0, 0}, {40, 0}, {40, 20}, {60, 20}, {0, 20}});
  EXPECT_NE(outline_row(20, 41, 60).find('#'), std::string::npos);
  EXPECT_EQ(runs(19, 0, 70), "0-40") << "the fill stays inside";
  call("G_LN_PAT", {num(0)});
  clear();
  fill({{0, 0}, {40, 0}, {40, 20}, {60, 20}, {0, 20}});
  EXPECT_EQ(outline_row(20, 0, 60), std::string(61, '#')) << "solid";
}

TEST_F(Polygons, FewerThanTwoPointsDrawNothing) {
  set_fill({num(1)});
  // Too few points is no error: the call still returns 1.
  EXPECT_EQ(fill({}), 1);
  EXPECT_EQ(fill({{5, 5}}), 1);
  EXPECT_EQ(lit_count(), 0);
}

TEST_F(Polygons, TheOriginRecordPlacesThePoints) {
  set_fill({num(1), num(4)});
  const std::int16_t absolute[] = {100, 50};
  // The origin is added to each point, so the rectangle covers x 100 to 110 and y 50 to 54.
  fill_polygon(engine, absolute, Points{{0, 0}, {10, 0}, {10, 4}, {0, 4}}, 15);
  EXPECT_EQ(runs(52, 90, 130), "100-110");
  // A relative move from the current point (100, 50), and a skip.
  const std::int16_t relative[] = {kPointRel, 20, 0};
  // The current point is still the origin of the last polygon, not its last corner: 100 + 20 =
  // 120.
  fill_polygon(engine, relative, Points{{0, 0}, {4, 0}, {4, 4}, {0, 4}}, 15);
  EXPECT_EQ(runs(52, 90, 130), "100-110 120-124");
  const std::int16_t skip[] = {kPointSkip};
  // The skip keeps the origin at (120, 50), so the points offset by 10 to 14 land in rows 60 to
  // 64.
  fill_polygon(engine, skip, Points{{0, 10}, {4, 10}, {4, 14}, {0, 14}}, 15);
  EXPECT_EQ(runs(62, 90, 130), "120-124");
}

TEST_F(Polygons, ACrossingBufferBeyondTheBlockLimitIsRefused) {
  set_fill({num(1)});
  // Each edge runs the full width from x = 0 to 639 or back, the closing one included, which asks
  // for 20 x 640 = 12800 crossings.
  Points zigzag;
  for (int i = 0; i < 20; ++i)
    zigzag.push_back(
        {static_cast<std::int16_t>(i % 2 ? 639 : 0), static_cast<std::int16_t>(i * 20)});
  EXPECT_EQ(fill(zigzag), 0) << "20 edges of 640 pixels";
  EXPECT_EQ(engine.errors.last_code, 15);
  EXPECT_EQ(engine.errors.last_class, 2);
  EXPECT_EQ(lit_count(), 0) << "not even the outline";
  EXPECT_EQ(live_blocks(), 1u);
  // The edges are measured unclipped, so the refused call must also leave clipping switched on for
  // later lines.
  EXPECT_EQ(engine.drawing.lines.clip_enabled, 1);

  // Edges far off the screen count unclipped.
  EXPECT_EQ(fill({{-30000, -30000}, {30000, -30000}, {30000, 30000}, {-30000, 30000}}), 0);
  EXPECT_EQ(lit_count(), 0);
}

TEST_F(Polygons, DrawPolyClosesTheArrayIntoAPolygon) {
  EXPECT_TRUE(
      no_result(call("DRAW_POLY", {num(0), num(0), array({10, 10, 50, 10, 30, 40}), num(14)})));
  EXPECT_EQ(runs(10, 0, 60), "10-50");
  // (20, 25) is the middle of the edge from (30, 40) to (10, 10), and (40, 25) that of the edge
  // from (50, 10) to (30, 40).
  EXPECT_EQ(at(20, 25), vga_colour(14)) << "the closing edge back to (10, 10)";
  EXPECT_EQ(at(40, 25), vga_colour(14));
  EXPECT_EQ(live_blocks(), 1u) << "the point block is given back";

  // Relative to the origin, with a count; a lone last element is left out,
  // and a count beyond the array uses the array.
  clear();
  set_fill({num(1), num(4)});
  // The last argument counts array elements, not points: 9 elements make four points, and the 99
  // has no partner.
  call("DRAW_POLY", {num(100), num(100), array({0, 0, 10, 0, 10, 6, 0, 6, 99}), num(15), num(9)});
  EXPECT_EQ(runs(103, 90, 120), "100-110");
  EXPECT_EQ(at(105, 103), vga_colour(4));
  clear();
  // A count of 40 is cut to the 6 elements there are. In row 105 the closing edge from (110, 106)
  // to (100, 100) is at 100 + 10 x 5 / 6, about 108, hence 108-110.
  call("DRAW_POLY", {num(100), num(100), array({0, 0, 10, 0, 10, 6}), num(15), num(40)});
  EXPECT_EQ(runs(105, 90, 120), "108-110");
  clear();
  call("DRAW_POLY", {num(100), num(100), array({0, 0, 10, 0, 10, 6}), num(15), num(4)});
  EXPECT_EQ(runs(100, 90, 120), "100-110") << "two points, closed: there and back, outlined";
  EXPECT_EQ(runs(103, 90, 120), "");
  // An origin whose x is a marker value is a plain coordinate here.
  clear();
  call("DRAW_POLY", {num(0), num(0), array({5, 5, 9, 5, 9, 9, 5, 9}), num(15)});
  // kPointRel is -2415, so as a plain coordinate it brings x = 2420 to 5. Taken as a marker, it
  // would not be added and the square would lie off the screen.
  call("DRAW_POLY", {num(kPointRel), num(0), array({2420, 20, 2424, 20, 2424, 24}), num(15)});
  EXPECT_EQ(runs(20, 0, 20), "5-9");
}

TEST_F(Polygons, DrawPolyArgumentsAndMemory) {
  // In turn: a text as x, a missing y, a number in place of the array, and no colour.
  const std::vector<std::vector<host::Argument>> bad = {
      {str("0"), num(0), array({1, 2, 3, 4}), num(15)},
      {num(0), host::Value{}, array({1, 2, 3, 4}), num(15)},
      {num(0), num(0), num(5), num(15)},
      {num(0), num(0), array({1, 2, 3, 4})},
  };
  for (const auto& args : bad) {
    engine.errors.last_code = 0;
    call("DRAW_POLY", args);
    EXPECT_EQ(engine.errors.last_code, 6);
    EXPECT_EQ(engine.errors.last_class, 3);
  }
  // Sets the limit to what is in use now, so the next allocation must fail.
  rig.runtime.memory().set_capacity(rig.runtime.memory().live_bytes());
  call("DRAW_POLY", {num(0), num(0), array({10, 10, 50, 10, 30, 40}), num(14)});
  EXPECT_EQ(engine.errors.last_code, 6);
  EXPECT_EQ(engine.errors.last_class, 2);
  // Each bad call beeps once. The failed allocation beeps twice, once for the memory error and
  // once for DRAW_POLY's own.
  EXPECT_EQ(beeps(), bad.size() + 2) << "(15, 2) and then (6, 2)";
  EXPECT_EQ(lit_count(), 0);
}

// Random star-shaped polygons, some reaching off the screen: every pixel well
// inside is filled, nothing well outside is touched.
TEST(PolygonProperty, RandomStarsFillTheirInside) {
  testing::Rig rig({.adapter = pc::Adapter::vga});
  ASSERT_NE(ensure_chart_state(rig.engine), nullptr);
  ASSERT_EQ(set_mode_class(rig.engine, 4), 1);
  // A solid fill, so a lit pixel means filled; a pattern could leave dark pixels inside.
  rig.call("SET_FILL", {testing::num(1)});
  std::mt19937 random(99);
  auto real = [&](double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(random);
  };
  for (int i = 0; i < 40; ++i) {
    {
      PlanarWriteBracket bracket(rig.engine);
      raster_fill(rig.engine, 0, 0, 640, 0, 480);
    }
    // One round in four centres the star near the left edge and another near the bottom edge, so
    // parts of them can lie off the screen.
    const double cx = i % 4 == 0 ? real(-20, 20) : real(100, 540);
    const double cy = i % 4 == 1 ? real(460, 500) : real(80, 400);
    // Between 3 and 11 corners.
    const int corners = 3 + i % 9;
    Points points;
    std::vector<double> angles;
    for (int k = 0; k < corners; ++k) angles.push_back(real(0, 2 * M_PI));
    // In order of angle the corners go round the centre; unsorted, the edges would cross at
    // random.
    std::sort(angles.begin(), angles.end());
    for (double a : angles) {
      const double r = real(10, 80);
      points.push_back({static_cast<std::int16_t>(std::lround(cx + r * std::cos(a))),
                        static_cast<std::int16_t>(std::lround(cy + r * std::sin(a)))});
    }
    ASSERT_EQ(fill_polygon(rig.engine, DevicePoint{0, 0}, points, 15), 1);
    const pc::Image image = pc::render_screen(rig.machine);
    // Repeats the first corner at the end, so the loops below treat the closing edge like the
    // others.
    Points closed = points;
    closed.push_back(points.front());
    // Even-odd rule: a point is inside when an odd number of edges lie to its right. Comparing y1
    // > y with y2 > y counts a shared corner once and skips level edges, so the division is never
    // by zero.
    auto inside = [&](double x, double y) {
      bool in = false;
      for (std::size_t k = 0; k + 1 < closed.size(); ++k) {
        const double x1 = closed[k].x, y1 = closed[k].y, x2 = closed[k + 1].x, y2 = closed[k + 1].y;
        if ((y1 > y) != (y2 > y) && x < x1 + (x2 - x1) * (y - y1) / (y2 - y1)) in = !in;
      }
      return in;
    };
    // Distance to the nearest edge. t is the foot of the perpendicular as a fraction of the edge,
    // clamped to its ends; len is the squared length, and 0 when rounding put two corners on the
    // same pixel.
    auto distance = [&](double x, double y) {
      double best = 1e9;
      for (std::size_t k = 0; k + 1 < closed.size(); ++k) {
        const double x1 = closed[k].x, y1 = closed[k].y, x2 = closed[k + 1].x, y2 = closed[k + 1].y;
        const double len = (x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1);
        const double t =
            len == 0 ? 0
                     : std::clamp(((x - x1) * (x2 - x1) + (y - y1) * (y2 - y1)) / len, 0.0, 1.0);
        best = std::min(best, std::hypot(x - (x1 + t * (x2 - x1)), y - (y1 + t * (y2 - y1))));
      }
      return best;
    };
    int left = image.width, right = -1, top = image.height, bottom = -1;
    for (const DevicePoint& p : points) {
      left = std::min<int>(left, p.x);
      right = std::max<int>(right, p.x);
      top = std::min<int>(top, p.y);
      bottom = std::max<int>(bottom, p.y);
    }
    for (int y = 0; y < image.height; ++y) {
      for (int x = 0; x < image.width; ++x) {
        // More than two pixels outside the bounding box nothing may be lit, and the slower edge
        // tests can be skipped.
        if (x < left - 2 || x > right + 2 || y < top - 2 || y > bottom + 2) {
          ASSERT_FALSE(testing::lit(image, x, y)) << "polygon " << i << " at " << x << "," << y;
          continue;
        }
        // Close to an edge, rounding and the outline decide whether a pixel is lit, so the exact
        // shape says nothing there. The checks cover only what lies farther off.
        if (distance(x, y) <= 1.5) continue;
        ASSERT_EQ(testing::lit(image, x, y), inside(x, y))
            << "polygon " << i << " at " << x << "," << y;
      }
    }
  }
}

}  // namespace
}  // namespace chart
