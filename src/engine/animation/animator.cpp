/*
 * Plays an animation set by moving a clock through the current state and writing sampled values to
 * bound properties. Bind runs before anything touches the channels, actions or parameters, whose
 * places match the lists in the set. In each animator phase Advance lets changed parameters pick a
 * state, moves the clock, calls due actions, handles the end and shows the result. Actions and
 * property writes can call back into the animator, so the methods compare `starts` with an earlier
 * copy and drop work that a new start has made stale.
 */
#include "engine/animation/animator.h"

#include "engine/content/schema.h"
#include "engine/core/log.h"
#include "engine/scene/phase.h"
#include "engine/scene/time.h"

namespace engine {

void Animator::Describe(Schema<Animator>& schema) {
  schema.Required("animations", &Animator::animations);
  schema.Field("speed", &Animator::speed);
  schema.Field("playOnEnable", &Animator::playOnEnable);
  schema.Field("unscaledTime", &Animator::unscaledTime);
  schema.Field("parameters", &Animator::initialParameters);
  schema.Readout("state", [](const Animator& it) { return std::string(it.StateName()); });
  schema.Action("Play", &Animator::Play);
}

void Animator::OnEnable() {
  if (!Bind()) return;
  ListenWhileEnabled(OnPhase(Phase::Animators), &Animator::Advance);
  // A state survives being disabled, and OnDisable has rewound it, so enabling again replays it
  // from the start.
  if (!state) FollowParameters();
  if (!state && playOnEnable) Enter(animations->states.front());
}

bool Animator::Bind() {
  // A missing or empty set leaves the binding pending, to be tried again at the next call; a
  // failed one is not retried.
  if (binding == Binding::Pending && animations && !animations->states.empty()) {
    try {
      BindTargets();
      // This has to come before the initial values, because SetFloat calls Bind and would
      // otherwise bind everything again.
      binding = Binding::Done;
      for (const auto& [name, value] : initialParameters) SetFloat(name, value);
    } catch (const ContentError& error) {
      log::EngineError("{} cannot play {}: {}", DebugName(), animations->DebugName(), error.what());
      binding = Binding::Failed;
    }
  }
  return binding == Binding::Done;
}

void Animator::BindTargets() {
  parameters.resize(animations->parameters.size());
  for (const AnimationSet::Channel& channel : animations->channels) {
    channels.push_back({AnimatedProperty(Object(), channel.target, channel.property)});
  }
  for (const AnimationState& each : animations->states) {
    std::vector<Bindings>& bound = actions.emplace_back();
    for (const AnimationAction& action : each.actions) {
      bound.emplace_back().Read(action.calls.Value(&Object()), nullptr);
    }
  }
}

std::string_view Animator::StateName() const {
  return state ? std::string_view(state->name) : std::string_view();
}

void Animator::Play(std::string_view stateName) {
  if (!Bind()) return;
  const AnimationState* wanted = animations->FindState(stateName);
  if (!wanted) return;
  // Noting what the parameters pick right now keeps FollowParameters from undoing this call until
  // their pick changes.
  picked = StateByParameters();
  if (wanted != state || finished) Enter(*wanted);
}

void Animator::SetFloat(std::string_view parameter, float value) {
  if (!Bind() || !std::isfinite(value)) return;
  const std::vector<std::string>& names = animations->parameters;
  const size_t index = std::ranges::find(names, parameter) - names.begin();
  if (index == names.size() || parameters[index] == value) return;
  parameters[index] = value;
  parametersChanged = true;
}

float Animator::Parameter(std::string_view name) const {
  const std::vector<std::string>& names = animations->parameters;
  // The name must be one from the set's parameter list, as Prepare ensures for conditions and
  // speed parameters; an unknown one would index past the end.
  return parameters[std::ranges::find(names, name) - names.begin()];
}

const AnimationState* Animator::StateByParameters() const {
  const auto holds = [this](const auto& condition) {
    return condition.second.Contains(Parameter(condition.first));
  };
  for (const AnimationState& each : animations->states) {
    // A state without `when` is not picked here, while one with an empty `when` always holds and
    // hides those after it.
    if (each.when && std::ranges::all_of(*each.when, holds)) return &each;
  }
  return nullptr;
}

void Animator::FollowParameters() {
  if (!std::exchange(parametersChanged, false)) return;
  const AnimationState* before = std::exchange(picked, StateByParameters());
  if (picked && picked != before && picked != state) Enter(*picked);
}

void Animator::Enter(const AnimationState& next) {
  // The blend starts from the values written last, even halfway through an earlier blend, so an
  // interruption causes no jump.
  for (Channel& channel : channels) channel.blendStart = channel.property.Value();
  if (state) {
    for (const AnimationTrack& track : state->tracks) channels[track.channel].returning = true;
  }
  // Clearing after setting matters: a channel that both states move belongs to the new track and
  // does not return to rest.
  for (const AnimationTrack& track : next.tracks) channels[track.channel].returning = false;

  blendLeft = state ? next.blend : 0;
  state = &next;
  Rewind();
  Show();
}

void Animator::Rewind() {
  time = 0;
  nextAction = 0;
  finished = false;
  ++starts;
}

void Animator::Advance() {
  FollowParameters();
  if (!state || (finished && blendLeft == 0)) return;

  const float delta = unscaledTime ? Time::UnscaledDelta() : Time::Delta();
  const float factor = state->speedParameter.empty() ? 1 : Parameter(state->speedParameter);
  // The clock stands still rather than run backwards when the product is negative. The blend below
  // runs on plain delta, whatever the speed.
  time += delta * std::max(speed * state->speed * factor, 0.0f);
  blendLeft = std::max(blendLeft - delta, 0.0f);

  const unsigned start = starts;
  if (!finished && CallDueActions() && time >= state->length) ReachEnd();
  if (start == starts) Show();
}

bool Animator::CallDueActions() {
  const unsigned start = starts;
  const std::vector<Bindings>& bound = actions[state - animations->states.data()];
  // The index moves on before the call, so that a Play inside the action can reset it to 0 without
  // being overwritten.
  while (start == starts && nextAction < bound.size() && state->actions[nextAction].time <= time) {
    bound[nextAction++].Call();
  }
  return start == starts;
}

void Animator::ReachEnd() {
  // A loop without length has nothing to wrap around and finishes instead. At length 2, a time of
  // 2.3 goes on at 0.3, and actions up to there are called in the next Advance.
  if (state->loop && state->length > 0) {
    time = Wrap(time, state->length);
    nextAction = 0;
    return;
  }
  time = state->length;
  finished = true;
  if (const AnimationState* next = animations->FindState(state->next)) {
    // Writes the values at the very end first, as Enter takes the values written last as the start
    // of its blend.
    Show();
    // A next state with conditions gives way to the one that the parameters have picked.
    Enter(next->when && picked ? *picked : *next);
  }
}

void Animator::Show() {
  const unsigned start = starts;
  // With a blend of 0.4 and 0.1 left, the progress is 0.75 and the weight 0.9375. Time is left
  // only if `blend` is above 0, so the division holds.
  const float weight = blendLeft > 0 ? Eased(Ease::OutQuad, 1 - blendLeft / state->blend) : 1;
  const auto write = [&](Channel& channel, Vec4 value) {
    if (start != starts) return;
    channel.property.Write(channel.property.Blend(channel.blendStart, value, weight));
  };

  for (Channel& channel : channels) {
    if (!channel.returning) continue;
    // The flag falls in the pass that writes the full rest value, after which the channel is left
    // alone.
    channel.returning = weight < 1;
    write(channel, channel.property.Rest());
  }
  for (const AnimationTrack& track : state->tracks) {
    Channel& channel = channels[track.channel];
    const Vec4 key = track.Sample(time, channel.property.IsStepped());
    write(channel, track.relative ? channel.property.RelativeToRest(key) : key);
  }
}

}  // namespace engine
