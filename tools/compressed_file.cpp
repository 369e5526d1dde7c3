/*
 * Unpacks a file through zlib into memory, chunk by chunk, until a read returns nothing. The size
 * limit is checked after each chunk, so an oversized file is given up at most one chunk past it.
 * Failures are thrown as FontError with the path, and the handle closes the file on every way out.
 */
#include "tools/compressed_file.h"

#include <zlib.h>

#include <cerrno>
#include <cstring>
#include <memory>

#include "tools/font_error.h"

namespace font_gen {
namespace {

struct GzCloser {
  void operator()(gzFile_s* file) const { gzclose(file); }
};
using GzHandle = std::unique_ptr<gzFile_s, GzCloser>;

// zlib's message, without the "path: " it starts with, as ours names the file.
std::string gz_message(gzFile file, const std::string& path) {
  int code = Z_OK;
  const char* text = gzerror(file, &code);
  // With Z_ERRNO the cause lies in the file system, and errno holds it.
  if (code == Z_ERRNO) return std::strerror(errno);
  std::string message = text != nullptr && *text != '\0' ? text : "read error";
  if (message.starts_with(path + ": ")) message.erase(0, path.size() + 2);
  return message;
}

}  // namespace

std::vector<std::uint8_t> read_compressed_file(const std::string& path, std::size_t max_bytes) {
  // gzopen can fail for lack of memory without setting errno, so an older value must not pass for
  // the cause.
  errno = 0;
  GzHandle file(gzopen(path.c_str(), "rb"));
  if (!file) {
    throw FontError(
        path, std::string("cannot open: ") + (errno != 0 ? std::strerror(errno) : "out of memory"));
  }
  std::vector<std::uint8_t> bytes;
  constexpr unsigned kChunk = 16384;
  for (;;) {
    const std::size_t old_size = bytes.size();
    bytes.resize(old_size + kChunk);
    const int got = gzread(file.get(), bytes.data() + old_size, kChunk);
    if (got < 0) {
      throw FontError(path, "corrupt compressed data: " + gz_message(file.get(), path));
    }
    bytes.resize(old_size + static_cast<std::size_t>(got));
    if (bytes.size() > max_bytes) {
      throw FontError(path,
                      "larger than " + std::to_string(max_bytes) + " bytes: not a console font");
    }
    if (got == 0) break;
  }
  // A stream cut short ends the reads without an error return; gzerror tells.
  int code = Z_OK;
  gzerror(file.get(), &code);
  if (code != Z_OK) {
    throw FontError(path, "corrupt or truncated compressed data: " + gz_message(file.get(), path));
  }
  return bytes;
}

}  // namespace font_gen
