#pragma once
// The program's standard output, checked once the program is done: output
// that could not be written (a full disk, a closed descriptor) is a failure,
// never a silent success.

#include <string_view>

namespace pc::frontend {

// Flushes standard output (the C++ stream and C's, which Lua prints
// through). Returns false, having said so on standard error, when some of it
// could not be written.
bool flush_standard_output(std::string_view program_name);

}  // namespace pc::frontend
