/*
 * Holds a car's reported lap fraction within the bounds its checkpoints set, and writes and reads
 * a player's record for the network. SetTrackPosition derives racePosition, which race standings
 * sort by, from currentLap and the checkpoint fields, so these must be up to date before the call.
 * Serialize and Deserialize go through the same fields in the same order, with a second part only
 * for the modes that HasRaceTail names. The mode is not written into the record, so both ends must
 * already agree on it.
 */
#include "modes/match/match_player_info.h"

#include <cmath>

#include "modes/game_mode_base.h"
#include "net/scene/network_utils.h"
#include "net/wire/network_reader.h"
#include "net/wire/network_writer.h"

namespace game {
namespace {

/// Just past the line, a car still projects onto the end of the lap.
constexpr double kEndOfLap = 0.95;
/// Between the line and the first checkpoint just past it, a car that has passed the last
/// checkpoint already projects onto the start of the next lap.
constexpr double kStartOfLap = 1 - kEndOfLap;

GameModeType CurrentModeType() {
  const Ref<GameModeBase> mode = GameModeBase::Instance;
  // With no mode present the record takes the racing form, tail included.
  return mode ? mode->gameModeType : GameModeType::Racing;
}

double GetFiniteDouble(net::NetworkReader& reader) {
  const auto value = reader.Get<double>();
  // A NaN would pass through SetTrackPosition into racePosition and break the ordering that
  // sorting the standings relies on.
  if (!std::isfinite(value)) throw net::WireError("A track position that is not finite");
  return value;
}

void PutTimes(net::NetworkWriter& writer, const std::vector<float>& times) {
  writer.Put<std::int32_t>(static_cast<std::int32_t>(times.size()));
  for (const float time : times) writer.Put<float>(time);
}

void GetTimes(net::NetworkReader& reader, std::vector<float>& times) {
  const auto count = reader.Get<std::int32_t>();
  // Checked before anything is stored: with 10 bytes left at most 2 floats fit, so a count of 3
  // throws. The test for negatives comes first because the cast would turn them into huge sizes.
  if (count < 0 || static_cast<size_t>(count) > reader.BytesLeft() / sizeof(float)) {
    throw net::WireError("A list of split times longer than its record");
  }
  times.clear();
  for (std::int32_t i = 0; i < count; ++i) times.push_back(reader.GetFinite());
}

}  // namespace

void MatchPlayerInfo::SetTrackPosition(double percent) {
  double position = percent;
  // Before the first crossing the fraction is taken as reported: 0.97 in lap 0 gives a
  // racePosition of 0.97, still behind a car at 0 in lap 1.
  if (currentLap >= 1) {
    // Clamping 0.98 here would put the car at its next checkpoint, though it has only just crossed
    // the line.
    if (percent > kEndOfLap && previousCheckpoint == 0) {
      position = 0;
    } else if (percent < kStartOfLap && nextCheckpointTrackPosition >= 1) {
      // Not back at the last checkpoint, which would drop it behind those still short of the line.
      position = 1;
    } else if (previousCheckpointTrackPosition > nextCheckpointTrackPosition) {
      // std::clamp requires its lower bound not to exceed the upper. The bounds can be crossed
      // right after StartLap, so the fraction is then limited only to the lap.
      position = std::clamp(percent, 0.0, 1.0);
    } else {
      // Between checkpoints at 0.25 and 0.5, a report of 0.7 counts as 0.5 until the next one is
      // passed.
      position = std::clamp(percent, previousCheckpointTrackPosition, nextCheckpointTrackPosition);
    }
  }
  trackPosition = position;
  splinePosition = percent;
  racePosition = position + currentLap;
}

void MatchPlayerInfo::SetRaceFinished(float raceFinishTime) {
  finished = true;
  finishTime = raceFinishTime;
}

void MatchPlayerInfo::Serialize(net::NetworkWriter& writer) const {
  Serialize(writer, CurrentModeType());
}

void MatchPlayerInfo::Deserialize(net::NetworkReader& reader) {
  Deserialize(reader, CurrentModeType());
}

// The order of these calls is the wire format, so a field added here needs its read at the same
// place in Deserialize. The trackPosition, splinePosition, racePosition and isBoss fields are not
// sent.
void MatchPlayerInfo::Serialize(net::NetworkWriter& writer, GameModeType type) const {
  writer.Put<net::PlayerId>(playerId);
  writer.Put<std::string>(name);
  writer.Put<std::string>(avatar);
  writer.Put<std::string>(vehicle);
  writer.Put<std::string>(vehicleCustomization);
  writer.Put<std::int32_t>(vehicleLevel);
  writer.Put<std::int32_t>(score);
  net::NetworkUtils::PutColorRGB(writer, color);
  writer.Put<std::uint8_t>(static_cast<std::uint8_t>(controller));
  writer.Put<net::PlayerId>(controllerPlayerId);
  if (!HasRaceTail(type)) return;

  writer.Put<bool>(finished);
  writer.Put<float>(finishTime);
  writer.Put<std::int32_t>(startingGridNumber);
  writer.Put<std::int32_t>(currentLap);
  writer.Put<float>(bestTime);
  writer.Put<std::int64_t>(lapStartTime);
  writer.Put<std::int32_t>(previousCheckpoint);
  writer.Put<double>(previousCheckpointTrackPosition);
  writer.Put<double>(nextCheckpointTrackPosition);
  PutTimes(writer, currentLapCheckpointTimes);
  PutTimes(writer, bestLapCheckpointTimes);
}

void MatchPlayerInfo::Deserialize(net::NetworkReader& reader, GameModeType type) {
  playerId = reader.Get<net::PlayerId>();
  name = reader.Get<std::string>();
  avatar = reader.Get<std::string>();
  vehicle = reader.Get<std::string>();
  vehicleCustomization = reader.Get<std::string>();
  vehicleLevel = reader.Get<std::int32_t>();
  score = reader.Get<std::int32_t>();
  color = net::NetworkUtils::GetColorRGB(reader);
  const auto controllerByte = reader.Get<std::uint8_t>();
  // Tested as a raw byte before the cast. Bot is the highest value, so a new enumerator after it
  // must also move this bound.
  if (controllerByte > static_cast<std::uint8_t>(ControllerType::Bot)) {
    throw net::WireError("An unknown kind of driver");
  }
  controller = static_cast<ControllerType>(controllerByte);
  controllerPlayerId = reader.Get<net::PlayerId>();
  // Without the tail the race fields keep whatever values the record already had.
  if (!HasRaceTail(type)) return;

  finished = reader.Get<bool>();
  finishTime = reader.GetFinite();
  startingGridNumber = reader.Get<std::int32_t>();
  currentLap = reader.Get<std::int32_t>();
  bestTime = reader.GetFinite();
  lapStartTime = reader.Get<std::int64_t>();
  previousCheckpoint = reader.Get<std::int32_t>();
  previousCheckpointTrackPosition = GetFiniteDouble(reader);
  nextCheckpointTrackPosition = GetFiniteDouble(reader);
  GetTimes(reader, currentLapCheckpointTimes);
  GetTimes(reader, bestLapCheckpointTimes);
}

}  // namespace game
