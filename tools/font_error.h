#pragma once
// The one error the font converter reports: a bad input or output file. The
// message already names the file; main prints it and fails the build.

#include <stdexcept>
#include <string>

namespace font_gen {

class FontError : public std::runtime_error {
 public:
  FontError(const std::string& path, const std::string& what)
      : std::runtime_error(path + ": " + what) {}
};

}  // namespace font_gen
