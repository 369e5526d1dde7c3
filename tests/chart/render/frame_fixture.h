#pragma once
// A VGA in 640x480x16 with a chart of its own, and a stand-in for the host's
// label procedures that records every labelled tick (what RET_VALUE and
// RET_SIDE give inside it) and may draw the label or ask ATY a question.

#include <functional>
#include <string>
#include <vector>

#include "tests/chart/draw/draw_fixture.h"

namespace chart::testing {

struct LabelCall {
  std::string procedure;
  double value = 0.0;
  double side = 0.0;
};

class LabelProcedures final : public host::ProcedureRunner {
 public:
  explicit LabelProcedures(Engine& engine) : engine_(engine) {}

  void run_procedure(std::string_view name) override {
    LabelCall call{std::string(name), result_of("RET_VALUE"), result_of("RET_SIDE")};
    calls.push_back(call);
    if (action) action(call);
  }

  std::vector<double> values(std::string_view procedure) const {
    std::vector<double> out;
    for (const LabelCall& call : calls)
      if (call.procedure == procedure) out.push_back(call.value);
    return out;
  }

  std::vector<LabelCall> calls;
  // Runs inside each procedure, after the call was recorded.
  std::function<void(const LabelCall&)> action;

 private:
  double result_of(std::string_view function) {
    const host::Frame frame = engine_.call(function);
    const auto* value = std::get_if<double>(&frame.result);
    return value ? *value : -999.0;
  }
  Engine& engine_;
};

class FrameTest : public DrawTest {
 protected:
  void SetUp() override {
    DrawTest::SetUp();
    ASSERT_EQ(open_data_buffers(engine, 32000, 2000), OpenBuffers::opened);
    rig.runtime.set_procedure_runner(&labels);
  }
  void TearDown() override { rig.runtime.set_procedure_runner(nullptr); }

  // A chart of `columns` columns (X included), every font the 8x16 ROM font
  // (16 rows, 8-pixel digit cells), every Y series a line on the left axis.
  void chart(int columns) {
    call("INITDATA", {num(columns)});
    record().title_font = record().label_font = record().scale_font = 2;
    for (int i = 1; i < columns; ++i) series(i).type = 1;
  }
  void store_row(std::vector<host::Value> values) {
    std::vector<host::Argument> args(values.begin(), values.end());
    call("STORE_DATA", std::move(args));
  }
  void rows(const std::vector<std::vector<double>>& table) {
    for (const auto& r : table) {
      std::vector<host::Value> values;
      for (double v : r) values.push_back(num(v));
      store_row(values);
    }
  }

  // The frame as PLOT draws it: in the frame colour.
  int frame(std::int16_t mode = kFrameDraw) {
    state().current_colour = record().colours[0];
    return draw_chart_frame(engine, mode);
  }

  // The last error as (code, class), cleared.
  std::pair<int, int> take_error() {
    const std::pair<int, int> error{engine.errors.last_code, engine.errors.last_class};
    engine.errors.last_code = 0;
    engine.errors.last_class = 0;
    return error;
  }

  // The rows of column x (or the columns of row y) that are lit, in order.
  std::vector<int> lit_rows(int x, int y0, int y1) const {
    const pc::Image image = screen();
    std::vector<int> out;
    for (int y = y0; y <= y1; ++y)
      if (lit(image, x, y)) out.push_back(y);
    return out;
  }
  std::vector<int> lit_columns(int y, int x0, int x1) const {
    const pc::Image image = screen();
    std::vector<int> out;
    for (int x = x0; x <= x1; ++x)
      if (lit(image, x, y)) out.push_back(x);
    return out;
  }
  // The bounding box (left, top, right, bottom) of the lit pixels of a
  // screen rectangle; all -1 when none is lit.
  std::array<int, 4> lit_box(int x0, int y0, int x1, int y1) const {
    const pc::Image image = screen();
    std::array<int, 4> box{-1, -1, -1, -1};
    for (int y = y0; y <= y1; ++y) {
      for (int x = x0; x <= x1; ++x) {
        if (!lit(image, x, y)) continue;
        if (box[0] < 0 || x < box[0]) box[0] = x;
        if (box[1] < 0) box[1] = y;
        if (x > box[2]) box[2] = x;
        box[3] = y;
      }
    }
    return box;
  }

  // Axes as a frame would leave them: X over columns 100..500, both Y axes
  // from row 400 up to row 100; each over 0..10, the second Y over
  // 0..second_y_max.
  void plot_area_axes(double second_y_max = 10) {
    for (int a = 0; a < 3; ++a) {
      axis(a).pixel_start = a == 0 ? 100 : 400;
      axis(a).pixel_end = a == 0 ? 500 : 100;
      axis(a).min = 0;
      axis(a).max = a == 2 ? second_y_max : 10;
    }
  }

  ChartRecord& record() { return *chart_record(engine); }
  AxisRecord& axis(int a) { return *axis_record(engine, a); }
  SeriesRecord& series(int i) { return *series_record(engine, i); }

  LabelProcedures labels{engine};
};

}  // namespace chart::testing
