// The example chart's snapshots on each kind of adapter: the PNG file decodes
// to the very pixels of the screen, stored as indexed colour.
#include "tests/pc/png_check.h"
#include "tests/script/script_fixture.h"

namespace script::testing {
namespace {

TEST(SnapshotPng, TheExampleChartsFileShowsTheScreenPixelForPixelOnEveryAdapter) {
  for (const pc::Adapter adapter :
       {pc::Adapter::vga, pc::Adapter::ega, pc::Adapter::cga, pc::Adapter::hercules}) {
    SCOPED_TRACE(std::string(pc::adapter_name(adapter)));
    const labtest::TestFolder folder;
    std::ostringstream errors;
    pc::frontend::HeadlessRun run;
    run.machine.adapter = adapter;
    run.machine.dos_directory = lua_dir();
    run.keys = "<Enter>";
    run.args = {(source_dir() / "examples/chart_plot.lua").string()};
    run.snapshot_folder = folder.path();
    const auto result = pc::frontend::run_headless(run, chartrun_program(errors));
    ASSERT_EQ(result.exit_code, 0) << errors.str() << result.messages;
    const pc::Image& screen = result.snapshots.at("chart_plot").image;

    EXPECT_EQ(png_check::compare_with(folder / "chart_plot.png", screen), "");
    const auto header = png_check::read_header(folder / "chart_plot.png");
    ASSERT_TRUE(header);
    EXPECT_EQ(header->colour_type, 3) << "indexed colour";
    EXPECT_LE(png_check::colour_count(screen), 16u);
    EXPECT_EQ(header->bit_depth, 4);
  }
}

}  // namespace
}  // namespace script::testing
