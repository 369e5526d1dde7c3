#pragma once
// The one boundary between the UTF-8 of scripts and the code page 866 of the
// engine's character values.

#include <string>
#include <string_view>

namespace script {

// Script text to a character value: UTF-8 to code page 866, '?' for a
// character the code page lacks.
std::string to_engine_text(std::string_view utf8);
// A character value to script text: ASCII (controls included) as itself, the
// rest of code page 866 as the characters it shows.
std::string to_script_text(std::string_view cp866);

}  // namespace script
