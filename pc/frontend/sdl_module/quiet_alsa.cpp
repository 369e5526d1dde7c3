#include "pc/frontend/sdl_module/quiet_alsa.h"

#include <dlfcn.h>

namespace pc::frontend {
namespace {

// snd_lib_error_handler_t and snd_lib_error_set_handler, as ALSA declares them.
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int error,
                                  const char* format, ...);
using SetAlsaErrorHandler = int (*)(AlsaErrorHandler);

void say_nothing(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

void quiet_alsa_diagnostics() {
  // The library SDL's ALSA driver opens by the same name, so SDL gets this
  // copy, handler and all; it stays loaded, as SDL keeps it.
  void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
  if (!alsa) return;
  const auto set_handler =
      reinterpret_cast<SetAlsaErrorHandler>(dlsym(alsa, "snd_lib_error_set_handler"));
  if (set_handler) set_handler(&say_nothing);
}

}  // namespace pc::frontend
