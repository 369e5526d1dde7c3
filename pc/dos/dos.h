#pragma once
// DOS services of INT 21h: character output, files opened for reading, exit.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>

#include "pc/machine/registers.h"

namespace pc {

class Machine;

class Dos {
 public:
  explicit Dos(std::filesystem::path directory);
  ~Dos();

  void interrupt(Machine& machine, Regs& regs);
  std::size_t open_files() const { return files_.size(); }

  // DOS error codes, returned in AX with the carry flag set.
  static constexpr std::uint16_t kInvalidFunction = 1;
  static constexpr std::uint16_t kFileNotFound = 2;
  static constexpr std::uint16_t kPathNotFound = 3;
  static constexpr std::uint16_t kTooManyOpenFiles = 4;
  static constexpr std::uint16_t kAccessDenied = 5;
  static constexpr std::uint16_t kInvalidHandle = 6;
  static constexpr std::uint16_t kInvalidAccessCode = 12;

 private:
  struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
  };
  void open(Machine& machine, Regs& regs);
  void close(Regs& regs);
  void read(Machine& machine, Regs& regs);
  void seek(Regs& regs);

  std::filesystem::path directory_;
  std::map<std::uint16_t, std::unique_ptr<std::FILE, FileCloser>> files_;
};

}  // namespace pc
