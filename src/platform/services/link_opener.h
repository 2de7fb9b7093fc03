#pragma once

#include <string>

namespace platform {

/// Hands web and mail addresses to the player's browser or mail program.
class LinkOpener {
 public:
  static LinkOpener& Get();
  virtual ~LinkOpener() = default;

  /// Refuses all but http, https and mailto. Logs the outcome, and returns whether it opened.
  bool Open(const std::string& url);

 private:
  virtual bool Launch(const std::string& url) = 0;
};

}  // namespace platform
