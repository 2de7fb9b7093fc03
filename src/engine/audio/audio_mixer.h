#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/animation/tween/handle.h"
#include "engine/content/asset.h"

namespace engine {

/// A tree of groups that sounds play through. Each has a volume in decibels, which the game reaches
/// by the name of its parameter; -80 is silence.
class AudioMixer : public Asset {
 public:
  static constexpr std::string_view kFolder = "sounds";

  static void Describe(Schema<AudioMixer>& schema);
  void OnLoad() override;

  /// These throw `std::invalid_argument` for an unknown name.
  float Decibels(std::string_view parameter) const;
  void SetDecibels(std::string_view parameter, float decibels);
  Tween Fade(const std::string& parameter, float toDecibels, float seconds);

  bool HasGroup(std::string_view group) const { return groups.contains(group); }
  /// The factor that a group and all above it apply; 1 for an unknown one.
  float Gain(std::string_view group) const;

 private:
  struct Group {
    static void Describe(Schema<Group>& schema);

    std::string parent;
    std::string parameter;
    float volume = 0;
  };

  const std::string& GroupWith(std::string_view parameter) const;

  std::map<std::string, Group, std::less<>> groups;
  /// What `Gain` gives for each group, as every sound asks for it every frame. Laid out as the
  /// mixer loads, and forgotten when a volume changes.
  struct KnownGain {
    float gain = 1;
    bool isKnown = false;
  };
  void ForgetGains();
  mutable std::map<std::string, KnownGain, std::less<>> gains;
};

}  // namespace engine
