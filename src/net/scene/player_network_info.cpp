/*
 * Estimates how far a player's game has run and how old its last update is, from received frames,
 * pings and passing time.
 */
#include "net/scene/player_network_info.h"

#include "engine/core/math.h"
#include "engine/scene/time.h"

namespace net {
namespace {

constexpr float kStep = engine::Time::kPhysicsStep;
constexpr float kLatencySmoothing = 0.1f;

}  // namespace

void PlayerNetworkInfo::Advance(float seconds) {
  for (TimeAccum += seconds; TimeAccum >= kStep; TimeAccum -= kStep) ++LocalEstimatedFrame;
}

bool PlayerNetworkInfo::Accept(std::uint32_t frame, int reportedPing, int localPing) {
  // Also refuses repeats, and frame 0, since the last frame starts at 0.
  if (frame <= LastReceivedFrame) return false;
  Ping = reportedPing;
  LastReceivedFrame = frame;
  // The estimate moves forward but is not set back, so it doesn't fall behind the last received
  // frame.
  if (LocalEstimatedFrame < frame) {
    LocalEstimatedFrame = frame;
    TimeAccum = 0;
  }
  // An update makes half of each player's round trip to the relay.
  Latency = static_cast<float>(reportedPing + localPing) / 2000;
  // Pings of 80 and 40 ms make a latency of 0.06 s, which moves an average of 0 to 0.006.
  AvgLatency = engine::Lerp(AvgLatency, Latency, kLatencySmoothing);
  return true;
}

int PlayerNetworkInfo::EstimatedLastPacketAgeInFrames() const {
  return engine::RoundToInt(AvgLatency / kStep) + LatencyDeltaFrames();
}

float PlayerNetworkInfo::EstimatedLastPacketAge() const {
  return AvgLatency + kStep * static_cast<float>(LatencyDeltaFrames());
}

}  // namespace net
