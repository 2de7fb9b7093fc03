#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

namespace engine {

inline constexpr int kSampleRate = 44100;

/// The level at and below which nothing is heard.
inline constexpr float kSilentDecibels = -80;

inline float DecibelsToGain(float decibels) {
  return decibels <= kSilentDecibels ? 0 : std::pow(10.0f, decibels / 20);
}

inline size_t SecondsToFrames(double seconds) {
  return static_cast<size_t>(std::llround(seconds * kSampleRate));
}

/// A finished sound, with the channels of each frame side by side.
struct Waveform {
  using Sample = std::int16_t;
  static constexpr float kFullScale = 32767;

  int channels = 1;
  std::vector<Sample> samples;

  size_t Frames() const { return samples.size() / channels; }
};

}  // namespace engine
