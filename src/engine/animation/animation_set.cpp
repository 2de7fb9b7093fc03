/*
 * Turns authored animation content into states that can be sampled by time. The codecs read the
 * short written forms of keys, actions and ranges. Once a set is loaded, OnLoad checks its states
 * and Prepare derives what playback leans on: actions in order, a length, and places in the
 * channel and parameter lists that the states share. Sample depends on that step, since it expects
 * keys that are present and sorted.
 */
#include "engine/animation/animation_set.h"

#include "engine/content/schema.h"

namespace engine {
namespace {

/// A single number stands for all four, so that a scale can be written as one.
Vec4 ReadKeyValue(const ContentValue& content) {
  if (content.json.IsBool()) return Vec4(content.As<bool>() ? 1 : 0);
  if (content.json.IsNumber()) return Vec4(content.As<float>());
  if (content.json.IsString()) {
    const Color color = content.As<Color>();
    return {color.r, color.g, color.b, color.a};
  }
  // Two numbers are filled up with 0 and 1, three with 1: [2, 3] becomes (2, 3, 0, 1).
  if (content.json.Size() == 2) return {content.As<Vec2>(), 0, 1};
  return content.json.Size() == 3 ? Vec4(content.As<Vec3>(), 1) : content.As<Vec4>();
}

template <class T>
size_t FindOrAdd(std::vector<T>& list, const T& item) {
  const size_t index = std::ranges::find(list, item) - list.begin();
  if (index == list.size()) list.push_back(item);
  return index;
}

[[noreturn]] void Refuse(const AnimationState& state, std::string_view problem) {
  throw std::invalid_argument(fmt::format("state \"{}\" {}", state.name, problem));
}

}  // namespace

void Codec<AnimationTrack::Key>::Read(AnimationTrack::Key& key, const ContentValue& content) {
  const std::vector<ContentValue> items = content.Items();
  if (items.size() < 2 || items.size() > 3) {
    content.Fail("expected [time, value] or [time, value, ease]");
  }
  // Without a third item the key's ease stays empty, and Sample falls back to the track's.
  key = {items[0].As<float>(), ReadKeyValue(items[1])};
  if (items.size() == 3) key.ease = items[2].As<Ease>();
}

void Codec<AnimationAction>::Read(AnimationAction& action, const ContentValue& content) {
  content.AllowOnly({"time", "call"});
  const ContentValue calls = content["call"];
  // The calls stay unread content, because the objects they name differ between animators;
  // Animator::BindTargets reads them for each one.
  action = {content["time"].As<float>(), {"call", calls.json, calls.where}};
}

void Codec<ParameterRange>::Read(ParameterRange& range, const ContentValue& content) {
  if (content.json.IsObject()) {
    content.AllowOnly({"above", "below"});
    range = {content["above"].Or(-kInfinity), content["below"].Or(kInfinity)};
    return;
  }
  // A single value becomes an open range half a unit to either side: 2 gives 1.5 to 2.5, true
  // gives 0.5 to 1.5. No float has to match exactly.
  const int wanted = content.json.IsBool() ? content.As<bool>() : content.As<int>();
  range = {static_cast<float>(wanted) - 0.5f, static_cast<float>(wanted) + 0.5f};
}

void AnimationTrack::Describe(Schema<AnimationTrack>& schema) {
  schema.Field("target", &AnimationTrack::target);
  schema.Required("property", &AnimationTrack::property);
  schema.Field("relative", &AnimationTrack::relative);
  schema.Field("ease", &AnimationTrack::ease);
  schema.Required("keys", &AnimationTrack::keys);
}

Vec4 AnimationTrack::Sample(float time, bool stepped) const {
  // This is the first key later than `time`, so a key counts as reached at its own time. Of keys
  // at one time the last wins, which allows a jump: with keys at 0, 1, 1 and 2, time 1 takes the
  // value of the third.
  const auto to = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (to == keys.begin()) return to->value;
  const Key& from = *std::prev(to);
  if (to == keys.end() || stepped) return from.value;
  // Here from.time <= time < to->time, so the two times differ and the division behind the
  // progress is sound.
  const float progress = Eased(to->ease.value_or(ease), InverseLerp(from.time, to->time, time));
  return LerpUnclamped(from.value, to->value, progress);
}

void AnimationState::Describe(Schema<AnimationState>& schema) {
  schema.Required("name", &AnimationState::name);
  schema.Field("length", &AnimationState::length);
  schema.Field("loop", &AnimationState::loop);
  schema.Field("speed", &AnimationState::speed);
  schema.Field("speedParameter", &AnimationState::speedParameter);
  schema.Field("blend", &AnimationState::blend);
  schema.Field("next", &AnimationState::next);
  schema.Field("when", &AnimationState::when);
  schema.Field("tracks", &AnimationState::tracks);
  schema.Field("actions", &AnimationState::actions);
}

void AnimationSet::Describe(Schema<AnimationSet>& schema) {
  schema.Required("states", &AnimationSet::states);
}

void AnimationSet::OnLoad() {
  for (AnimationState& state : states) {
    // The search returns the first state of that name, so a second one finds an address other than
    // its own.
    if (FindState(state.name) != &state) Refuse(state, "is there twice");
    if (!state.next.empty() && !FindState(state.next)) Refuse(state, "has an unknown next state");
    Prepare(state);
  }
}

void AnimationSet::Prepare(AnimationState& state) {
  float end = 0;
  for (AnimationTrack& track : state.tracks) {
    if (track.keys.empty() || !std::ranges::is_sorted(track.keys, {}, &AnimationTrack::Key::time)) {
      Refuse(state, fmt::format("needs keys in the order of time for \"{}\"", track.property));
    }
    // Tracks of different states with the same target and property share a channel, which lets a
    // blend carry the property from one state to the next.
    track.channel = FindOrAdd(channels, {track.target, track.property});
    end = std::max(end, track.keys.back().time);
  }
  // The animator walks the actions with one rising index, so they must be in order; a stable sort
  // keeps the written order of those at the same time.
  std::ranges::stable_sort(state.actions, {}, &AnimationAction::time);
  if (!state.actions.empty()) end = std::max(end, state.actions.back().time);
  // Keys up to 1.5 and a last action at 2 give a length of 2.
  if (state.length <= 0) state.length = end;

  if (!state.speedParameter.empty()) FindOrAdd(parameters, state.speedParameter);
  if (!state.when) return;
  for (const auto& [parameter, range] : *state.when) FindOrAdd(parameters, parameter);
}

const AnimationState* AnimationSet::FindState(std::string_view name) const {
  const auto found = std::ranges::find(states, name, &AnimationState::name);
  return found == states.end() ? nullptr : &*found;
}

}  // namespace engine
