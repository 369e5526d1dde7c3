#pragma once
// A folder of the running test's own in the temporary folder, removed with
// the object. Its name holds the process id and the test's name, and mkdtemp
// makes it unique, so tests run side by side (two builds at once, or one
// build twice) never share a file.

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <system_error>

namespace labtest {

class TestFolder {
 public:
  TestFolder() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // Appended piece by piece: a literal + temporary trips GCC 12's -Wrestrict.
    std::string name = "labsuite-";
    name += std::to_string(::getpid());
    if (info) name.append("-").append(info->test_suite_name()).append("-").append(info->name());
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

 private:
  std::filesystem::path path_;
};

}  // namespace labtest
