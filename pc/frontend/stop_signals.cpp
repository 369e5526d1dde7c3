#include "pc/frontend/stop_signals.h"

#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include "pc/files/temporary_files.h"

namespace pc::frontend {
namespace {

constexpr int kStopSignals[] = {SIGINT, SIGTERM, SIGHUP};

// The shell's convention for a run ended by a signal.
constexpr int kSignalExitBase = 128;

extern "C" void end_on_signal(int signal) {
  remove_temporaries();
  ::_exit(kSignalExitBase + signal);
}

sigset_t stop_signal_set() {
  sigset_t set;
  sigemptyset(&set);
  for (const int signal : kStopSignals) sigaddset(&set, signal);
  return set;
}

}  // namespace

void install_stop_signals() {
  struct sigaction action {};
  action.sa_handler = end_on_signal;
  // The others wait while one is handled: the first one decides the code.
  action.sa_mask = stop_signal_set();
  for (const int signal : kStopSignals) {
    struct sigaction previous {};
    sigaction(signal, nullptr, &previous);
    // A signal set aside stays so, as programs keep it: SIGINT in a run a
    // shell started in the background, SIGHUP under nohup.
    if (previous.sa_handler == SIG_IGN) continue;
    sigaction(signal, &action, nullptr);
  }
}

void block_stop_signals() {
  const sigset_t set = stop_signal_set();
  pthread_sigmask(SIG_BLOCK, &set, nullptr);
}

void unblock_stop_signals() {
  const sigset_t set = stop_signal_set();
  pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
}

}  // namespace pc::frontend
