#include "chart/render/chart_pass.h"

#include "tests/chart/model/model_fixture.h"

namespace chart {
namespace {

class ChartPassRule : public testing::ModelTest {
 protected:
  void SetUp() override {
    open_buffers(8000);
    call("INITDATA", {num(2)});
    call("STORE_DATA", {num(1), num(2)});
  }
};

// A pass answers from what it read at its start; builds with assertions stop
// at the end of a pass during which a record it reads was changed.
TEST_F(ChartPassRule, ARecordChangedDuringAPassIsCaught) {
#ifdef NDEBUG
  GTEST_SKIP() << "assertions are off in this build";
#else
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  { const ChartPass unchanged(engine); }
  EXPECT_DEATH(
      {
        const ChartPass pass(engine);
        axis(kLeftYAxis).max += 1.0;
      },
      "nothing a pass reads changes");
  EXPECT_DEATH(
      {
        const ChartPass pass(engine);
        engine_free(engine, engine.model.data_store);
      },
      "nothing a pass reads changes");
#endif
}

}  // namespace
}  // namespace chart
