#include "app/quit_signals.h"

#include <atomic>
#include <csignal>

namespace app {
namespace {

// A signal handler can reach nothing but a static.
std::atomic<bool> wasSignalled = false;

}  // namespace

void CatchQuitSignals() {
  for (const int signal : {SIGTERM, SIGINT}) {
    std::signal(signal, [](int) { wasSignalled = true; });
  }
  // A peer that hangs up is an error of that one write, not the end of the program.
  std::signal(SIGPIPE, SIG_IGN);
}

bool WasQuitSignalled() { return wasSignalled; }

}  // namespace app
