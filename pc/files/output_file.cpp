#include "pc/files/output_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "pc/files/temporary_files.h"

namespace pc {
namespace {

namespace fs = std::filesystem;

constexpr int kTemporaryNameAttempts = 100;

std::string failure(const fs::path& path, int error) {
  return "cannot write " + path.string() + ": " + std::strerror(error);
}

// Writes everything and closes; the errno of the first failure, or 0.
int write_and_close(int fd, std::span<const std::uint8_t> bytes) {
  int error = 0;
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      error = errno;
      break;
    }
    bytes = bytes.subspan(static_cast<std::size_t>(written));
  }
  if (::close(fd) != 0 && error == 0) error = errno;
  return error;
}

// A new file beside `target`, hidden and named after it, registered in
// `entry` before it is made, so that a signal never leaves it behind; -1
// with errno set when none can be made.
int create_temporary(const fs::path& target, fs::path& temporary, TemporaryFileEntry& entry) {
  // Appended piece by piece: GCC 12 at -O3 misreads "literal" + temporary
  // string as an overlapping copy (-Wrestrict).
  std::string stem = ".";
  stem += target.filename().native();
  stem += '.';
  stem += std::to_string(::getpid());
  for (int attempt = 0; attempt < kTemporaryNameAttempts; ++attempt) {
    temporary = target.parent_path() / (stem + "-" + std::to_string(attempt));
    entry.set(temporary);
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

}  // namespace

std::optional<std::string> write_output_file(const fs::path& path,
                                             std::span<const std::uint8_t> bytes) {
  std::error_code error;
  fs::path target = path;
  if (fs::is_symlink(path, error)) {
    target = fs::weakly_canonical(path, error);
    if (error) return failure(path, error.value());
  }
  const fs::file_status status = fs::status(target, error);
  if (fs::is_directory(status)) return failure(path, EISDIR);
  if (fs::exists(status) && !fs::is_regular_file(status)) {
    const int fd = ::open(target.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (fd < 0) return failure(path, errno);
    if (const int written = write_and_close(fd, bytes)) return failure(path, written);
    return std::nullopt;
  }

  fs::path temporary;
  TemporaryFileEntry entry;
  const int fd = create_temporary(target, temporary, entry);
  if (fd < 0) return failure(path, errno);
  int written = write_and_close(fd, bytes);
  if (written == 0 && ::rename(temporary.c_str(), target.c_str()) != 0) written = errno;
  if (written != 0) {
    ::unlink(temporary.c_str());
    return failure(path, written);
  }
  return std::nullopt;
}

std::optional<std::string> write_output_file(const fs::path& path, std::string_view text) {
  return write_output_file(
      path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

}  // namespace pc
