#pragma once

#include <memory>

#include "modes/match/match_player_info.h"

namespace game {

/// The roster of one match: every player by id, in the order they came, with the race's
/// bookkeeping of laps, splits and places, and events when any of it changes.
class MatchInfo {
 public:
  using Player = std::shared_ptr<MatchPlayerInfo>;
  /// None where an event concerns no player in particular.
  using MatchPlayerDelegate = Event<MatchPlayerInfo*>;
  using MatchPlayerCheckpointDelegate =
      Event<MatchPlayerInfo*, bool /*firstResult*/, bool /*lapCompleted*/, bool /*newBest*/,
            float /*time*/, float /*diff*/>;
  using MatchDelegate = Event<>;

  /// "1st", "2nd", "3rd", and otherwise the number and "th".
  static std::string GetPositionString(int position);

  int PlayerCount() const { return static_cast<int>(players.size()); }
  const std::vector<Player>& Players() const { return players; }
  int HumanPlayerCount() const;
  int BotPlayerCount() const;
  /// In each, equals go by player number, lowest first.
  std::vector<Player> PlayersByScore() const;
  /// Those without a lap come last.
  std::vector<Player> PlayersByBestTime() const;
  std::vector<Player> PlayersByRacePosition() const;

  /// Adds it, or replaces the record of its id.
  void SetPlayer(Player player);
  void RemovePlayer(net::PlayerId playerId);
  /// Warns when there is none.
  Player GetPlayer(net::PlayerId playerId) const;
  /// Without a warning.
  Player FindPlayer(net::PlayerId playerId) const;
  Player LocalPlayer() const;
  void SetLocalPlayer(Player player) { SetPlayer(std::move(player)); }

  void AddPlayerScore(net::PlayerId playerId, int score);
  void SetPlayerScore(MatchPlayerInfo* player, int score);
  void SetPlayerBestTime(MatchPlayerInfo* player, float bestTime);
  void SetPlayerCurrentLap(MatchPlayerInfo* player, int currentLap);
  void SetPlayerCheckpoint(MatchPlayerInfo* player, int previousCheckpoint, double trackPosition,
                           double nextCheckpointTrackPosition);
  int GetPlayerLastCheckpoint(net::PlayerId playerId) const;
  float GetCurrentLapTime(const MatchPlayerInfo& player) const;

  /// A crossing of a checkpoint by a car driven on this peer; 0 is the line.
  void OnCheckpoint(net::PlayerId playerId, int checkpoint, double trackPosition,
                    double nextCheckpointTrackPosition, int lastCheckpointNumber);
  void OnLapCompleted(net::PlayerId playerId, float lapTime);
  /// From 1, by `scoreType`; one past the last for an unknown id.
  int GetPlayerPosition(net::PlayerId playerId) const;
  std::string GetDebugPlayerList() const;

  /// Set by the mode when the session is joined, in seconds.
  float SessionLength = 0;
  /// The mode's, which orders the standings.
  ScoreType scoreType = ScoreType::Race;
  /// The mode's, for the lap times in the log.
  std::string scoreFormat = "0.00s";

  MatchPlayerDelegate OnPlayerUpdated;
  MatchPlayerDelegate OnScoreUpdated;
  MatchPlayerDelegate OnBestTimeUpdated;
  MatchPlayerDelegate OnRacePositionUpdated;
  MatchPlayerDelegate OnCurrentLapUpdated;
  MatchPlayerCheckpointDelegate OnCheckpointCompleted;
  MatchDelegate OnPlayerLeft;

 private:
  void PassCheckpoint(MatchPlayerInfo& player, int checkpoint, double trackPosition,
                      double nextCheckpointTrackPosition, int lastCheckpointNumber);
  void CrossLine(MatchPlayerInfo& player, double nextCheckpointTrackPosition,
                 int lastCheckpointNumber);
  void StartLap(MatchPlayerInfo& player, double nextCheckpointTrackPosition);

  std::vector<Player> players;
};

}  // namespace game
