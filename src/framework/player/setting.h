#pragma once

namespace game {

/// The names are part of the saved keys.
enum class SettingType { Music, Sound, QualityLevel, HapticFeedback };

struct Setting {
  using Type = SettingType;
};

}  // namespace game
