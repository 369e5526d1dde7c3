// The chart data example: numbers, dates and texts stored through Lua and
// every value read back, checked by the script itself.
#include "tests/script/script_fixture.h"

namespace script::testing {
namespace {

TEST(ChartDataExample, StoresAndReadsBackEveryValue) {
  const auto result = run_chartrun({(source_dir() / "examples/chart_data.lua").string()});
  EXPECT_EQ(result.exit_code, 0) << result.errors << result.headless.messages;
  EXPECT_EQ(result.errors, "");
}

// On an adapter whose mode differs, the script's first check fails: the
// checks do stop the script.
TEST(ChartDataExample, AFailedCheckStopsTheScript) {
  const auto result =
      run_chartrun({(source_dir() / "examples/chart_data.lua").string()}, "", pc::Adapter::ega);
  EXPECT_EQ(result.exit_code, kScriptErrorExit);
  EXPECT_NE(result.errors.find("VEKT_INIT(8000, 1000): expected 18, got 16"), std::string::npos)
      << result.errors;
}

}  // namespace
}  // namespace script::testing
