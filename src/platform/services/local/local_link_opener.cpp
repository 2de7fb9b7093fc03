#include "platform/services/local/local_link_opener.h"

#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace platform {

void LocalLinkOpener::Launch(const std::string& url, Done onDone) {
  if (faults.links) return onDone(false);
  if (!hasDesktop) {
    lastOpened = url;
    return onDone(true);
  }
  std::string program = opener;
  std::string argument = url;
  char* const arguments[] = {program.data(), argument.data(), nullptr};
  pid_t process = 0;
  if (posix_spawnp(&process, program.c_str(), nullptr, nullptr, arguments, environ) != 0) {
    return onDone(false);
  }
  lastOpened = url;
  running.push_back({process, std::chrono::steady_clock::now(), std::move(onDone)});
}

void LocalLinkOpener::Poll() {
  std::erase_if(settled, [](int process) { return waitpid(process, nullptr, WNOHANG) != 0; });
  const auto now = std::chrono::steady_clock::now();
  std::vector<std::pair<Done, bool>> outcomes;
  std::erase_if(running, [&](Running& launch) {
    int status = 0;
    const pid_t ended = waitpid(launch.process, &status, WNOHANG);
    if (ended != 0) {
      const bool succeeded =
          ended == launch.process && WIFEXITED(status) && WEXITSTATUS(status) == 0;
      outcomes.emplace_back(std::move(launch.onDone), succeeded);
      return true;
    }
    if (now - launch.started < kSettleTime) return false;
    // Its browser holds it open; it is reaped whenever the player closes that.
    settled.push_back(launch.process);
    outcomes.emplace_back(std::move(launch.onDone), true);
    return true;
  });
  for (const auto& [onDone, opened] : outcomes) onDone(opened);
}

}  // namespace platform
