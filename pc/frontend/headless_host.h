#pragma once
// The headless frontend: keys from a key script, snapshots into a folder and
// into memory, no pacing of waits.

#include <functional>
#include <string>

#include "pc/frontend/frontend.h"

namespace pc::frontend {

class HeadlessSession final : public Session {
 public:
  HeadlessSession(Machine& machine, std::vector<std::string> args, std::filesystem::path folder)
      : machine_(machine), args_(std::move(args)), folder_(std::move(folder)) {}

  const std::vector<std::string>& args() const override { return args_; }
  std::optional<std::string> snapshot(const std::string& name) override;
  bool headless() const override { return true; }

  // Called with every snapshot taken, before its files are written (the tour
  // prints their text, whether or not they can be).
  std::function<void(const std::string& name, const IndexedImage& picture,
                     const std::vector<std::string>& text)>
      on_snapshot;
  // Whether snapshots are kept in memory, picture and text, for a test to
  // read back. A program's own run keeps nothing of a snapshot once it is
  // written, however many it takes.
  bool keep_in_memory = false;

  std::map<std::string, Snapshot>& snapshots() { return snapshots_; }
  std::vector<std::string>& order() { return order_; }

 private:
  Machine& machine_;
  std::vector<std::string> args_;
  std::filesystem::path folder_;
  std::map<std::string, Snapshot> snapshots_;
  std::vector<std::string> order_;
};

class HeadlessHost final : public HostIo {
 public:
  using Sink = std::function<void(std::string_view utf8)>;
  HeadlessHost(KeyScript script, Session& session, Sink console, Sink messages)
      : script_(std::move(script)),
        session_(session),
        console_(std::move(console)),
        messages_(std::move(messages)) {}

  KeyPress wait_key(Machine& machine) override;
  std::optional<KeyPress> poll_key(Machine& machine) override;
  void waited(Machine&, std::uint64_t) override {}
  void console_out(std::uint8_t ch) override;

  // Takes the snapshots that stand next in the script (those the program
  // would reach before its next key); used when the program ends.
  void take_pending_snapshots();
  // Whether a snapshot of the script could not be saved (each failure has
  // been reported through `messages`); the run then ends non-zero.
  bool snapshot_failed() const { return snapshot_failed_; }

 private:
  std::optional<KeyPress> next_key();
  void take_snapshot(const std::string& name);

  KeyScript script_;
  std::size_t next_ = 0;
  Session& session_;
  Sink console_;
  Sink messages_;
  bool snapshot_failed_ = false;
};

// Runs the program to its end and returns its exit code. A failure to take a
// snapshot or an unexpected C++ exception is reported through `messages`.
int run_to_exit(Machine& machine, Session& session, const Program& program,
                const std::function<void(std::string_view)>& messages);

}  // namespace pc::frontend
