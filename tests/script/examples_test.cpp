// Every example script runs to its end.
#include "tests/script/script_fixture.h"

namespace script::testing {
namespace {

TEST(Examples, EveryExampleRunsHeadless) {
  std::string keys;
  // A spare supply of keys: an example that waits for more keys than it is given ends with code 3
  // and fails.
  for (int i = 0; i < 20; ++i) keys += "<Enter>";
  int examples = 0;
  for (const auto& entry : std::filesystem::directory_iterator(source_dir() / "examples")) {
    if (entry.path().extension() != ".lua") continue;
    ++examples;
    const auto result = run_chartrun({entry.path().string()}, keys);
    EXPECT_EQ(result.exit_code, 0) << entry.path() << "\n"
                                   << result.errors << result.headless.messages;
  }
  // Without this check a directory with no scripts would pass.
  EXPECT_GT(examples, 0);
}

}  // namespace
}  // namespace script::testing
