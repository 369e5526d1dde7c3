#include <dlfcn.h>

#include <filesystem>

#include "build_config.h"
#include "pc/frontend/window_run/window_system.h"

namespace pc::frontend {
namespace {

// The module beside the program (a build tree), else in its folder of an
// installed tree, found from the program's folder; nothing when neither is there.
std::optional<std::filesystem::path> find_module(const std::filesystem::path& program_folder,
                                                 std::string& error) {
  const std::filesystem::path candidates[] = {
      program_folder / kWindowModuleFile,
      (program_folder / labsuite::kInstalledModuleDir / kWindowModuleFile).lexically_normal(),
  };
  for (const auto& candidate : candidates) {
    std::error_code failure;
    if (std::filesystem::exists(candidate, failure)) return candidate;
  }
  error = "cannot load the window frontend: no " + std::string(kWindowModuleFile) +
          " beside the program nor in " + candidates[1].parent_path().string();
  return std::nullopt;
}

}  // namespace

std::unique_ptr<WindowSystem> load_window_system(std::string& error) {
  std::error_code failure;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", failure);
  if (failure) {
    error = "cannot find the program's folder: " + failure.message();
    return nullptr;
  }
  const auto module = find_module(program.parent_path(), error);
  if (!module) return nullptr;
  // Never closed: SDL keeps threads and handlers of its own until the process ends.
  void* handle = dlopen(module->c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    error = "cannot load the window frontend: " + std::string(dlerror());
    return nullptr;
  }
  const auto entry = reinterpret_cast<WindowModuleEntry>(dlsym(handle, kWindowModuleEntry));
  if (!entry) {
    error = "cannot load the window frontend: " + module->string() + " has no " + kWindowModuleEntry;
    return nullptr;
  }
  return std::unique_ptr<WindowSystem>(entry());
}

}  // namespace pc::frontend
