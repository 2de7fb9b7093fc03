#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/ui/sprite/sprite.h"
#include "services/ads/ad_type.h"

namespace game {

/// A button that opens a web page. Without an address it is hidden.
struct PopupLink {
  std::string url;
  std::string text;
};

/// What a popup says and does. An empty text or icon leaves the template's own in place.
struct PopupOptions {
  std::string question;
  engine::Sprite icon;
  std::function<void()> yesEvent;
  /// Without one there is no second button.
  std::function<void()> cancelEvent;
  std::string okButtonText = "OK";
  std::string cancelButtonText = "Cancel";
  /// The heading of a question, and the speaker's name in a dialogue.
  std::string subtitle;
  bool disableBackButton = false;
  PopupLink learnMore;
  std::optional<AdType> adType;
  PopupLink learnMore2;
};

}  // namespace game
