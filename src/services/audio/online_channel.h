#pragma once

#include "framework/engine_names.h"

namespace game {

class PlayerProfile;

/// The music or the effects of the online half: whether the player has muted them, and the level
/// that they return to.
class OnlineChannel {
 public:
  static OnlineChannel& Music();
  static OnlineChannel& Effects();

  OnlineChannel(std::string_view parameter, bool PlayerProfile::* muted)
      : parameter(parameter), muted(muted) {}

  /// The flag is the local profile's, which the caller saves.
  bool IsMuted() const;
  void ToggleMute() const;

  void ApplyTo(AudioMixer& mixer);
  /// Back to the authored level, whatever the flag says.
  void Release(AudioMixer& mixer) const;

 private:
  std::string_view parameter;
  bool PlayerProfile::* muted;
  /// Read once in a run, before any muting could have changed it.
  std::optional<float> authoredDecibels;
};

}  // namespace game
