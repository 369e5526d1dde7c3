#pragma once
// Frontends of the virtual PC: the command line every program shares, key
// scripts, the headless run (for tests and automation) and the window.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "pc/pc.h"

namespace pc::frontend {

// --- Key scripts: plain characters, <Name> keys and {snap NAME} points.
struct SnapPoint {
  std::string name;
};
using KeyScriptItem = std::variant<KeyPress, SnapPoint>;
struct KeyScriptError {
  std::size_t position = 0;  // byte offset into the script, 0-based
  std::string message;
};
struct KeyScript {
  std::vector<KeyScriptItem> items;
};
// Parses a key script (UTF-8; characters become code page 866 keys). A
// backslash takes the next character literally (\<, \{, \\).
std::variant<KeyScript, KeyScriptError> parse_key_script(std::string_view text);
// Whether NAME is usable as a snapshot's file name: letters, digits, '_', '-'
// and '.', not starting with '.', at most 64 characters.
bool valid_snapshot_name(std::string_view name);

// --- Options shared by every program, given before the program's own arguments.
struct Options {
  MachineConfig machine;
  bool headless = false;
  std::optional<std::string> keys;  // the key script's text (an @file already read)
  // The folder --snapshots names. Snapshots asked for by name ({snap NAME} in
  // the key script, a program's own) go to ./snapshots without it; a headless
  // tour saves its pictures only into a folder given here.
  std::optional<std::filesystem::path> snapshots;
  std::filesystem::path named_snapshot_folder() const { return snapshots.value_or("snapshots"); }
  int scale = 0;  // 0: the largest that fits the desktop
  bool mute = false;
  bool help = false;
  bool version = false;
  std::vector<std::string> program_args;
};
struct OptionsError {
  std::string message;
};
std::variant<Options, OptionsError> parse_options(const std::vector<std::string>& args);
// `tours`: the program tours its screens when it runs headless without --keys.
std::string options_help(std::string_view program_name, std::string_view program_usage,
                         bool tours = false);

// --- What a program sees of the frontend it runs in.
class Session {
 public:
  virtual ~Session() = default;
  virtual const std::vector<std::string>& args() const = 0;
  // Saves the screen as NAME.png (and NAME.txt in a text mode) in the snapshot
  // folder; returns an error message, or nothing.
  virtual std::optional<std::string> snapshot(const std::string& name) = 0;
  virtual bool headless() const = 0;
};

// Exit code of a run that ended well but could not save a snapshot its key
// script asked for.
inline constexpr int kSnapshotFailedExit = 5;
// Exit code of a run that ended well but whose standard output could not be
// written.
inline constexpr int kOutputFailedExit = 6;

// A program: runs on the machine until it returns (exit code 0) or calls
// Machine::exit.
using Program = std::function<void(Machine&, Session&)>;

struct ProgramInfo {
  std::string name;     // as on the command line
  std::string title;    // for the window's title bar
  // The program's own arguments, for --help; "" when it takes none, and then
  // any argument after the options is refused.
  std::string usage;
  // Keys played when the program runs headless without --keys (a tour of its
  // screens); the text of every snapshot the tour takes is printed, and its
  // pictures saved only into a folder given with --snapshots.
  std::string tour_keys;
};

// The whole main(): parses the options, runs the program in a window or
// headless, and returns the exit code.
int run_main(int argc, char** argv, const ProgramInfo& info, const Program& program);

// --- In-process headless runs, for tests.
struct Snapshot {
  Image image;
  std::vector<std::string> text;  // empty in a graphics mode
};
struct HeadlessResult {
  int exit_code = 0;
  std::string console;   // what DOS printed, as UTF-8
  std::string messages;  // what the frontend reported (a spent key script, say)
  std::map<std::string, Snapshot> snapshots;
  std::vector<std::string> snapshot_order;
};
struct HeadlessRun {
  MachineConfig machine;
  std::string keys;
  std::vector<std::string> args;
  // Where snapshots are also written as files; empty keeps them in memory only.
  std::filesystem::path snapshot_folder;
};
// Runs a program headless. A malformed key script gives exit code 2 before
// the program starts.
HeadlessResult run_headless(const HeadlessRun& run, const Program& program);

}  // namespace pc::frontend
