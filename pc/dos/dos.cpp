/*
 * Dispatches INT 21h calls by AH to handlers that take their arguments from the registers and
 * answer in them; the file calls report failure through the carry flag and AX. Open files live in
 * one map from handle to stream, which open fills, read and seek look up, and close empties. File
 * names and data pass through a block supplied by the caller or, without one, through the
 * machine's memory at DS:DX.
 */
#include "pc/dos/dos.h"

#include <algorithm>
#include <string>

#include "pc/machine/machine.h"

namespace pc {
namespace {

constexpr std::uint16_t kFirstHandle = 5;  // 0..4 are the standard devices
constexpr std::size_t kMaxOpenFiles = 15;
constexpr std::size_t kMaxPathLength = 128;

// AX is overwritten whole, so the function number in AH is gone after a failure.
void fail(Regs& regs, std::uint16_t code) {
  regs.ax = code;
  regs.set_carry(true);
}

void succeed(Regs& regs) { regs.set_carry(false); }

// The byte at DS:offset: in the caller's own block when it handed one, else in
// the virtual PC's memory. Nothing when the offset lies past the block.
std::optional<std::uint8_t> data_byte(Machine& machine, const Regs& regs, std::uint32_t offset) {
  if (!regs.host_ds.empty()) {
    if (offset >= regs.host_ds.size()) return std::nullopt;
    return regs.host_ds[offset];
  }
  // The cast wraps within the segment: DX=FFFFh plus 1 reads DS:0000h. An offset into the caller's
  // block is compared unwrapped instead.
  return machine.read8(regs.ds, static_cast<std::uint16_t>(offset));
}

}  // namespace

Dos::Dos(std::filesystem::path directory) : directory_(std::move(directory)) {}
Dos::~Dos() = default;

void Dos::interrupt(Machine& machine, Regs& regs) {
  switch (regs.ah()) {
    case 0x02:  // character output
      machine.console_out(regs.dl());
      regs.set_al(regs.dl());
      break;
    case 0x3D:
      open(machine, regs);
      break;
    case 0x3E:
      close(regs);
      break;
    case 0x3F:
      read(machine, regs);
      break;
    case 0x42:
      seek(regs);
      break;
    case 0x4C:  // exit with a return code
      machine.exit(regs.al());
    default:
      fail(regs, kInvalidFunction);
      break;
  }
}

void Dos::open(Machine& machine, Regs& regs) {
  if ((regs.al() & 0x07) != 0) {  // only read access is offered
    fail(regs, kInvalidAccessCode);
    return;
  }
  std::string name;
  for (std::uint32_t i = 0;; ++i) {
    const auto byte = data_byte(machine, regs, regs.dx + i);
    if (!byte || name.size() > kMaxPathLength) {
      fail(regs, kPathNotFound);
      return;
    }
    if (*byte == 0) break;
    name += static_cast<char>(*byte == '\\' ? '/' : *byte);
  }
  if (name.empty()) {
    fail(regs, kFileNotFound);
    return;
  }
  if (files_.size() >= kMaxOpenFiles) {
    fail(regs, kTooManyOpenFiles);
    return;
  }
  const std::filesystem::path path =
      std::filesystem::path(name).is_absolute() ? std::filesystem::path(name) : directory_ / name;
  std::error_code error;
  // Checked before opening, because on Linux fopen with "rb" accepts a directory and only the
  // later reads fail.
  if (std::filesystem::is_directory(path, error)) {
    fail(regs, kAccessDenied);
    return;
  }
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) {
    fail(regs, std::filesystem::exists(path.parent_path(), error) ? kFileNotFound : kPathNotFound);
    return;
  }
  // The lowest free number is reused: with 5, 6 and 7 open, closing 6 makes the next open return
  // 6. The limit checked above keeps handles within 5..19.
  std::uint16_t handle = kFirstHandle;
  while (files_.count(handle)) ++handle;
  files_[handle].reset(file);
  regs.ax = handle;
  succeed(regs);
}

void Dos::close(Regs& regs) {
  // Erasing the entry also closes the stream through FileCloser. Handles 0..4 are never in the
  // map, so they are refused here, as in read and seek.
  if (files_.erase(regs.bx) == 0) {
    fail(regs, kInvalidHandle);
    return;
  }
  succeed(regs);
}

void Dos::read(Machine& machine, Regs& regs) {
  const auto it = files_.find(regs.bx);
  if (it == files_.end()) {
    fail(regs, kInvalidHandle);
    return;
  }
  std::size_t count = regs.cx;
  if (!regs.host_ds.empty()) {
    // A read never reaches past the caller's block.
    count = regs.dx < regs.host_ds.size() ? std::min(count, regs.host_ds.size() - regs.dx) : 0;
  }
  std::string buffer(count, '\0');
  const std::size_t got = std::fread(buffer.data(), 1, count, it->second.get());
  for (std::size_t i = 0; i < got; ++i) {
    const auto byte = static_cast<std::uint8_t>(buffer[i]);
    if (!regs.host_ds.empty()) {
      regs.host_ds[regs.dx + i] = byte;
    } else {
      machine.write8(regs.ds, static_cast<std::uint16_t>(regs.dx + i), byte);
    }
  }
  // At the end of the file AX is 0 with carry clear: that is how the caller learns there is no
  // more.
  regs.ax = static_cast<std::uint16_t>(got);
  succeed(regs);
}

void Dos::seek(Regs& regs) {
  const auto it = files_.find(regs.bx);
  if (it == files_.end()) {
    fail(regs, kInvalidHandle);
    return;
  }
  // CX:DX is a signed distance: FFFFh:FFFEh is -2, which with AL=2 lands two bytes before the end.
  const auto offset = static_cast<std::int32_t>(static_cast<std::uint32_t>(regs.cx) << 16 | regs.dx);
  int origin = SEEK_SET;
  switch (regs.al()) {
    case 0: origin = SEEK_SET; break;
    case 1: origin = SEEK_CUR; break;
    case 2: origin = SEEK_END; break;
    default:
      fail(regs, kInvalidFunction);
      return;
  }
  std::FILE* file = it->second.get();
  if (std::fseek(file, offset, origin) != 0) {
    fail(regs, kInvalidFunction);
    return;
  }
  const long position = std::ftell(file);
  // The new position goes back split the same way: 12345h gives DX=0001h and AX=2345h.
  regs.dx = static_cast<std::uint16_t>(static_cast<std::uint32_t>(position) >> 16);
  regs.ax = static_cast<std::uint16_t>(position);
  succeed(regs);
}

}  // namespace pc
