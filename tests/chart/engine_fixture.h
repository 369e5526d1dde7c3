#pragma once
// A fresh virtual PC, host runtime and chart engine for each test.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chart/chart.h"

namespace chart::testing {

class EngineTest : public ::testing::Test {
 protected:
  explicit EngineTest(pc::MachineConfig config = {})
      : machine(std::move(config)), engine(machine, runtime) {}

  // Calls a host-callable function by name, as a script would.
  host::Frame call(std::string_view name, std::vector<host::Argument> args = {}) {
    return engine.call(name, std::move(args));
  }
  // The integer result of a call; fails the test when there is none.
  std::int32_t call_int(std::string_view name, std::vector<host::Argument> args = {}) {
    const host::Frame frame = call(name, std::move(args));
    const auto* value = std::get_if<std::int32_t>(&frame.result);
    EXPECT_NE(value, nullptr) << name << " set no integer result";
    return value ? *value : 0;
  }

  // Complete beeps the speaker has sounded: each is two tones.
  std::size_t beeps() const { return machine.speaker().tone_count() / 2; }

  static host::Value num(double v) { return host::Value::numeric(v); }
  static host::Value str(std::string s) { return host::Value::character(std::move(s)); }

  pc::Machine machine;
  host::Runtime runtime;
  Engine engine;
};

}  // namespace chart::testing
