#pragma once

#include <chrono>
#include <vector>

#include "platform/faults.h"
#include "platform/services/link_opener.h"

namespace platform {

/// Opens links on the desktop through its opener program, which is given the address as its one
/// argument, never through a shell. Where nobody sits at one, it only remembers them.
class LocalLinkOpener : public LinkOpener {
 public:
  /// The desktop's own program that hands an address to the browser or the mail program.
  static constexpr const char* kDesktopOpener = "xdg-open";
  /// An opener still running after this long has started a browser that stays in front of it.
  static constexpr std::chrono::milliseconds kSettleTime{3000};

  LocalLinkOpener(bool hasDesktop, const Faults& faults, std::string opener = kDesktopOpener)
      : hasDesktop(hasDesktop), faults(faults), opener(std::move(opener)) {}

  const std::string& LastOpened() const { return lastOpened; }
  /// Tells of the openers that have ended or settled. Called each frame.
  void Poll();

 private:
  struct Running {
    int process;
    std::chrono::steady_clock::time_point started;
    Done onDone;
  };

  void Launch(const std::string& url, Done onDone) override;

  bool hasDesktop;
  const Faults& faults;
  std::string opener;
  std::string lastOpened;
  std::vector<Running> running;
  /// Openers that outlived `kSettleTime`, still to be reaped.
  std::vector<int> settled;
};

}  // namespace platform
