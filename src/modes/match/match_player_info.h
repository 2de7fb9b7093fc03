#pragma once

#include <cstdint>

#include "framework/engine_names.h"
#include "modes/game_mode_type.h"
#include "net/wire/session_packets.h"

namespace net {
class NetworkReader;
class NetworkWriter;
}  // namespace net

namespace game {

/// One player of a match, human or bot. It is also what every player object is created from on all
/// peers, so its wire form is shared by all modes.
struct MatchPlayerInfo {
  enum class ControllerType : std::uint8_t { Player, Bot };

  /// Whether the record carries the race's part on the wire in a match of this kind.
  static bool HasRaceTail(GameModeType type) {
    return type == GameModeType::TimeAttack || type == GameModeType::Racing;
  }

  /// Keeps the fraction within the checkpoints passed, so that cutting ahead gains nothing.
  void SetTrackPosition(double percent);
  void SetRaceFinished(float raceFinishTime);
  bool IsBot() const { return controller == ControllerType::Bot; }

  /// In the form of the current mode's kind.
  void Serialize(net::NetworkWriter& writer) const;
  void Deserialize(net::NetworkReader& reader);
  void Serialize(net::NetworkWriter& writer, GameModeType type) const;
  void Deserialize(net::NetworkReader& reader, GameModeType type);

  net::PlayerId playerId = 0;
  std::string name;
  std::string avatar;
  std::string vehicle;
  std::string vehicleCustomization;
  int vehicleLevel = 0;
  int score = 0;
  Color color{0, 0, 0, 0};
  ControllerType controller = ControllerType::Player;
  /// The peer that drives it: a bot's host.
  net::PlayerId controllerPlayerId = 0;
  bool finished = false;
  float finishTime = 0;
  int startingGridNumber = 0;
  /// Laps started: 0 before the first crossing of the line.
  int currentLap = 0;
  /// 0 while it has no lap.
  float bestTime = 0;
  std::int64_t lapStartTime = 0;
  /// Of those passed in order this lap; 0 is the line.
  int previousCheckpoint = 0;
  double previousCheckpointTrackPosition = 0;
  double nextCheckpointTrackPosition = 0;
  std::vector<float> currentLapCheckpointTimes;
  std::vector<float> bestLapCheckpointTimes;
  /// The fraction of the current lap, held within the checkpoints passed.
  double trackPosition = 0;
  /// The fraction as last reported.
  double splinePosition = 0;
  /// Laps and fraction; larger is further ahead.
  double racePosition = 0;
  bool isBoss = false;
};

}  // namespace game
