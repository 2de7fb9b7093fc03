/*
 * Turns a tree of decibel volumes into one factor per group. OnLoad checks that the parent links
 * end and lays out an empty cache, which Gain fills on demand by recursing towards the root.
 * SetDecibels changes a volume and clears the cache, and Fade does so repeatedly through a tween.
 */
#include "engine/audio/audio_mixer.h"

#include "engine/animation/tween.h"
#include "engine/audio/synth/waveform.h"
#include "engine/content/schema.h"

namespace engine {

void AudioMixer::Group::Describe(Schema<Group>& schema) {
  schema.Field("parent", &Group::parent);
  schema.Field("parameter", &Group::parameter);
  schema.Field("volume", &Group::volume);
}

void AudioMixer::Describe(Schema<AudioMixer>& schema) {
  schema.Required("groups", &AudioMixer::groups);
}

void AudioMixer::OnLoad() {
  gains.clear();
  for (const auto& [name, group] : groups) gains.emplace(name, KnownGain{});
  for (const auto& [name, group] : groups) {
    size_t depth = 0;
    for (const Group* at = &group; !at->parent.empty(); at = &groups.at(at->parent)) {
      // A valid chain has fewer steps than there are groups, so a longer one is a circle: with two
      // groups naming each other, the third step throws. Gain's recursion relies on this.
      if (!HasGroup(at->parent) || ++depth > groups.size()) {
        throw std::invalid_argument(fmt::format("the parents of \"{}\" lead nowhere", name));
      }
    }
  }
}

// Searches in order of group name; if two groups share a parameter, the first one answers.
const std::string& AudioMixer::GroupWith(std::string_view parameter) const {
  for (const auto& [name, group] : groups) {
    if (group.parameter == parameter) return name;
  }
  throw std::invalid_argument(fmt::format("{} has no parameter \"{}\"", DebugName(), parameter));
}

float AudioMixer::Decibels(std::string_view parameter) const {
  return groups.at(GroupWith(parameter)).volume;
}

void AudioMixer::SetDecibels(std::string_view parameter, float decibels) {
  groups.at(GroupWith(parameter)).volume = decibels;
  ForgetGains();
}

void AudioMixer::ForgetGains() {
  // All are forgotten, as a group's volume also affects every group below it.
  for (auto& [name, known] : gains) known.isKnown = false;
}

Tween AudioMixer::Fade(const std::string& parameter, float toDecibels, float seconds) {
  const auto set = [parameter](AudioMixer& mixer, float level) {
    mixer.SetDecibels(parameter, level);
  };
  // Reading the current level here makes an unknown parameter throw at once, not during the tween.
  return tween::Value(Ref(this), Decibels(parameter), toDecibels, seconds, set);
}

float AudioMixer::Gain(std::string_view group) const {
  const auto known = gains.find(group);
  if (known != gains.end() && known->second.isKnown) return known->second.gain;
  const auto found = groups.find(group);
  if (found == groups.end()) return 1;
  // A factor of 0.5 under a parent with 0.5 gives 0.25. The recursion adds no cache entries, so
  // known stays valid.
  const float gain = DecibelsToGain(found->second.volume) * Gain(found->second.parent);
  if (known != gains.end()) known->second = {gain, true};
  return gain;
}

}  // namespace engine
