#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/ease.h"
#include "engine/content/codec.h"

namespace engine {

/// The keyframes of one property. Every kind of value is held as four numbers.
struct AnimationTrack {
  struct Key {
    float time = 0;
    Vec4 value{0};
    /// Of the way to this key, in place of the track's.
    std::optional<Ease> ease;
  };

  static void Describe(Schema<AnimationTrack>& schema);

  /// With `stepped` a value holds until the next key.
  Vec4 Sample(float time, bool stepped) const;

  /// The path of an object from the animator's.
  std::string target = ".";
  /// "position", "rotation", "scale", "active" or "Component.field".
  std::string property;
  /// The keys are added to the value that the object was authored with; a scale is multiplied.
  bool relative = false;
  Ease ease = Ease::InOutSine;
  std::vector<Key> keys;

  /// Its place in `AnimationSet::channels`.
  size_t channel = 0;
};

/// Calls made when a state passes a moment. They are bound for each animator.
struct AnimationAction {
  float time = 0;
  AuthoredField calls;
};

/// The open range in which a parameter has to lie.
struct ParameterRange {
  bool Contains(float value) const { return value > above && value < below; }

  float above = -kInfinity;
  float below = kInfinity;
};

struct AnimationState {
  static void Describe(Schema<AnimationState>& schema);

  std::string name;
  /// By default it ends with its last key or action.
  float length = 0;
  bool loop = false;
  float speed = 1;
  /// A parameter that multiplies `speed`.
  std::string speedParameter;
  /// The seconds in which it takes over from the state before.
  float blend = 0;
  /// The state that follows when this one ends.
  std::string next;
  /// The first state whose conditions all hold is the one that the parameters pick.
  std::optional<std::map<std::string, ParameterRange>> when;
  std::vector<AnimationTrack> tracks;
  std::vector<AnimationAction> actions;
};

/// The states that animators play. Any number of them can share one set.
class AnimationSet : public Asset {
 public:
  static constexpr std::string_view kFolder = "animations";

  /// A property of an object that at least one state moves.
  struct Channel {
    bool operator==(const Channel&) const = default;

    std::string target;
    std::string property;
  };

  static void Describe(Schema<AnimationSet>& schema);
  void OnLoad() override;

  const AnimationState* FindState(std::string_view name) const;

  std::vector<AnimationState> states;
  std::vector<Channel> channels;
  /// Every name that a state's conditions or speed use.
  std::vector<std::string> parameters;

 private:
  void Prepare(AnimationState& state);
};

template <>
struct Codec<AnimationTrack::Key> {
  static void Read(AnimationTrack::Key& key, const ContentValue& content);
};

template <>
struct Codec<AnimationAction> {
  static void Read(AnimationAction& action, const ContentValue& content);
};

template <>
struct Codec<ParameterRange> {
  static void Read(ParameterRange& range, const ContentValue& content);
};

}  // namespace engine
