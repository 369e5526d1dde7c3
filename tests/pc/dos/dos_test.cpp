/*
 * Drives the virtual PC's DOS file calls (INT 21h) against a real host folder. The fixture fills
 * the folder, starts a machine with it as its DOS directory and offers a helper that opens files;
 * the tests then load registers, raise the interrupt and check carry, AX and the bytes read. Data
 * passes either through a block of the caller's own, given in host_ds, or through the machine's
 * memory at DS:DX.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "pc/pc.h"
#include "tests/test_folder.h"

namespace {

class DosFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(folder_ / "SUB");
    std::ofstream(folder_ / "DATA.BIN", std::ios::binary) << "0123456789";
    std::ofstream(folder_ / "SUB" / "X.TXT", std::ios::binary) << "xyz";
    machine_ = std::make_unique<pc::Machine>(pc::MachineConfig{.dos_directory = folder_.path()});
  }

  // Opens `name`, placed in the caller's own block.
  pc::Regs open(std::string name, std::uint8_t mode = 0) {
    // Kept in a member, since host_ds refers to these bytes and the returned registers still carry
    // it. DX stays 0, so the name starts at the block's first byte; DOS needs the zero byte at its
    // end.
    name_ = std::vector<std::uint8_t>(name.begin(), name.end());
    name_.push_back(0);
    pc::Regs regs;
    regs.ax = static_cast<std::uint16_t>(0x3D00 | mode);
    regs.host_ds = name_;
    machine_->interrupt(0x21, regs);
    return regs;
  }

  const labtest::TestFolder folder_;
  // Declared after folder_, so it is destroyed first, while the folder object still exists.
  std::unique_ptr<pc::Machine> machine_;
  std::vector<std::uint8_t> name_;
};

TEST_F(DosFiles, OpenReadSeekClose) {
  const pc::Regs opened = open("DATA.BIN");
  ASSERT_FALSE(opened.carry());
  const std::uint16_t handle = opened.ax;

  std::vector<std::uint8_t> buffer(16, 0xEE);
  pc::Regs regs;
  regs.ax = 0x3F00;
  regs.bx = handle;
  regs.cx = 4;
  regs.dx = 2;  // offset into the block
  regs.host_ds = buffer;
  machine_->interrupt(0x21, regs);
  ASSERT_FALSE(regs.carry());
  EXPECT_EQ(regs.ax, 4);
  EXPECT_EQ(std::string(buffer.begin() + 2, buffer.begin() + 6), "0123");
  EXPECT_EQ(buffer[6], 0xEE);

  regs = {};
  regs.ax = 0x4200;
  regs.bx = handle;
  regs.cx = 0;
  regs.dx = 8;
  machine_->interrupt(0x21, regs);
  ASSERT_FALSE(regs.carry());
  EXPECT_EQ(regs.ax, 8);
  EXPECT_EQ(regs.dx, 0);

  // Into the virtual PC's memory this time, and past the end of the file.
  regs = {};
  regs.ax = 0x3F00;
  regs.bx = handle;
  regs.cx = 10;
  regs.ds = 0x3000;
  regs.dx = 0x0100;
  machine_->interrupt(0x21, regs);
  // Two bytes remain from position 8 of 10; a short read is a success with the smaller count in
  // AX.
  EXPECT_EQ(regs.ax, 2);
  EXPECT_EQ(machine_->read8(0x3000, 0x0100), '8');
  EXPECT_EQ(machine_->read8(0x3000, 0x0101), '9');

  regs = {};
  regs.ax = 0x3E00;
  regs.bx = handle;
  machine_->interrupt(0x21, regs);
  EXPECT_FALSE(regs.carry());
  machine_->interrupt(0x21, regs);  // closing twice
  EXPECT_TRUE(regs.carry());
  EXPECT_EQ(regs.ax, pc::Dos::kInvalidHandle);
}

TEST_F(DosFiles, ReadNeverPassesTheCallersBlock) {
  const std::uint16_t handle = open("DATA.BIN").ax;
  std::vector<std::uint8_t> buffer(4, 0);
  pc::Regs regs;
  regs.ax = 0x3F00;
  regs.bx = handle;
  regs.cx = 100;
  regs.dx = 1;
  regs.host_ds = buffer;
  machine_->interrupt(0x21, regs);
  EXPECT_FALSE(regs.carry());
  // Four bytes less offset 1 leave room for 3, whatever CX asks for.
  EXPECT_EQ(regs.ax, 3);
  EXPECT_EQ(std::string(buffer.begin() + 1, buffer.end()), "012");
}

TEST_F(DosFiles, FailuresSetCarryWithTheDosErrorCode) {
  struct Case {
    std::string name;
    std::uint8_t mode;
    std::uint16_t error;
  };
  for (const Case& c : {Case{"MISSING.FNT", 0, pc::Dos::kFileNotFound},
                        Case{"NODIR\\X.TXT", 0, pc::Dos::kPathNotFound},
                        Case{"SUB", 0, pc::Dos::kAccessDenied},
                        Case{"DATA.BIN", 1, pc::Dos::kInvalidAccessCode},
                        Case{"", 0, pc::Dos::kFileNotFound}}) {
    const pc::Regs regs = open(c.name, c.mode);
    EXPECT_TRUE(regs.carry()) << c.name;
    EXPECT_EQ(regs.ax, c.error) << c.name;
  }
  // No failed open may leave a handle in use.
  EXPECT_EQ(machine_->dos().open_files(), 0u);
}

TEST_F(DosFiles, BackslashesSeparateFolders) {
  const pc::Regs regs = open("SUB\\X.TXT");
  EXPECT_FALSE(regs.carry());
}

TEST_F(DosFiles, UnterminatedNameInTheCallersBlockIsRefused) {
  std::vector<std::uint8_t> name = {'D', 'A', 'T', 'A'};
  pc::Regs regs;
  regs.ax = 0x3D00;
  // No zero byte in the block: the search for the end of the name must stop after its fourth byte.
  regs.host_ds = name;
  machine_->interrupt(0x21, regs);
  EXPECT_TRUE(regs.carry());
}

}  // namespace
