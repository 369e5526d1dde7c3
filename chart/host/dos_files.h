#pragma once
// Thin wrappers over the DOS file services (INT 21h through call_interrupt),
// used by the font loader. They report no engine error of their own.

#include <cstdint>
#include <optional>
#include <string_view>

#include "chart/host/far_ptr.h"

namespace chart {

class Engine;

// Opens a file for reading only (AH 3Dh); the handle, or 0 when DOS fails.
std::uint16_t file_open(Engine& engine, std::string_view path);
// Reads up to `count` bytes into `buffer` (AH 3Fh); the byte count read, or
// -1 when DOS fails. A host-block buffer is never filled past its block's end;
// a buffer outside every block reads nothing and gives -1.
std::int32_t file_read(Engine& engine, std::uint16_t handle, FarPtr buffer, std::uint16_t count);
// Moves the file pointer to `offset` from the start of the file (AH 42h);
// the new position, or nothing when DOS fails (every 32-bit value is a
// position, FFFFFFFFh included, so no value can stand for a failure).
std::optional<std::uint32_t> file_seek(Engine& engine, std::uint16_t handle,
                                       std::uint32_t offset);
// Closes a file (AH 3Eh); a handle of 0 is ignored.
void file_close(Engine& engine, std::uint16_t handle);

}  // namespace chart
