/*
 * Runs a program without a window, feeding it keys from a script and collecting its console text,
 * messages and snapshots. The host walks the script with a single cursor, moved by key requests
 * and by the final sweep for snapshots, and passes snapshot points to the session, which decodes
 * the screen. run_headless ties these together for one run and turns the outcome into an exit
 * code.
 */
#include "pc/frontend/headless_host.h"

#include <exception>

namespace pc::frontend {

// Exit code for a program that failed inside this system's own code.
constexpr int kInternalErrorExit = 4;
constexpr int kNoKeysLeftExit = 3;

std::optional<std::string> HeadlessSession::snapshot(const std::string& name) {
  if (!valid_snapshot_name(name)) return "bad snapshot name '" + name + "'";
  // Decoded once, for the files and for the snapshot kept in memory.
  const IndexedImage picture = decode_screen(machine_);
  const std::vector<std::string> text = text_screen(machine_);
  // Shown (the tour prints it) whether or not its files can be written.
  if (on_snapshot) on_snapshot(name, picture, text);
  if (keep_in_memory) {
    // A repeated name keeps its first place in the order, while its picture and text are replaced
    // by the latest.
    if (!snapshots_.count(name)) order_.push_back(name);
    snapshots_[name] = {picture.to_rgb(), text};
  }
  if (!folder_.empty()) return save_snapshot(picture, text, folder_, name);
  return std::nullopt;
}

// Snapshot points are taken on the way to the next key. With "a{snap X}b" the first call returns a
// and the second saves X before returning b, so X shows the screen as it stands when the program
// asks for another key.
std::optional<KeyPress> HeadlessHost::next_key() {
  while (next_ < script_.items.size()) {
    const KeyScriptItem& item = script_.items[next_++];
    if (const auto* key = std::get_if<KeyPress>(&item)) return *key;
    take_snapshot(std::get<SnapPoint>(item).name);
  }
  return std::nullopt;
}

KeyPress HeadlessHost::wait_key(Machine& machine) {
  if (const auto key = next_key()) return *key;
  messages_("The key script is spent, but the program waits for a key.\n");
  // Control must not come back from exit, as there is no key to return.
  machine.exit(kNoKeysLeftExit);
}

std::optional<KeyPress> HeadlessHost::poll_key(Machine&) { return next_key(); }

void HeadlessHost::console_out(std::uint8_t ch) {
  std::string text;
  // These control codes keep their effect in the output; other bytes go through the screen's
  // character table, where 01h, for example, is a glyph.
  append_utf8(text, ch == '\n' || ch == '\r' || ch == '\t' || ch == 7 || ch == 8
                        ? static_cast<char32_t>(ch)
                        : cp866_to_unicode(ch));
  console_(text);
}

// Handles snapshot points at the cursor that no key request reached, such as those ending the
// script. It stops at the first unplayed key, since later points belong to screens the program
// never got to.
void HeadlessHost::take_pending_snapshots() {
  while (next_ < script_.items.size()) {
    const auto* snap = std::get_if<SnapPoint>(&script_.items[next_]);
    if (!snap) return;
    ++next_;
    take_snapshot(snap->name);
  }
}

void HeadlessHost::take_snapshot(const std::string& name) {
  if (auto error = session_.snapshot(name)) {
    messages_("snapshot " + name + ": " + *error + "\n");
    snapshot_failed_ = true;
  }
}

int run_to_exit(Machine& machine, Session& session, const Program& program,
                const std::function<void(std::string_view)>& messages) {
  try {
    program(machine, session);
    return 0;
  } catch (const ProgramExit& exit) {
    return exit.code;
  } catch (const std::exception& error) {
    messages(std::string("internal error: ") + error.what() + "\n");
    return kInternalErrorExit;
  }
}

HeadlessResult run_headless(const HeadlessRun& run, const Program& program) {
  HeadlessResult result;
  auto parsed = parse_key_script(run.keys);
  if (auto* error = std::get_if<KeyScriptError>(&parsed)) {
    result.exit_code = 2;
    result.messages = "key script, at position " + std::to_string(error->position + 1) + ": " +
                      error->message + "\n";
    return result;
  }
  Machine machine(run.machine);
  HeadlessSession session(machine, run.args, run.snapshot_folder);
  session.keep_in_memory = true;
  auto messages = [&](std::string_view text) { result.messages += text; };
  HeadlessHost host(
      std::get<KeyScript>(std::move(parsed)), session,
      [&](std::string_view text) { result.console += text; }, messages);
  machine.set_host(&host);
  result.exit_code = run_to_exit(machine, session, program, messages);
  // Done while the machine still holds the final screen, and before the failure check below so
  // that these snapshots count too.
  host.take_pending_snapshots();
  // Only a zero code is replaced: a program that exits with 3 still reports 3, even if a snapshot
  // failed.
  if (result.exit_code == 0 && host.snapshot_failed()) result.exit_code = kSnapshotFailedExit;
  // The host is destroyed before the machine, which must not keep a pointer to it.
  machine.set_host(nullptr);
  result.snapshots = std::move(session.snapshots());
  result.snapshot_order = std::move(session.order());
  return result;
}

}  // namespace pc::frontend
