/*
 * Shows the local human what a race brings in, as score gains in a points mode or as lap and
 * checkpoint times in a time attack. AddResultFloaters makes the one floater that suits the mode
 * and subscribes to the matching event of the match, whose handlers then update that floater for
 * this car's own player.
 */
#include "engine/core/number_text.h"
#include "modes/game_mode_base.h"
#include "modes/hero/hero.h"
#include "online/floaters/floater_renderer.h"
#include "online/floaters/floater_text.h"
#include "online/floaters/score_floater.h"
#include "online/game_info.h"
#include "racing/vehicle/vehicle_controller.h"

namespace game {
namespace {

/// Over the name, and over the health and armour bars that stand on it.
constexpr Vec2 kResultScreenOffset{0, 80};

// Null both without a mode and with one that hides these floaters, so callers need a single check.
Ref<GameModeBase> ModeShowingResults() {
  const Ref<GameModeBase> mode = GameModeBase::Instance;
  return mode && mode->showPlayerScoreFloaters ? mode : nullptr;
}

}  // namespace

void Hero::AddResultFloaters(Vec3 worldOffset) {
  const Ref<GameModeBase> mode = ModeShowingResults();
  if (!mode || !IsLocalHumanPlayer()) return;
  const GameInfo& info = GameInfo::Instance();
  if (mode->scoreType == ScoreType::Points) {
    if (!info.playerScoreFloaterPrefab) return;
    scoreGainFloater = FloaterRenderer::AddFloater<FloaterText>(info.playerScoreFloaterPrefab,
                                                                vehicle->bodySyncTransform,
                                                                worldOffset, kResultScreenOffset);
    // Subscribed once the floater is asked for; a missing prefab has already returned, so no
    // listener is left without something to show.
    ListenWhileAlive(mode->Match().OnScoreUpdated, &Hero::UpdatePlayerScore);
  } else if (mode->gameModeType == GameModeType::TimeAttack) {
    if (!info.playerTimeAttackResultFloaterPrefab) return;
    timeAttackFloater = FloaterRenderer::AddFloater<FloaterText>(
        info.playerTimeAttackResultFloaterPrefab, vehicle->bodySyncTransform, worldOffset,
        kResultScreenOffset);
    ListenWhileAlive(mode->Match().OnCheckpointCompleted, &Hero::UpdatePlayerTimeAttackFloater);
  }
}

void Hero::RemoveResultFloaters() {
  if (scoreGainFloater) FloaterRenderer::RemoveFloater(scoreGainFloater);
  if (timeAttackFloater) FloaterRenderer::RemoveFloater(timeAttackFloater);
}

void Hero::UpdatePlayerScore(MatchPlayerInfo* player) {
  // The event may concern another player, so the entry is compared by address with this car's own
  // in the roster.
  if (!player || player != matchPlayer.get() || !ModeShowingResults() || !scoreGainFloater) return;
  if (const Ref<ScoreFloater> gains = scoreGainFloater->GetComponent<ScoreFloater>()) {
    gains->OnScoreUpdated(*player);
  }
}

void Hero::UpdatePlayerTimeAttackFloater(MatchPlayerInfo* player, bool firstResult,
                                         bool lapCompleted, bool newBest, float time, float diff) {
  const Ref<GameModeBase> mode = GameModeBase::Instance;
  if (!player || player != matchPlayer.get() || !mode || !timeAttackFloater) return;
  const std::string text =
      TimeAttackText(firstResult, lapCompleted, newBest, FormatNumber(time, mode->scoreFormat),
                     FormatNumber(diff, mode->scoreFormat), diff);
  // An empty text means nothing to report, and the floater keeps what it showed before.
  if (!text.empty()) timeAttackFloater->SetString(text);
}

std::string Hero::TimeAttackText(bool firstResult, bool lapCompleted, bool newBest,
                                 const std::string& time, const std::string& diff, float rawDiff) {
  if (lapCompleted) {
    // A lap of 65.2 that is 1.3 slower than the best reads "Lap: 65.2 (+1.3)". The plus is written
    // here, while a new best shows the difference with the sign it came with.
    if (!newBest) return fmt::format("Lap: {} (+{})", time, diff);
    return firstResult ? "Lap: " + time : fmt::format("NEW BEST! {} ({})", time, diff);
  }
  // The first time round there is nothing to compare a checkpoint with.
  if (firstResult) return {};
  // The sign is taken from the raw number, since the formatted text cannot be compared: 0.4 behind
  // becomes "+0.4", and a zero or negative difference is shown as formatted.
  return rawDiff > 0 ? "+" + diff : diff;
}

}  // namespace game
