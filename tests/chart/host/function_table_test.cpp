/*
 * Checks how host-callable functions are registered and looked up by name. Registration is strict
 * and throws on a malformed or repeated name, while lookup cuts a long name to ten characters
 * before it compares. The last test goes through the engine's own table.
 */
#include <stdexcept>

#include "tests/chart/engine_fixture.h"

namespace chart {
namespace {

TEST(FunctionTable, TheRuntimeKeepsTenCharactersOfAName) {
  FunctionTable table;
  const HostFunction f = [](Engine&) {};
  table.add("G_ERRCLASS", f);
  table.add("PLOT", f);
  EXPECT_EQ(table.find("G_ERRCLASS")->name, "G_ERRCLASS");
  // Cut to its first ten characters, the eleven or more of G_ERRCLASSES become the registered
  // name.
  EXPECT_EQ(table.find("G_ERRCLASSES")->name, "G_ERRCLASS");
  EXPECT_EQ(table.find("PLOT")->name, "PLOT");
  EXPECT_EQ(table.find("PLO"), nullptr);
  EXPECT_EQ(table.find("PLOTTER"), nullptr) << "only names longer than 10 are cut";
  EXPECT_EQ(table.find("plot"), nullptr);
}

TEST(FunctionTable, BadOrRepeatedNamesAreBugsOfTheRegisteringCode) {
  FunctionTable table;
  const HostFunction f = [](Engine&) {};
  table.add("A_1", f);
  // The last entry is well formed and fails only because it was added above.
  for (const char* bad : {"", "LONGER_THAN_10", "lower", "1ABC", "A-B", "A_1"}) {
    EXPECT_THROW(table.add(bad, f), std::logic_error) << bad;
  }
  EXPECT_THROW(table.add("NULLFN", nullptr), std::logic_error);
}

using EngineFunctions = testing::EngineTest;

TEST_F(EngineFunctions, EveryFamilyRegistersItsFunctions) {
  for (const char* name : {"G_ERROR", "G_ERRCLASS", "G_LN_PAT"}) {
    EXPECT_NE(engine.functions().find(name), nullptr) << name;
  }
  EXPECT_EQ(call_int("G_ERRCLASS_X"), 0) << "a longer name reaches G_ERRCLASS";
  EXPECT_THROW(call("NO_SUCH"), std::out_of_range);
}

}  // namespace
}  // namespace chart
