#pragma once
// A folder of the running test's own in the temporary folder, removed with
// the object. Its name holds the process id, the test's name and what the
// test calls it, and mkdtemp makes it unique, so tests run side by side (two
// builds at once, or one build twice) never share a file. And what a test
// reads back of the files it wrote.

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace labtest {

class TestFolder {
 public:
  // `what` tells the folders of one test apart in its name.
  explicit TestFolder(std::string_view what = {}) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // Appended piece by piece: a literal + temporary trips GCC 12's -Wrestrict.
    std::string name = "labsuite-";
    name += std::to_string(::getpid());
    if (info) name.append("-").append(info->test_suite_name()).append("-").append(info->name());
    if (!what.empty()) name.append("-").append(what);
    for (char& c : name) {
      if (c == '/') c = '_';  // parameterised tests' names hold slashes
    }
    constexpr std::size_t kMaxName = 200;
    if (name.size() > kMaxName) name.resize(kMaxName);
    std::string pattern = (std::filesystem::temp_directory_path() / (name + "-XXXXXX")).string();
    if (!::mkdtemp(pattern.data())) {
      throw std::system_error(errno, std::generic_category(), "cannot make " + pattern);
    }
    path_ = pattern;
  }
  ~TestFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TestFolder(const TestFolder&) = delete;
  TestFolder& operator=(const TestFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::filesystem::path& name) const { return path_ / name; }
  // What it holds, as paths relative to it, sorted; files and folders alike.
  std::vector<std::string> contents() const {
    std::vector<std::string> names;
    std::error_code failure;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(path_, failure)) {
      names.push_back(entry.path().lexically_relative(path_).string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }

 private:
  std::filesystem::path path_;
};

// The bytes of a file; empty when it cannot be read.
inline std::string read_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

}  // namespace labtest
