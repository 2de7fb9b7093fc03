#pragma once

#include <cstdint>

namespace engine {

/// The time of the frames, in seconds. Dates and the wall clock are another matter.
class Time {
 public:
  static constexpr double kFrame = 1.0 / 60;
  static constexpr float kPhysicsStep = 0.02f;
  /// A longer frame slows the game down instead of making it jump.
  static constexpr double kLongestFrame = 0.1;

  /// The scaled length of this frame; within a physics step, the length of the step.
  static float Delta() { return state.inPhysicsStep ? kPhysicsStep : state.delta; }
  static float UnscaledDelta() { return state.unscaledDelta; }
  static float SmoothDelta() { return state.smoothDelta; }

  /// Scaled time since the world began; within a physics step, the time of that step.
  static double Now() { return state.inPhysicsStep ? state.physicsNow : state.now; }
  /// Time since the world began, whatever the scale and however long the frames were.
  static double RealNow() { return state.realNow; }
  static std::int64_t Frame() { return state.frame; }

  static float Scale() { return state.scale; }
  static void SetScale(float scale) { state.scale = scale > 0 ? scale : 0; }

  static bool InPhysicsStep() { return state.inPhysicsStep; }
  /// How far this frame lies from the last physics step towards the next, 0..1.
  static float PhysicsBlend() {
    return static_cast<float>((state.now - state.physicsNow) / kPhysicsStep);
  }

 private:
  friend class World;

  struct State {
    constexpr State() {}

    float scale = 1;
    float delta = 0;
    float unscaledDelta = 0;
    float smoothDelta = 0;
    double now = 0;
    double realNow = 0;
    double physicsNow = 0;
    std::int64_t frame = 0;
    bool inPhysicsStep = false;
  };

  static inline State state;
};

}  // namespace engine
