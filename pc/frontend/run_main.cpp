/*
 * Carries a program from its command line to its exit code. Bad options, --help and --version end
 * the run early; otherwise the key script is parsed, and the program runs either in a window or on
 * a Machine built here with a headless session and host. run_main puts the signal setup before all
 * this and the flush of standard output after it, so the flush covers every path. An exit code
 * that is already non-zero is kept when a later step fails as well.
 */
#include <iostream>

#include "build_config.h"
#include "pc/frontend/frontend.h"
#include "pc/frontend/headless_host.h"
#include "pc/frontend/standard_output.h"
#include "pc/frontend/stop_signals.h"
#include "pc/frontend/window.h"

namespace pc::frontend {
namespace {

constexpr int kUsageExit = 2;

// An empty text stands for a graphics screen, of which only the size is printed.
void print_tour_snapshot(const std::string& name, const IndexedImage& picture,
                         const std::vector<std::string>& text) {
  std::cout << "=== " << name << " ===\n";
  if (text.empty()) {
    std::cout << "(graphics screen " << picture.width << "x" << picture.height << ")\n";
  }
  for (const auto& line : text) {
    // Trailing spaces are cut: "AB  " gives end 1 and prints two characters. A line of nothing but
    // spaces gives npos and prints as an empty line.
    const auto end = line.find_last_not_of(' ');
    std::cout << (end == std::string::npos ? std::string() : line.substr(0, end + 1)) << '\n';
  }
  std::cout.flush();
}

// Everything run_main does up to the check of the standard output.
int run_options_and_program(int argc, char** argv, const ProgramInfo& info,
                            const Program& program) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  auto parsed = parse_options(args);
  if (const auto* error = std::get_if<OptionsError>(&parsed)) {
    std::cerr << info.name << ": " << error->message << "\nTry '" << info.name << " --help'.\n";
    return kUsageExit;
  }
  Options options = std::get<Options>(std::move(parsed));
  if (options.help) {
    std::cout << options_help(info.name, info.usage, !info.tour_keys.empty());
    return 0;
  }
  if (options.version) {
    std::cout << info.name << " (" << labsuite::kProjectName << ") " << labsuite::kProjectVersion
              << "\n";
    return 0;
  }
  if (info.usage.empty() && !options.program_args.empty()) {
    std::cerr << info.name << ": unexpected argument '" << options.program_args.front()
              << "'; the program takes none\nTry '" << info.name << " --help'.\n";
    return kUsageExit;
  }

  std::optional<std::string> no_window;
  if (!options.headless) {
    // The window's libraries start threads of their own: those keep the stop
    // signals blocked, and the program's thread takes them.
    block_stop_signals();
    // Has a value only when a window was wanted and cannot be had; that value both switches the
    // run to headless and supplies the message below.
    no_window = window_unavailable_reason();
  }
  const bool headless = options.headless || no_window.has_value();
  // An empty --keys= counts as a script, so it turns the tour off.
  const bool tour = headless && !options.keys && !info.tour_keys.empty();
  const std::string keys_text = options.keys.value_or(tour ? info.tour_keys : "");

  auto keys = parse_key_script(keys_text);
  if (const auto* error = std::get_if<KeyScriptError>(&keys)) {
    std::cerr << info.name << ": key script, at position " << error->position + 1 << ": "
              << error->message << "\n";
    return kUsageExit;
  }
  if (!headless) return run_window(options, info, std::get<KeyScript>(std::move(keys)), program);
  unblock_stop_signals();
  if (no_window) std::cerr << *no_window << "; running headless.\n";

  Machine machine(options.machine);
  // The tour's pictures are files only where --snapshots asks; else only its text shows.
  HeadlessSession session(machine, options.program_args,
                          tour ? options.snapshots.value_or("") : options.named_snapshot_folder());
  if (tour) session.on_snapshot = print_tour_snapshot;
  auto messages = [](std::string_view text) { std::cerr << text << std::flush; };
  HeadlessHost host(
      std::get<KeyScript>(std::move(keys)), session,
      [](std::string_view text) { std::cout << text; }, messages);
  machine.set_host(&host);
  int code = run_to_exit(machine, session, program, messages);
  // Takes the snapshots left in the script after the last key the program read. This has to come
  // before snapshot_failed() is asked, since these can fail too.
  host.take_pending_snapshots();
  if (code == 0 && host.snapshot_failed()) code = kSnapshotFailedExit;
  // The host is a local that is destroyed before the machine, so the machine must let go of the
  // pointer first.
  machine.set_host(nullptr);
  return code;
}

}  // namespace

// The flush stands first in the condition so that it happens whatever the code is; its failure
// replaces only a code of 0.
int run_main(int argc, char** argv, const ProgramInfo& info, const Program& program) {
  install_stop_signals();
  int code = run_options_and_program(argc, argv, info, program);
  if (!flush_standard_output(info.name) && code == 0) code = kOutputFailedExit;
  return code;
}

}  // namespace pc::frontend
