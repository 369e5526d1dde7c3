#pragma once
// Reads a whole gzip-compressed file (a plain file reads as it is).

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace font_gen {

// Throws FontError when the file cannot be opened, its compressed data is
// corrupt or cut short, or it unpacks to more than max_bytes.
std::vector<std::uint8_t> read_compressed_file(const std::string& path, std::size_t max_bytes);

}  // namespace font_gen
