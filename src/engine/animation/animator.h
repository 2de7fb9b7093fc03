#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "engine/animation/animated_property.h"
#include "engine/animation/animation_set.h"
#include "engine/content/bindable_event.h"

namespace engine {

/// Plays the states of an `AnimationSet` on its object and those below. It starts in the state that
/// the parameters pick, or else the first. Unknown state and parameter names are ignored.
class Animator : public Component {
 public:
  static void Describe(Schema<Animator>& schema);

  void OnEnable() override;
  void OnDisable() override { Rewind(); }

  /// Plays a state from its start, unless it is playing already. It holds until it leads to another
  /// or the parameters pick anew.
  void Play(std::string_view stateName);

  void SetFloat(std::string_view parameter, float value);
  void SetInt(std::string_view parameter, int value) {
    SetFloat(parameter, static_cast<float>(value));
  }
  void SetBool(std::string_view parameter, bool value) { SetFloat(parameter, value ? 1 : 0); }

  /// Empty while no state plays.
  std::string_view StateName() const;
  /// In seconds at normal speed.
  float StateLength() const { return state ? state->length : 0; }

  float speed = 1;

 private:
  /// A property together with its part in the running blend.
  struct Channel {
    AnimatedProperty property;
    Vec4 blendStart{0};
    /// An earlier state has left it away from its rest value, and the present one does not move it.
    bool returning = false;
  };

  /// False when there is nothing to play.
  bool Bind();
  void BindTargets();
  float Parameter(std::string_view name) const;
  const AnimationState* StateByParameters() const;
  void FollowParameters();

  void Enter(const AnimationState& next);
  void Rewind();
  void Advance();
  /// False when an action has changed the state or stopped the animator.
  bool CallDueActions();
  void ReachEnd();
  void Show();

  Ref<AnimationSet> animations;
  bool playOnEnable = true;
  bool unscaledTime = false;
  std::map<std::string, float> initialParameters;

  enum class Binding { Pending, Done, Failed };
  Binding binding = Binding::Pending;
  std::vector<Channel> channels;
  /// By state, then by action.
  std::vector<std::vector<Bindings>> actions;
  std::vector<float> parameters;
  bool parametersChanged = true;

  const AnimationState* state = nullptr;
  const AnimationState* picked = nullptr;
  float time = 0;
  float blendLeft = 0;
  size_t nextAction = 0;
  bool finished = false;
  /// Counts starts, so that a frame's work notices when the game has started something else.
  unsigned starts = 0;
};

}  // namespace engine
