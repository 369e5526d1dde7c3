#pragma once
// Runs the reference's Lua blocks as a reader runs what they copy: headless
// through chartrun, from a folder of the test's own outside the checkout (so
// that nothing leans on the source tree), Enter for every key the script
// waits for.

#include <filesystem>
#include <string>

namespace script::testing {

struct ReferenceRun {
  int exit_code = 0;
  std::string report;               // Lua errors and the frontend's messages
  std::filesystem::path snapshots;  // where the run saved its snapshots
};

// Runs `code` as the script NAME.lua on `adapter` (an --adapter name), with
// `folder` (created when missing) as the current folder and DOS's, and
// folder/snapshots as the snapshot folder.
ReferenceRun run_reference_code(const std::string& code, const std::string& name,
                                const std::string& adapter, const std::filesystem::path& folder);

}  // namespace script::testing
