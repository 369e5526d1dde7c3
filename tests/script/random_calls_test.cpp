// Random engine calls through the Lua binding, the same ones on every run:
// for each seed and adapter a script of a few hundred calls must run to its
// end. A crash or a sanitizer report ends the test program; an engine error
// outside the engine's table, or any Lua error, stops the script with the
// line that caused it.
#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <string_view>

#include "tests/script/random_script.h"
#include "tests/script/script_fixture.h"

namespace script::testing {
namespace {

constexpr std::uint32_t kSeeds[] = {1, 2, 3};
constexpr pc::Adapter kAdapters[] = {pc::Adapter::vga, pc::Adapter::cga, pc::Adapter::hercules};
constexpr int kCallsPerScript = 300;

// Line `line` (from 1) of `text`.
std::string line_of(const std::string& text, int line) {
  std::istringstream in(text);
  std::string current;
  for (int i = 1; std::getline(in, current); ++i) {
    if (i == line) return current;
  }
  return {};
}

// The script's lines that the error text names ("random.lua:LINE:").
std::string lines_named(const std::string& source, const std::string& errors) {
  static constexpr std::string_view kPlace = "random.lua:";
  std::string lines;
  for (std::size_t at = errors.find(kPlace); at != std::string::npos;
       at = errors.find(kPlace, at + 1)) {
    const int line = std::atoi(errors.c_str() + at + kPlace.size());
    lines += "  line " + std::to_string(line) + ": " + line_of(source, line) + "\n";
  }
  return lines;
}

class RandomCalls : public ::testing::TestWithParam<std::tuple<std::uint32_t, pc::Adapter>> {};

TEST_P(RandomCalls, RunToTheEndWithOnlyTheEnginesOwnErrors) {
  const auto [seed, adapter] = GetParam();
  const std::string source = random_script(
      {.seed = seed, .calls = kCallsPerScript, .names = engine_function_names()});
  const ScriptFile file("random", source);
  const ScriptResult result = run_chartrun({file.path()}, "", adapter);
  EXPECT_EQ(result.errors, "") << lines_named(source, result.errors);
  // The engine itself ends the program when it finds no graphics (a script
  // that claimed a second, monochrome screen on a CGA makes it find MDA).
  const bool engine_ended =
      result.exit_code == 1 && result.headless.console.ends_with(chart::kNoGraphicsMessage);
  EXPECT_TRUE(result.exit_code == 0 || engine_ended)
      << "exit code " << result.exit_code << "; " << result.headless.messages;
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomCalls,
                         ::testing::Combine(::testing::ValuesIn(kSeeds),
                                            ::testing::ValuesIn(kAdapters)),
                         [](const auto& info) {
                           std::string adapter(pc::adapter_name(std::get<1>(info.param)));
                           std::replace(adapter.begin(), adapter.end(), '-', '_');
                           return "seed" + std::to_string(std::get<0>(info.param)) + "_" + adapter;
                         });

// The same seed gives the same script; another seed another one.
TEST(RandomScript, IsFixedBySeed) {
  const auto names = engine_function_names();
  EXPECT_EQ(random_script({.seed = 7, .calls = 50, .names = names}),
            random_script({.seed = 7, .calls = 50, .names = names}));
  EXPECT_NE(random_script({.seed = 7, .calls = 50, .names = names}),
            random_script({.seed = 8, .calls = 50, .names = names}));
}

}  // namespace
}  // namespace script::testing
