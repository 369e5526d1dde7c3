// Snapshot files that cannot be written: every write and the close are
// checked, the failure names the file and the reason, and a write cut off
// midway leaves the file that was there before and no partial file.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <fstream>

#include "pc/frontend/frontend.h"
#include "tests/pc/video_test_support.h"
#include "tests/test_folder.h"

namespace {

namespace fs = std::filesystem;
using pc::frontend::run_headless;

// A snapshot folder of the test's own, removed afterwards.
class SnapshotFolder : public labtest::TestFolder {
 public:
  // The file names in the folder, sorted.
  std::vector<std::string> names() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(path()))
      names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }
};

bool contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

void text_screen(pc::Machine& machine) { video_test::poke_text(machine, 0xB800, 0, 0, "Full"); }

// Mode 12h, all black but one pixel: its PNG is a few hundred bytes, small
// enough to sit in a write buffer until the close.
void small_graphics_screen(pc::Machine& machine) {
  video_test::set_mode(machine, 0x12);
  video_test::put_planar_pixel(machine, 100, 100, 15);
}

TEST(SnapshotOnAFullDisk, IsAnErrorNamingTheFileAndTheReason) {
  struct Case {
    const char* what;
    void (*screen)(pc::Machine&);
    const char* full_file;  // the snapshot file that is a link to /dev/full
  };
  for (const Case& c : {Case{"text screen, PNG", text_screen, "shot.png"},
                        Case{"text screen, TXT", text_screen, "shot.txt"},
                        Case{"small graphics screen, PNG", small_graphics_screen, "shot.png"}}) {
    SCOPED_TRACE(c.what);
    const SnapshotFolder folder;
    fs::create_symlink("/dev/full", folder.path() / c.full_file);
    std::optional<std::string> error;
    run_headless({.snapshot_folder = folder.path()}, [&](pc::Machine& machine, auto& session) {
      c.screen(machine);
      error = session.snapshot("shot");
    });
    if (!error) {
      ADD_FAILURE() << "reported as written";
      continue;
    }
    EXPECT_TRUE(contains(*error, (folder.path() / c.full_file).string())) << *error;
    EXPECT_TRUE(contains(*error, "No space left on device")) << *error;
  }
}

TEST(SnapshotKeyScript, AFailedSnapPointGivesAMessageAndANonZeroExitAtTheEnd) {
  const SnapshotFolder folder;
  fs::create_symlink("/dev/full", folder.path() / "lost.png");
  std::string typed;
  const auto result = run_headless({.keys = "{snap lost}a{snap kept}b", .snapshot_folder = folder.path()},
                                   [&](pc::Machine& machine, auto&) {
                                     text_screen(machine);
                                     typed += static_cast<char>(machine.read_key().ascii);
                                     typed += static_cast<char>(machine.read_key().ascii);
                                   });
  EXPECT_EQ(typed, "ab") << "the run goes on after the failed snapshot";
  EXPECT_NE(result.exit_code, 0);
  EXPECT_TRUE(contains(result.messages, "snapshot lost: ")) << result.messages;
  EXPECT_TRUE(contains(result.messages, "No space left on device")) << result.messages;
  EXPECT_TRUE(fs::is_regular_file(folder.path() / "kept.png"));
}

// A file size limit stands for a disk that fills up midway through the file.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    old_handler_ = std::signal(SIGXFSZ, SIG_IGN);  // the write fails with EFBIG instead
    rlimit limit = saved_;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, old_handler_);
  }

 private:
  rlimit saved_{};
  void (*old_handler_)(int) = nullptr;
};

TEST(SnapshotCutOff, LeavesThePreviousFileAndNoPartialOne) {
  const SnapshotFolder folder;
  std::ofstream(folder.path() / "shot.png") << "the previous snapshot";
  std::ofstream(folder.path() / "shot.txt") << "the previous text";
  std::optional<std::string> error;
  run_headless({.snapshot_folder = folder.path()}, [&](pc::Machine& machine, auto& session) {
    video_test::set_mode(machine, 0x12);
    for (std::uint16_t offset = 0; offset < 38400; ++offset) {  // noise compresses badly
      machine.write8(0xA000, offset, static_cast<std::uint8_t>(offset * 2654435761u >> 13));
    }
    const FileSizeLimit limit(4096);
    error = session.snapshot("shot");
  });
  ASSERT_TRUE(error);
  EXPECT_TRUE(contains(*error, "shot.png")) << *error;
  EXPECT_EQ(labtest::read_file(folder.path() / "shot.png"), "the previous snapshot");
  EXPECT_EQ(folder.names(), (std::vector<std::string>{"shot.png", "shot.txt"}));
}

TEST(SnapshotFiles, ReplaceWhatWasThereAndKeepALinkToAFile) {
  const SnapshotFolder folder;
  const fs::path elsewhere = folder.path() / "elsewhere";
  fs::create_directories(elsewhere);
  std::ofstream(elsewhere / "target.txt") << "old";
  fs::create_symlink(elsewhere / "target.txt", folder.path() / "shot.txt");
  std::ofstream(folder.path() / "shot.png") << "old";
  const auto result = run_headless({.keys = "{snap shot}", .snapshot_folder = folder.path()},
                                   [](pc::Machine& machine, auto&) { text_screen(machine); });
  ASSERT_EQ(result.exit_code, 0) << result.messages;
  EXPECT_TRUE(fs::is_symlink(folder.path() / "shot.txt"));
  EXPECT_EQ(labtest::read_file(elsewhere / "target.txt").substr(0, 4), "Full");
  EXPECT_NE(labtest::read_file(folder.path() / "shot.png"), "old");
  EXPECT_EQ(folder.names(), (std::vector<std::string>{"elsewhere", "shot.png", "shot.txt"}));
}

}  // namespace
