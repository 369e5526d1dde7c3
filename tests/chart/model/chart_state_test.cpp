/*
 * Checks that ensure_chart_state allocates the engine's state record on the first call, hands back
 * that same record afterwards, and can still succeed after a refused allocation.
 */
#include "tests/chart/engine_fixture.h"

namespace chart {
namespace {

using ChartStateRecord = testing::EngineTest;

TEST_F(ChartStateRecord, CreatedOnceZeroFilledInAHostBlock) {
  EXPECT_EQ(engine.model.state, nullptr);
  ChartState* state = ensure_chart_state(engine);
  ASSERT_NE(state, nullptr);
  EXPECT_EQ(ensure_chart_state(engine), state);
  EXPECT_EQ(runtime.memory().live_blocks(), 1u);
  EXPECT_EQ(runtime.memory().block_size(engine.model.state_block), sizeof(ChartState));
  EXPECT_EQ(state->mode_class, 0);
  EXPECT_EQ(state->pool_bytes, 0);
  for (const FarPtr& entry : state->text_table) EXPECT_TRUE(entry.is_null());
  EXPECT_TRUE(engine.model.data_store.is_null());
  EXPECT_TRUE(engine.model.series_table.is_null());
}

TEST_F(ChartStateRecord, ARefusedRecordIsReportedAndLeavesNoState) {
  // With capacity 0 not even this one record fits. The engine's pointer must stay null afterwards,
  // because a non-null one would be taken for an existing record by the retry below.
  runtime.memory().set_capacity(0);
  EXPECT_EQ(ensure_chart_state(engine), nullptr);
  EXPECT_EQ(engine.errors.last_code, 15);
  EXPECT_EQ(engine.errors.last_class, 2);
  runtime.memory().set_capacity(std::nullopt);
  EXPECT_NE(ensure_chart_state(engine), nullptr) << "a later call may create it";
}

}  // namespace
}  // namespace chart
