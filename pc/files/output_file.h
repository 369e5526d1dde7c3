#pragma once
// Files the virtual PC writes for the user (snapshots): written whole or not
// at all.

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace pc {

// Writes `bytes` as the file `path` and returns an error message naming the
// file and the reason, or nothing. A regular file (or a new one) is written
// to a temporary file in the same folder and renamed into place, so a failed
// or interrupted write leaves what was there before and no partial file; a
// link to a regular file keeps the link and replaces the file it points to.
// Anything else (a device, a pipe) is written directly. Every write and the
// close are checked.
std::optional<std::string> write_output_file(const std::filesystem::path& path,
                                             std::span<const std::uint8_t> bytes);
std::optional<std::string> write_output_file(const std::filesystem::path& path,
                                             std::string_view text);

}  // namespace pc
