#include "engine/audio/synth/ambience.h"

namespace engine {
namespace {

// Primes, so that no two paths ring at the same pitch.
constexpr size_t kDiffuserFrames[] = {149, 211, 379, 547};
constexpr size_t kWallFrames[] = {1201, 1433, 1657, 1871, 2131, 2377, 2683, 2999};

constexpr float kDiffusion = 0.62f;
constexpr float kWallBrightness = 0.55f;
constexpr float kReverbGain = 0.35f;
constexpr float kEchoFeedback = 0.45f;

}  // namespace

void DelayLine::Push(float sample) {
  // A dying tail would reach denormal numbers, which are very slow to compute with.
  samples[position] = std::abs(sample) < 1e-12f ? 0 : sample;
  if (++position == samples.size()) position = 0;
}

Reverb::Reverb(float seconds) {
  for (const size_t frames : kDiffuserFrames) diffusers.emplace_back(frames);
  for (const size_t frames : kWallFrames) {
    const float trips = std::max(seconds, 0.05f) * kSampleRate / static_cast<float>(frames);
    walls.push_back({DelayLine(frames), DecibelsToGain(-60 / trips)});
  }
}

float Reverb::Diffuse(float input) {
  for (DelayLine& diffuser : diffusers) {
    const float delayed = diffuser.Oldest();
    const float fed = input + delayed * kDiffusion;
    diffuser.Push(fed);
    input = delayed - fed * kDiffusion;
  }
  return input;
}

Vec2 Reverb::Process(float input) {
  const float diffused = Diffuse(rumbleCut.Process(input));
  Vec2 sides{0};
  for (size_t i = 0; i < walls.size(); ++i) {
    Wall& wall = walls[i];
    wall.dulled += (wall.delay.Oldest() * wall.gain - wall.dulled) * kWallBrightness;
    sides[static_cast<int>(i % 2)] += wall.dulled;
  }

  // A Householder reflection spreads each line over all the others without adding energy.
  const float shared = (sides.x + sides.y) * 2 / static_cast<float>(walls.size());
  for (size_t i = 0; i < walls.size(); ++i) {
    walls[i].delay.Push(walls[i].dulled - shared + (i % 4 < 2 ? diffused : -diffused));
  }
  return sides * kReverbGain;
}

Echo::Echo(float seconds) : left(SecondsToFrames(seconds)), right(SecondsToFrames(seconds)) {}

Vec2 Echo::Process(float input) {
  const Vec2 heard{left.Oldest(), right.Oldest()};
  left.Push(dulling.Process(input + heard.y * kEchoFeedback));
  right.Push(heard.x * kEchoFeedback);
  return heard;
}

}  // namespace engine
