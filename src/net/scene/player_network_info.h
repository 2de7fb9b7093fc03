#pragma once

#include <cstdint>

namespace net {

/// What this client knows about its link to one player. A "frame" here is one physics step's worth
/// of real time.
struct PlayerNetworkInfo {
  /// Lets real time pass on the estimate of the player's frame.
  void Advance(float seconds);
  /// Takes in the header of an unreliable update. False, with nothing changed, for a stale one.
  bool Accept(std::uint32_t frame, int reportedPing, int localPing);

  int LatencyDeltaFrames() const {
    return static_cast<int>(LocalEstimatedFrame - LastReceivedFrame);
  }
  int EstimatedLastPacketAgeInFrames() const;
  /// The seconds since the player sent the last update that we accepted.
  float EstimatedLastPacketAge() const;

  /// Milliseconds between the player and the relay and back.
  int Ping = 0;
  /// 0 until the player has been heard from.
  std::uint32_t LastReceivedFrame = 0;
  std::uint32_t LocalEstimatedFrame = 0;
  /// Seconds from the player to us: of the last update, and smoothed.
  float Latency = 0;
  float AvgLatency = 0;
  /// Seconds not yet counted as frames.
  float TimeAccum = 0;
};

}  // namespace net
