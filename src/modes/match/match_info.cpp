/*
 * Keeps the records of a match's players and works out laps, split times and standings.
 * OnCheckpoint takes in a crossing and hands it to PassCheckpoint, for the next checkpoint in
 * order, or to CrossLine, which closes a lap and opens the next through StartLap. Records are
 * shared pointers, so sorted lists and lookups give out the same objects that the setters change.
 * Score and best-time changes raise an event after the write, while SetPlayerCurrentLap and
 * SetPlayerCheckpoint change the record silently.
 */
#include "modes/match/match_info.h"

#include <limits>

#include "net/session/network.h"

namespace game {
namespace {

using Player = MatchInfo::Player;

void RaiseIfHeard(const MatchInfo::MatchPlayerDelegate& event, MatchPlayerInfo* player) {
  if (event.HasSubscribers()) event.Raise(player);
}

/// Equals go by player number. Each peer lists the players in the order it heard of them, but the
/// numbers are the same everywhere, so every peer ranks a tie alike and one player alone is first.
template <class Key>
std::vector<Player> SortedBy(std::vector<Player> players, Key key) {
  // Sorts a copy in ascending order, so the roster keeps its own. Scores of 50 for player 7, 50
  // for player 3 and 80 for player 9 give the keys (-50, 7), (-50, 3) and (-80, 9), hence the
  // order 9, 3, 7.
  std::ranges::sort(players, std::less{},
                    [&key](const Player& p) { return std::pair(key(p), p->playerId); });
  return players;
}

}  // namespace

std::string MatchInfo::GetPositionString(int position) {
  switch (position) {
    case 1:
      return "1st";
    case 2:
      return "2nd";
    case 3:
      return "3rd";
    default:
      return ToText(position) + "th";
  }
}

int MatchInfo::HumanPlayerCount() const {
  return static_cast<int>(
      std::ranges::count_if(players, [](const Player& p) { return !p->IsBot(); }));
}

int MatchInfo::BotPlayerCount() const { return PlayerCount() - HumanPlayerCount(); }

std::vector<Player> MatchInfo::PlayersByScore() const {
  return SortedBy(players, [](const Player& p) { return -p->score; });
}

std::vector<Player> MatchInfo::PlayersByBestTime() const {
  return SortedBy(players, [](const Player& p) {
    // A stored 0 means no lap and would sort ahead of every real time; the largest float puts it
    // behind, say, 62.5.
    return p->bestTime > 0 ? p->bestTime : std::numeric_limits<float>::max();
  });
}

std::vector<Player> MatchInfo::PlayersByRacePosition() const {
  return SortedBy(players, [](const Player& p) { return -p->racePosition; });
}

void MatchInfo::SetPlayer(Player player) {
  // Taken before the move, which empties the parameter. The roster's own pointer keeps the record
  // alive for the event.
  MatchPlayerInfo* record = player.get();
  // A known id is replaced in its slot, so the order of the roster holds. Anyone still holding the
  // old pointer keeps the old record, which no longer follows the match.
  const auto existing = std::ranges::find(players, player->playerId, &MatchPlayerInfo::playerId);
  if (existing == players.end()) {
    players.push_back(std::move(player));
  } else {
    *existing = std::move(player);
  }
  RaiseIfHeard(OnPlayerUpdated, record);
}

void MatchInfo::RemovePlayer(net::PlayerId playerId) {
  const auto removed =
      std::erase_if(players, [&](const Player& p) { return p->playerId == playerId; });
  // Removing an id that is not in the roster raises nothing.
  if (removed > 0 && OnPlayerLeft.HasSubscribers()) OnPlayerLeft.Raise();
}

Player MatchInfo::FindPlayer(net::PlayerId playerId) const {
  const auto found = std::ranges::find(players, playerId, &MatchPlayerInfo::playerId);
  return found == players.end() ? nullptr : *found;
}

Player MatchInfo::GetPlayer(net::PlayerId playerId) const {
  Player player = FindPlayer(playerId);
  if (!player) log::Warning("Cannot find match player: {}", playerId);
  return player;
}

Player MatchInfo::LocalPlayer() const { return GetPlayer(*net::Network::playerId); }

void MatchInfo::AddPlayerScore(net::PlayerId playerId, int score) {
  if (const Player player = GetPlayer(playerId)) {
    player->score += score;
    RaiseIfHeard(OnScoreUpdated, player.get());
  }
}

void MatchInfo::SetPlayerScore(MatchPlayerInfo* player, int score) {
  // An unchanged score raises no event, unlike AddPlayerScore, which raises one even when it adds
  // 0.
  if (!player || player->score == score) return;
  player->score = score;
  RaiseIfHeard(OnScoreUpdated, player);
}

void MatchInfo::SetPlayerBestTime(MatchPlayerInfo* player, float bestTime) {
  // The standings of a timed race are made when it ends; a lap that comes in later would show a
  // time beside a place it did not earn.
  if (!player || player->finished) return;
  player->bestTime = bestTime;
  RaiseIfHeard(OnBestTimeUpdated, player);
}

void MatchInfo::SetPlayerCurrentLap(MatchPlayerInfo* player, int currentLap) {
  if (player) player->currentLap = currentLap;
}

void MatchInfo::SetPlayerCheckpoint(MatchPlayerInfo* player, int previousCheckpoint,
                                    double trackPosition, double nextCheckpointTrackPosition) {
  if (!player) return;
  player->previousCheckpoint = previousCheckpoint;
  player->previousCheckpointTrackPosition = trackPosition;
  player->nextCheckpointTrackPosition = nextCheckpointTrackPosition;
}

int MatchInfo::GetPlayerLastCheckpoint(net::PlayerId playerId) const {
  const Player player = FindPlayer(playerId);
  // The 0 stands both for an unknown player and for one who has passed no checkpoint since the
  // line.
  return player ? player->previousCheckpoint : 0;
}

float MatchInfo::GetCurrentLapTime(const MatchPlayerInfo& player) const {
  // Subtracts first and narrows to float last, so a large clock value costs no precision: 125500 -
  // 63000 = 62500 ms, or 62.5 seconds.
  return static_cast<float>(
      static_cast<double>(net::Network::TimeMilliseconds() - player.lapStartTime) / 1000.0);
}

void MatchInfo::OnCheckpoint(net::PlayerId playerId, int checkpoint, double trackPosition,
                             double nextCheckpointTrackPosition, int lastCheckpointNumber) {
  const Player player = GetPlayer(playerId);
  if (!player) return;
  if (checkpoint != 0) {
    // Checkpoints count only in order. After 2 only 3 is taken; touching 2 again or jumping to 4
    // changes nothing.
    if (checkpoint == player->previousCheckpoint + 1) {
      PassCheckpoint(*player, checkpoint, trackPosition, nextCheckpointTrackPosition,
                     lastCheckpointNumber);
    }
  } else {
    CrossLine(*player, nextCheckpointTrackPosition, lastCheckpointNumber);
  }
  // Raised for each report of the local human, even when the crossing itself was not counted.
  if (net::Network::IsLocalHumanPlayer(playerId) && scoreType == ScoreType::Race) {
    RaiseIfHeard(OnRacePositionUpdated, player.get());
  }
}

void MatchInfo::PassCheckpoint(MatchPlayerInfo& player, int checkpoint, double trackPosition,
                               double nextCheckpointTrackPosition, int lastCheckpointNumber) {
  const float time = GetCurrentLapTime(player);
  player.previousCheckpoint = checkpoint;
  player.previousCheckpointTrackPosition = trackPosition;
  // Past the last checkpoint the next mark is the line, so the upper bound becomes the end of the
  // lap. SetTrackPosition also recognises this stretch by a value of 1 or more.
  player.nextCheckpointTrackPosition =
      checkpoint == lastCheckpointNumber ? 1.0 : nextCheckpointTrackPosition;
  player.currentLapCheckpointTimes.push_back(time);
  if (!OnCheckpointCompleted.HasSubscribers()) return;

  // Checkpoints count from 1 and split times from 0, so checkpoint 3 is compared with index 2.
  const auto split = static_cast<size_t>(checkpoint - 1);
  // The best lap has no split here to compare with, so the time is reported as a first result and
  // a new best, with a difference of 0.
  if (player.bestLapCheckpointTimes.size() <= split) {
    OnCheckpointCompleted.Raise(&player, true, false, true, time, 0);
  } else {
    // Negative means faster: 31.2 against a best of 31.5 gives about -0.3 and counts as a new
    // best.
    const float diff = time - player.bestLapCheckpointTimes[split];
    OnCheckpointCompleted.Raise(&player, false, false, diff <= 0, time, diff);
  }
}

void MatchInfo::CrossLine(MatchPlayerInfo& player, double nextCheckpointTrackPosition,
                          int lastCheckpointNumber) {
  // The first crossing only starts the clock; there is no lap behind it to time.
  if (player.currentLap == 0) {
    log::Info("{}: First lap started", player.name);
    return StartLap(player, nextCheckpointTrackPosition);
  }
  // A lap without its last checkpoint is not closed: the crossing is ignored and the clock runs
  // on. On a track whose last number is 0 each crossing passes this test.
  if (player.previousCheckpoint != lastCheckpointNumber) return;

  const float time = GetCurrentLapTime(player);
  log::Info("{} laptime: {}", player.name, FormatNumber(time, scoreFormat));
  const float oldBest = player.bestTime;
  const bool firstLap = player.currentLap == 1;
  // The first lap needs its own condition, since bestTime is still 0 and no time is below that. A
  // finished player's best stays frozen, as in SetPlayerBestTime.
  const bool newBest = !player.finished && (time < oldBest || firstLap);
  if (newBest) {
    player.bestTime = time;
    // The moved-from list must not be read again; StartLap below gives it a fresh empty value.
    player.bestLapCheckpointTimes = std::move(player.currentLapCheckpointTimes);
    RaiseIfHeard(OnBestTimeUpdated, &player);
  }
  if (OnCheckpointCompleted.HasSubscribers()) {
    // With no earlier best the difference equals the whole lap time, and the firstLap flag tells
    // listeners so.
    OnCheckpointCompleted.Raise(&player, firstLap, true, newBest, time, time - oldBest);
  }
  StartLap(player, nextCheckpointTrackPosition);
}

void MatchInfo::StartLap(MatchPlayerInfo& player, double nextCheckpointTrackPosition) {
  player.previousCheckpoint = 0;
  // Still the old lap's position. A car held at 1, with the next checkpoint at 0.2, leaves the
  // bounds crossed, and SetTrackPosition then accepts the 0 given below.
  player.previousCheckpointTrackPosition = player.trackPosition;
  player.nextCheckpointTrackPosition = nextCheckpointTrackPosition;
  ++player.currentLap;
  player.lapStartTime = net::Network::TimeMilliseconds();
  player.currentLapCheckpointTimes = {};
  // Must come after the lap count goes up, because racePosition adds the two: position 1 in lap 1
  // and position 0 in lap 2 both make 2, so the standing does not jump at the line.
  player.SetTrackPosition(0);
  RaiseIfHeard(OnCurrentLapUpdated, &player);
}

// Moves the counters only: no time is stored, no event is raised, and lapStartTime and the split
// lists stay as they were.
void MatchInfo::OnLapCompleted(net::PlayerId playerId, float /*lapTime*/) {
  if (const Player player = GetPlayer(playerId)) {
    ++player->currentLap;
    player->previousCheckpoint = 0;
    player->previousCheckpointTrackPosition = 0;
  }
}

int MatchInfo::GetPlayerPosition(net::PlayerId playerId) const {
  const std::vector<Player> standings = scoreType == ScoreType::Points ? PlayersByScore()
                                        : scoreType == ScoreType::BestTime
                                            ? PlayersByBestTime()
                                            : PlayersByRacePosition();
  const auto found = std::ranges::find(standings, playerId, &MatchPlayerInfo::playerId);
  // An id that is not found leaves the iterator at the end, so among 4 players it gets 5.
  return static_cast<int>(found - standings.begin()) + 1;
}

std::string MatchInfo::GetDebugPlayerList() const {
  std::string list;
  for (const Player& p : players) {
    list += fmt::format("{} ({}): {}, {}, {}\n", p->name, p->playerId, p->currentLap,
                        p->previousCheckpoint, ToText(p->racePosition));
  }
  return list;
}

}  // namespace game
