#pragma once
// ALSA writes its own diagnostics to standard error (nine lines on a machine
// without a sound card) before SDL reports that no sound device opens, which
// the program already tells in a line of its own.

namespace pc::frontend {

// Gives ALSA an error handler that says nothing, before SDL's sound starts.
// Does nothing where ALSA is not installed.
void quiet_alsa_diagnostics();

}  // namespace pc::frontend
