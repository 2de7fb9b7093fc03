#pragma once

#include "engine/audio/synth/waveform.h"
#include "engine/core/math.h"

namespace engine {

/// A two-pole state-variable filter, which stays stable while its cutoff moves.
class Filter {
 public:
  enum class Kind { None, LowPass, BandPass, HighPass };

  /// The resonance that gives no peak at the cutoff.
  static constexpr float kFlat = 0.707f;

  explicit Filter(Kind kind, float hertz = 1000, float resonance = kFlat)
      : kind(kind), damping(1 / std::max(resonance, 0.1f)) {
    Tune(hertz);
  }

  void Tune(float hertz) {
    slope = std::tan(kPi * std::clamp(hertz / kSampleRate, 1e-4f, 0.45f));
    scale = 1 / (1 + slope * (slope + damping));
  }

  float Process(float input) {
    if (kind == Kind::None) return input;
    const float band = (bandState + slope * (input - lowState)) * scale;
    const float low = lowState + slope * band;
    bandState = 2 * band - bandState;
    lowState = 2 * low - lowState;
    if (kind == Kind::LowPass) return low;
    return kind == Kind::BandPass ? band * damping : input - band * damping - low;
  }

 private:
  Kind kind;
  float damping;
  float slope = 0;
  float scale = 0;
  float bandState = 0;
  float lowState = 0;
};

}  // namespace engine
