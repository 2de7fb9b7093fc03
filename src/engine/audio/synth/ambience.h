#pragma once

#include <array>
#include <vector>

#include "engine/audio/synth/filter.h"
#include "engine/core/math.h"

/// Effects that place a dry sound in a room. Each takes one channel and gives left and right.
namespace engine {

class DelayLine {
 public:
  explicit DelayLine(size_t frames) : samples(std::max<size_t>(frames, 1)) {}

  float Oldest() const { return samples[position]; }
  void Push(float sample);

 private:
  std::vector<float> samples;
  size_t position = 0;
};

/// A soft hall: a network of delay lines that all feed one another.
class Reverb {
 public:
  /// The tail falls by 60 dB in `seconds`.
  explicit Reverb(float seconds);

  Vec2 Process(float input);

 private:
  struct Wall {
    DelayLine delay;
    float gain;
    float dulled = 0;
  };

  float Diffuse(float input);

  Filter rumbleCut{Filter::Kind::HighPass, 220};
  std::vector<DelayLine> diffusers;
  std::vector<Wall> walls;
};

/// Repeats that go from side to side, each duller and softer than the one before.
class Echo {
 public:
  explicit Echo(float seconds);

  Vec2 Process(float input);

 private:
  DelayLine left;
  DelayLine right;
  Filter dulling{Filter::Kind::LowPass, 3200};
};

}  // namespace engine
