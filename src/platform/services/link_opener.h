#pragma once

#include <functional>
#include <string>

namespace platform {

/// Hands web and mail addresses to the player's browser or mail program.
class LinkOpener {
 public:
  /// Called on the main thread, once it is known whether the link opened.
  using Done = std::function<void(bool opened)>;

  static LinkOpener& Get();
  virtual ~LinkOpener() = default;

  /// Refuses all but http, https and mailto. Logs the outcome, and tells it to `onDone`, which may
  /// be called before this returns.
  void Open(const std::string& url, Done onDone);

 private:
  virtual void Launch(const std::string& url, Done onDone) = 0;
};

}  // namespace platform
