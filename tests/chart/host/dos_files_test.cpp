/*
 * Runs the engine's file wrappers against a real 16-byte file that the virtual PC reaches through
 * its DOS directory. A test opens the file for a handle, reads through a far pointer into a host
 * block or the PC's own memory, and closes the handle. Failure stays apart from data: handle 0,
 * count -1 or an empty position, while a count of 0 means the file or the block had nothing left.
 */
#include <filesystem>
#include <fstream>

#include "tests/chart/engine_fixture.h"
#include "tests/test_folder.h"

namespace chart {
namespace {

// A DOS current directory of the test's own, holding one file; a base, so
// that it stands before the machine is built.
struct DosDirectory {
  // The temporary stream closes at the end of the statement, so the bytes are on disk before a
  // test opens the file.
  DosDirectory() { std::ofstream(folder / "FONT.CHR", std::ios::binary) << "0123456789ABCDEF"; }
  const labtest::TestFolder folder;
};

// Bases are destroyed in reverse order, so the machine is gone before its folder.
class DosFiles : private DosDirectory, public testing::EngineTest {
 protected:
  DosFiles() : EngineTest(pc::MachineConfig{.dos_directory = folder.path()}) {}

  std::string block_text(FarPtr block, std::uint32_t count) {
    const auto bytes = runtime.memory().bytes(block, count);
    return {bytes.begin(), bytes.end()};
  }
};

TEST_F(DosFiles, OpenReadSeekAndCloseARealFile) {
  const std::uint16_t handle = file_open(engine, "FONT.CHR");
  ASSERT_NE(handle, 0);
  const FarPtr buffer = host_alloc(engine, 10);
  EXPECT_EQ(file_read(engine, handle, buffer, 4), 4);
  EXPECT_EQ(block_text(buffer, 4), "0123");
  EXPECT_EQ(file_seek(engine, handle, 10), 10u);
  // The failed seek leaves the position at 10, which the next read shows by returning ABCDEF.
  EXPECT_EQ(file_seek(engine, handle, 0xFFFFFFFF), std::nullopt) << "not the position FFFFFFFFh";
  EXPECT_EQ(file_read(engine, handle, buffer + 2, 100), 6) << "the file ends first";
  EXPECT_EQ(block_text(buffer, 8), "01ABCDEF");
  EXPECT_EQ(file_read(engine, handle, buffer, 4), 0) << "at the end of the file";
  file_close(engine, handle);
  EXPECT_EQ(machine.dos().open_files(), 0u);
  EXPECT_EQ(runtime.memory().stray_accesses(), 0u);
}

TEST_F(DosFiles, AReadNeverFillsPastItsBlock) {
  const std::uint16_t handle = file_open(engine, "FONT.CHR");
  const FarPtr buffer = host_alloc(engine, 6);
  EXPECT_EQ(file_read(engine, handle, buffer + 2, 16), 4);
  EXPECT_EQ(block_text(buffer + 2, 4), "0123");
  // The file still has 12 bytes to give, so the 0 comes from the block. One past the end is
  // accepted as an empty target, one byte further is not.
  EXPECT_EQ(file_read(engine, handle, buffer + 6, 16), 0) << "no room at the block's end";
  EXPECT_EQ(file_read(engine, handle, FarPtr::null(), 4), -1);
  EXPECT_EQ(file_read(engine, handle, buffer + 7, 4), -1) << "outside the block";
  file_close(engine, handle);
}

TEST_F(DosFiles, AReadIntoTheVirtualPcsMemory) {
  const std::uint16_t handle = file_open(engine, "FONT.CHR");
  EXPECT_EQ(file_read(engine, handle, FarPtr::real(0x5000, 0x0100), 3), 3);
  EXPECT_EQ(machine.read8(0x5000, 0x0102), '2');
  file_close(engine, handle);
}

TEST_F(DosFiles, FailuresAreToldApartFromCountsAndPositions) {
  EXPECT_EQ(file_open(engine, "MISSING.CHR"), 0);
  EXPECT_EQ(file_open(engine, ""), 0);
  const FarPtr buffer = host_alloc(engine, 4);
  // DOS reports "invalid handle" (6); the wrappers give -1 rather than 6.
  EXPECT_EQ(file_read(engine, 77, buffer, 4), -1);
  EXPECT_EQ(file_seek(engine, 77, 0), std::nullopt);
  file_close(engine, 0);
  file_close(engine, 77);
  EXPECT_EQ(engine.errors.last_code, 0) << "the wrappers report no engine error";
}

}  // namespace
}  // namespace chart
