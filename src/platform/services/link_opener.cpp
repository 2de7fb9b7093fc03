/*
 * Checks a link and passes it to the derived class's `Launch`, with a wrapped callback that logs
 * the outcome before the caller hears it.
 */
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
  // Refuses spaces, line breaks and other control characters. As `unsigned char`, bytes from 0x80
  // up do not turn negative and pass.
  return hasKnownScheme && std::ranges::none_of(url, [](unsigned char c) { return c <= ' '; });
}

}  // namespace

void LinkOpener::Open(const std::string& url, Done onDone) {
  // The query stays out of the log: a support mail carries the player's id in it.
  std::string target = url.substr(0, url.find('?'));
  if (!IsSafe(url)) {
    // A refused link may hold control characters, which `{:?}` writes escaped.
    engine::log::Warning("Refused to open the link {:?}", target);
    return onDone(false);
  }
  Launch(url, [target = std::move(target), onDone = std::move(onDone)](bool opened) {
    if (opened) {
      engine::log::Info("Opened the link {}", target);
    } else {
      engine::log::Warning("Could not open the link {}", target);
    }
    onDone(opened);
  });
}

}  // namespace platform
