// How the series properties, ATX and ATY, X_SCALE and X_RANGE read their
// arguments: integers as the host reads them (16 bits, the fraction truncated
// toward zero: 65541 is 5), then range-tested; a date as its day number only
// where the X axis holds dates; X_RANGE bounds only when both are numbers.
#include <functional>

#include "tests/chart/render/frame_fixture.h"

namespace chart::testing {
namespace {

const std::string kBlock = "\xDB";  // one full cell: its box is the label's

class ArgumentReading : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    chart(3);
    rows({{0, 1, 1}, {4, 2, 2}, {6, 3, 3}, {10, 4, 4}});
    plot_area_axes(20);
  }
};

TEST_F(ArgumentReading, IntegersWrapAtSixteenBitsAndDatesCountOnADateAxisOnly) {
  using Setting = std::function<std::string()>;
  auto field = [&](auto member, int i) -> Setting {
    return [this, member, i] { return std::to_string(series(i).*member); };
  };
  const Setting legend_1 = [&] { return std::string(record_text(series(1).legend)); };
  const Setting label_column = [&] { return std::to_string(lit_box(0, 0, 639, 479)[0]); };
  const Setting bounds = [&] {
    return std::to_string(record().x_range_low) + " " + std::to_string(record().x_range_high);
  };
  const host::Value day_59 = host::Value::date(*host::parse_date_text("19000301"));
  const host::Value day_61 = host::Value::date(*host::parse_date_text("19000303"));

  struct Row {
    const char* function;
    std::vector<host::Argument> args;
    host::Result result;
    Setting setting;  // read back after the call, when given
    std::string value;
    std::pair<int, int> error{0, 0};
  };
  const Row table[] = {
      // Series index and range-checked values: the 16-bit integer is tested.
      {"SET_COLOR", {num(2), num(65541)}, 5, field(&SeriesRecord::colour, 2), "5"},
      {"SET_COLOR", {num(65538), num(3)}, 3, field(&SeriesRecord::colour, 2), "3"},
      {"SET_COLOR", {num(-65534), num(7.9)}, 7, field(&SeriesRecord::colour, 2), "7"},
      {"SET_COLOR", {num(2), num(65552)}, 7, field(&SeriesRecord::colour, 2), "7"},  // 16
      {"SET_COLOR", {num(2), num(-65536)}, 0, field(&SeriesRecord::colour, 2), "0"},
      {"SET_AXIS", {num(65537), num(65538)}, 2, field(&SeriesRecord::axis, 1), "2"},
      {"SET_TYPE", {num(1), num(65541)}, 5, field(&SeriesRecord::type, 1), "5"},
      {"SET_TYPE", {num(65536), num(3)}, 0, field(&SeriesRecord::type, 0), "0"},  // series 0
      {"SET_STYLE", {num(2), num(-65526)}, 10, field(&SeriesRecord::style, 2), "10"},
      {"SET_LN_PAT", {num(2), num(65545.5)}, 9, field(&SeriesRecord::line_pattern, 2), "9"},
      {"LEGEND_SET", {num(65537), str("Out")}, std::string("Out"), legend_1, "Out"},
      {"SERIES_SUM", {num(65539)}, -1, nullptr, "", {39, 6}},  // series 3 of 0..2
      {"SET_COLOR", {num(-1), num(3)}, -1, field(&SeriesRecord::colour, 2), "0", {39, 6}},
      // ATX and ATY: the mode, the cell numbers and the other modes' values.
      {"ATX", {num(5), num(65537)}, 300},   // mode 1
      {"ATX", {num(70000), num(7)}, 4464},  // the value itself
      {"ATY", {num(70000), num(-65529)}, 4464},
      {"ATX", {num(65538), num(3)}, 16},  // character column 2
      {"ATX", {num(65538), num(4)}, 23},
      {"ATY", {num(65538), num(3)}, 28},  // character row 2 of the 8x14 font
      {"ATY", {num(5), num(1), num(65538)}, 325},  // on the second Y axis
      {"ATX", {num(5.9), num(2)}, 37},             // a percentage stays a double (5: 31)
      // A date on a number X axis reads as 0.0, not as its day number.
      {"ATX", {day_59, num(1)}, 100},
      {"X_SCALE", {str(kBlock), day_59}, std::monostate{}, label_column, "96"},
      // X_RANGE: the bounds change only when both are numbers.
      {"X_RANGE", {num(1), num(2), num(8)}, 0, bounds, "2.000000 8.000000"},
      {"X_RANGE", {num(1), day_59, day_61}, 0, bounds, "2.000000 8.000000"},
      {"X_RANGE", {num(1), num(3), day_61}, 0, bounds, "2.000000 8.000000"},
  };
  for (const Row& row : table) {
    SCOPED_TRACE(std::string(row.function) + " row " + std::to_string(&row - table));
    clear();
    EXPECT_EQ(call(row.function, row.args).result, row.result);
    EXPECT_EQ(take_error(), row.error);
    if (row.setting) {
      EXPECT_EQ(row.setting(), row.value);
    }
  }
}

}  // namespace
}  // namespace chart::testing
