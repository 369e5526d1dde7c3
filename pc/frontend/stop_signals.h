#pragma once
// Ctrl+C (SIGINT), SIGTERM and SIGHUP end a program's run at once, headless
// or in a window, with exit code 128 + the signal's number, once the hidden
// temporaries of the output files being written are removed. The handler
// does nothing a signal handler may not: it removes the registered files
// (pc/files/temporary_files.h) and calls _exit.
//
// Only the thread that runs the program takes these signals: it is the one
// that writes output files, so the handler never meets a registration half
// made on another thread; the window's thread and the threads its libraries
// start keep them blocked.

namespace pc::frontend {

// Installs the handlers for the process (run_main does, once).
void install_stop_signals();
// Keeps the signals from the calling thread and from the threads it starts
// from now on.
void block_stop_signals();
// Lets the signals reach the calling thread (the program's).
void unblock_stop_signals();

}  // namespace pc::frontend
