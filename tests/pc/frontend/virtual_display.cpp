/*
 * Gives tests an X server without a screen, and reads pictures of its windows. The constructor
 * starts Xvfb as a child process and waits on a pipe for the display number; the destructor ends
 * the server. After construction either the display's name or an error is set. run_command
 * collects a tool's output, and read_xwd turns a window dump in xwd's format into an image.
 */
#include "tests/pc/frontend/virtual_display.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace labtest {
namespace {

constexpr int kStartTimeoutMs = 10'000;

// The shell's exit status is 0 only when it finds the tool.
bool installed(const std::string& tool) {
  return std::system(("command -v " + tool + " >/dev/null 2>&1").c_str()) == 0;
}

// The cast to unsigned char comes first because a plain char may be signed: a byte of 0x80 or more
// would then fill the upper bits with ones. The caller makes sure that four bytes are there.
std::uint32_t big_endian32(const std::string& bytes, std::size_t at) {
  return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at])) << 24 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 1])) << 16 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 2])) << 8 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 3]));
}

// A mask's channel, scaled to 8 bits.
std::uint8_t channel(std::uint32_t pixel, std::uint32_t mask) {
  // With no bit set in the mask, the loop below would never find its end.
  if (mask == 0) return 0;
  int shift = 0;
  while (((mask >> shift) & 1) == 0) ++shift;
  // For a mask of 0xF800 the shift is 11 and the maximum 31, so a full channel of 31 becomes 255.
  const std::uint32_t max = mask >> shift;
  return static_cast<std::uint8_t>(((pixel & mask) >> shift) * 255 / max);
}

}  // namespace

std::string missing_x_tools() {
  std::string missing;
  for (const char* tool : {"Xvfb", "xdotool", "xwd"}) {
    if (!installed(tool)) missing += (missing.empty() ? "" : ", ") + std::string(tool);
  }
  return missing;
}

VirtualDisplay::VirtualDisplay() {
  int fds[2];
  if (pipe(fds) != 0) {
    error_ = "no pipe";
    return;
  }
  // Only the reading end is closed on exec. The writing end must stay open in Xvfb, which gets its
  // number as an argument.
  fcntl(fds[0], F_SETFD, FD_CLOEXEC);
  const std::string fd = std::to_string(fds[1]);
  std::vector<std::string> args = {"Xvfb",        "-displayfd", fd,    "-screen", "0",
                                   "1024x768x24", "-nolisten",  "tcp", "-noreset"};
  // The pointers lead into the strings of args, so args must not change before execvp has used
  // them.
  std::vector<char*> argv;
  for (auto& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
  pid_ = fork();
  if (pid_ == 0) {
    // The server ends with the test, however the test ends (a crash, a signal).
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    dup2(null, 1);
    dup2(null, 2);
    execvp("Xvfb", argv.data());
    // Reached only if execvp fails. _exit skips the exit handlers and buffered output that the
    // child copied from the test.
    _exit(127);
  }
  close(null);
  // While the test holds a writing end of its own, the pipe would never report its end, and a
  // server that died early would cost the whole timeout.
  close(fds[1]);
  if (pid_ < 0) {
    close(fds[0]);
    error_ = "cannot start Xvfb";
    return;
  }
  // Xvfb writes its display number to the pipe once it accepts clients.
  std::string number;
  // One deadline covers the whole wait, so a number that arrives in pieces does not start the time
  // anew.
  const auto deadline =
      std::chrono::steady_clock::now() + std::chrono::milliseconds(kStartTimeoutMs);
  while (number.find('\n') == std::string::npos) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    pollfd poll_fd{fds[0], POLLIN, 0};
    if (left.count() <= 0 || poll(&poll_fd, 1, static_cast<int>(left.count())) <= 0) break;
    char buffer[32];
    const ssize_t got = read(fds[0], buffer, sizeof buffer);
    // Zero bytes mean that the server has closed the pipe, most likely by ending.
    if (got <= 0) break;
    number.append(buffer, static_cast<std::size_t>(got));
  }
  close(fds[0]);
  if (number.find('\n') == std::string::npos) {
    error_ = "Xvfb did not start";
    return;
  }
  // Literal + const string: literal + temporary trips GCC 12's -Wrestrict at -O3.
  number.resize(number.find('\n'));
  name_ = ":" + number;
}

VirtualDisplay::~VirtualDisplay() {
  // A pid of 0 or below means a whole group of processes to kill, so a server that was never
  // started must stop here.
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  int status = 0;
  // Waiting removes the ended child from the process table and makes sure the server is gone
  // before the test goes on.
  waitpid(pid_, &status, 0);
}

std::optional<std::string> run_command(const std::string& command) {
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return std::nullopt;
  std::string out;
  std::array<char, 65536> buffer;
  std::size_t got = 0;
  while ((got = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) out.append(buffer.data(), got);
  // pclose waits for the command and returns its status; a command that fails gives no output at
  // all, even if it printed some.
  if (pclose(pipe) != 0) return std::nullopt;
  return out;
}

std::optional<pc::Image> read_xwd(const std::string& bytes) {
  constexpr std::size_t kHeaderWords = 25;
  if (bytes.size() < kHeaderWords * 4) return std::nullopt;
  auto word = [&](std::size_t index) { return big_endian32(bytes, index * 4); };
  // The header's words are big-endian. Its size is read from the file, as the window's name
  // follows the fixed fields and varies in length.
  const std::uint32_t header_size = word(0);
  const std::uint32_t format = word(2);
  const auto width = static_cast<int>(word(4));
  const auto height = static_cast<int>(word(5));
  const std::uint32_t byte_order = word(7);  // 0: least significant byte first
  const std::uint32_t bits_per_pixel = word(11);
  const std::uint32_t bytes_per_line = word(12);
  const std::uint32_t red_mask = word(14), green_mask = word(15), blue_mask = word(16);
  const std::uint32_t colours = word(19);
  constexpr std::uint32_t kZPixmap = 2;
  if (format != kZPixmap || (bits_per_pixel != 24 && bits_per_pixel != 32)) return std::nullopt;
  // The pixels come after the header and the colour map, whose entries take 12 bytes each.
  const std::size_t data = header_size + static_cast<std::size_t>(colours) * 12;
  if (width <= 0 || height <= 0 ||
      bytes.size() < data + static_cast<std::size_t>(bytes_per_line) * height) {
    return std::nullopt;
  }
  const std::size_t pixel_bytes = bits_per_pixel / 8;
  pc::Image image(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Rows are bytes_per_line apart, which may be more than the width needs because of padding.
      const std::size_t at = data + static_cast<std::size_t>(y) * bytes_per_line + x * pixel_bytes;
      std::uint32_t pixel = 0;
      for (std::size_t i = 0; i < pixel_bytes; ++i) {
        const auto byte = static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i]));
        // Bytes 11 22 33 make 0x332211 with the least significant byte first, and 0x112233
        // otherwise.
        pixel |= byte_order == 0 ? byte << (8 * i) : byte << (8 * (pixel_bytes - 1 - i));
      }
      image.at(x, y) = {channel(pixel, red_mask), channel(pixel, green_mask),
                        channel(pixel, blue_mask)};
    }
  }
  return image;
}

}  // namespace labtest
