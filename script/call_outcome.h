#pragma once
// What a Lua-callable function of the binding hands back to Lua: its results
// and by-reference stores, its error, or the program's exit.
//
// Lua may run Lua code inside any allocation (a finalizer), so inside the
// pushes with which a call hands its outcome back, and label procedures run
// inside engine calls: code that calls the binding again while a call is in
// progress. Each call therefore owns an outcome of its own, from the start of
// its serving to the end of its hand-back; a call made meanwhile takes the
// next one. The outcomes are kept per depth, so that calls in the steady
// state allocate nothing for them.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include <lua.hpp>

namespace script {

// A value to push to Lua (strings already in script text).
using LuaResult = std::variant<std::monostate, lua_Integer, lua_Number, std::string, bool>;

struct CallOutcome {
  enum class Status { ok, error, exit };

  Status status = Status::ok;
  std::vector<LuaResult> results;
  std::vector<std::pair<int, std::int32_t>> ref_stores;  // stack index, integer stored
  std::string message;
  bool add_location = true;  // prefix the calling script's file and line

  void fail(std::string text) {
    status = Status::error;
    message = std::move(text);
  }
  // Back to an empty success, keeping the capacity.
  void reset();

 private:
  friend class CallOutcomes;
  std::size_t depth_ = 0;  // where it stands among the calls in progress
};

class CallOutcomes {
 public:
  // The outcome of a call that starts now: the kept one of the next depth,
  // reset.
  CallOutcome& open();
  // Ends the call that owns `outcome`, and with it any call above that never
  // ended (one that a Lua error left in the middle of its hand-back).
  void close(const CallOutcome& outcome) { depth_ = outcome.depth_; }

 private:
  std::vector<std::unique_ptr<CallOutcome>> kept_;  // the first depth_ are in use
  std::size_t depth_ = 0;
};

}  // namespace script
