#include "platform/services/link_opener.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/strings.h"

namespace platform {
namespace {

bool IsSafe(std::string_view url) {
  const std::string lower = engine::ToLowerAscii(url);
  const bool hasKnownScheme =
      lower.starts_with("http://") || lower.starts_with("https://") || lower.starts_with("mailto:");
  return hasKnownScheme && std::ranges::none_of(url, [](unsigned char c) { return c <= ' '; });
}

}  // namespace

bool LinkOpener::Open(const std::string& url) {
  // The query stays out of the log: a support mail carries the player's id in it.
  const std::string target = url.substr(0, url.find('?'));
  if (!IsSafe(url)) {
    engine::log::Warning("Refused to open the link {:?}", target);
    return false;
  }
  if (!Launch(url)) {
    engine::log::Warning("Could not open the link {}", target);
    return false;
  }
  engine::log::Info("Opened the link {}", target);
  return true;
}

}  // namespace platform
