/*
 * Loads the window module from the folder of the running executable and asks its entry function
 * for the WindowSystem. Each failure it detects returns null with the reason in `error`.
 */
#include <dlfcn.h>

#include <filesystem>

#include "pc/frontend/window/window_system.h"

namespace pc::frontend {

std::unique_ptr<WindowSystem> load_window_system(std::string& error) {
  std::error_code failure;
  // The link gives the executable's full path, so neither the working directory nor the library
  // search path decides which module is loaded.
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", failure);
  if (failure) {
    error = "cannot find the program's folder: " + failure.message();
    return nullptr;
  }
  const std::filesystem::path module = program.parent_path() / kWindowModuleFile;
  // Never closed: SDL keeps threads and handlers of its own until the process ends.
  void* handle = dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    error = "cannot load the window frontend: " + std::string(dlerror());
    return nullptr;
  }
  const auto entry = reinterpret_cast<WindowModuleEntry>(dlsym(handle, kWindowModuleEntry));
  if (!entry) {
    error = "cannot load the window frontend: " + module.string() + " has no " + kWindowModuleEntry;
    return nullptr;
  }
  // The entry hands over a new object, which the caller then owns.
  return std::unique_ptr<WindowSystem>(entry());
}

}  // namespace pc::frontend
