#pragma once

#include <cstdint>

namespace net {

/// The fields that a body's update record holds, in their order.
struct BodyDirtyBits {
  static constexpr std::uint8_t Position = 1;
  static constexpr std::uint8_t Rotation = 2;
  static constexpr std::uint8_t Velocity = 4;
  static constexpr std::uint8_t AngularVelocity = 8;
  static constexpr std::uint8_t kAll = Position | Rotation | Velocity | AngularVelocity;
};

/// How far a body has moved from the state last sent.
struct BodyDrift {
  /// The fields that have drifted enough to be sent.
  std::uint8_t DirtyBits() const {
    constexpr float kMaxSquared = 0.2f * 0.2f;
    constexpr float kMaxDegrees = 0.5f;
    constexpr float kMaxSpin = 0.5f;
    return (positionSquared > kMaxSquared ? BodyDirtyBits::Position : 0) |
           (degrees > kMaxDegrees ? BodyDirtyBits::Rotation : 0) |
           (velocitySquared > kMaxSquared ? BodyDirtyBits::Velocity : 0) |
           (spin > kMaxSpin ? BodyDirtyBits::AngularVelocity : 0);
  }

  float positionSquared;
  float degrees;
  float velocitySquared;
  float spin;
};

}  // namespace net
