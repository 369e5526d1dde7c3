/*
 * Wraps engine calls so that a test can state the expected kind of result along with its value.
 * The result helpers run a call through the base fixture and look at the one alternative they
 * stand for; the record accessors reach past the calls into the engine's own data. A test normally
 * opens the buffers, starts a chart by a call and only then uses the accessors.
 */
#pragma once
// An engine with helpers for the chart model's calls: results by kind, dates,
// by-reference arguments, the last error.

#include <optional>
#include <string>
#include <utility>

#include "tests/chart/engine_fixture.h"

namespace chart::testing {

class ModelTest : public EngineTest {
 protected:
  using EngineTest::EngineTest;

  static host::Value date(std::string_view digits) {
    // The parse result is dereferenced unchecked, so the digits must form a date the host accepts.
    return host::Value::date(*host::parse_date_text(digits));
  }
  static host::Value nil() { return host::Value::nil(); }
  static host::Argument ref(host::Value value) {
    return host::Argument::reference(std::move(value));
  }

  std::optional<std::int32_t> int_result(std::string_view name,
                                         std::vector<host::Argument> args = {}) {
    const host::Frame frame = call(name, std::move(args));
    // A result of another kind gives nullopt instead of being converted, so a double 1.0 does not
    // pass for an integer 1.
    if (const auto* value = std::get_if<std::int32_t>(&frame.result)) return *value;
    return std::nullopt;
  }
  std::optional<double> double_result(std::string_view name,
                                      std::vector<host::Argument> args = {}) {
    const host::Frame frame = call(name, std::move(args));
    if (const auto* value = std::get_if<double>(&frame.result)) return *value;
    return std::nullopt;
  }
  std::optional<std::string> str_result(std::string_view name,
                                        std::vector<host::Argument> args = {}) {
    const host::Frame frame = call(name, std::move(args));
    if (const auto* value = std::get_if<std::string>(&frame.result)) return *value;
    return std::nullopt;
  }
  bool no_result(std::string_view name, std::vector<host::Argument> args = {}) {
    return std::holds_alternative<std::monostate>(call(name, std::move(args)).result);
  }

  // The last error as (code, class), then cleared, so each case sees its own.
  std::pair<int, int> take_error() {
    const std::pair<int, int> error{engine.errors.last_code, engine.errors.last_class};
    engine.errors.last_code = 0;
    engine.errors.last_class = 0;
    return error;
  }

  // The state record and the two buffers, as start-up leaves them.
  void open_buffers(std::uint16_t buffer_bytes, std::uint16_t pool_bytes = 1000) {
    // A failed ASSERT leaves only this helper, not the test that called it; when called from
    // SetUp, the failure also keeps the test body from running.
    ASSERT_NE(ensure_chart_state(engine), nullptr);
    ASSERT_EQ(open_data_buffers(engine, buffer_bytes, pool_bytes), OpenBuffers::opened);
  }

  // These accessors dereference without a check. The chart record is null until INITDATA or a
  // property call creates it, so call them only after that.
  ChartRecord& chart() { return *chart_record(engine); }
  AxisRecord& axis(int a) { return *axis_record(engine, a); }
  SeriesRecord& series(int i) { return *series_record(engine, i); }
  host::HostMemory& memory() { return runtime.memory(); }
};

}  // namespace chart::testing
