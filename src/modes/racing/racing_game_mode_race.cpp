/*
 * Runs a race from lap changes to the results and keeps the peers in step about it. A finish,
 * whether seen by lap count, by the clock of a timed race or in a received status, ends in
 * PlayerFinishedRace, which enters the player once in raceResults and ranks the whole list again.
 * UpdateRanking feeds the cars' positions into the match records, sorts them and moves the place
 * text and the crown. Serialize and Deserialize carry the progress of a peer and its bots and must
 * agree on the order of fields. The rest covers leaving a race and the results table.
 */
#include "accounts/challenge/leaderboard_controller.h"
#include "accounts/events/race_event_manager.h"
#include "accounts/profile/player_profile.h"
#include "engine/content/terms.h"
#include "engine/core/strings.h"
#include "engine/scene/world.h"
#include "engine/ui/graphics/text.h"
#include "framework/text/script_localization.h"
#include "modes/attachments/attachment_handler.h"
#include "modes/loading/level_loader.h"
#include "modes/racing/finish_overlay.h"
#include "modes/racing/racing_game_mode.h"
#include "modes/tag/crown_attachment.h"
#include "net/link/server_link.h"
#include "net/scene/network_scene.h"
#include "net/session/network.h"
#include "online/results/race_results.h"
#include "platform/device_info.h"
#include "racing/controls/player_vehicle_controller.h"
#include "racing/entry/race_controller.h"
#include "racing/vehicle/vehicle_controller.h"
#include "tycoon_ui/popups/popup_options.h"
#include "tycoon_ui/ui_controller.h"
#include "tycoon_ui/widgets/ui_fade_transition.h"

namespace game {
namespace {

// Bonus for a finish exactly at the reference time; BonusTrophies adds or takes two for each
// second of difference.
constexpr int kBaseBonusTrophies = 125;
constexpr int kMostBonusTrophies = 250;
constexpr float kResultsDelay = 1;
constexpr float kSessionEndDelay = 1;
/// Points of a drift race for each second of sliding at drifting speed.
constexpr float kDriftPointsPerSecond = 100;
constexpr float kDriftPointsSeconds = 2;

bool IsBatchMode() { return platform::DeviceInfo::Get().isBatchMode; }

/// Finishers first, by time; the others by how far they have come.
bool RanksAhead(const MatchInfo::Player& a, const MatchInfo::Player& b) {
  // A finisher beats a non-finisher whatever their positions. Equal players compare false both
  // ways, which the sort needs and which leaves them in their earlier order.
  if (a->finished != b->finished) return a->finished;
  if (a->finished) return a->finishTime < b->finishTime;
  return a->racePosition > b->racePosition;
}

}  // namespace

int RacingGameMode::BonusTrophies(float diff) {
  // The floor makes a fraction count for the player: 10.3 s ahead gives 125 + 21 = 146, and 10.3 s
  // behind gives 125 - 20 = 105. The limits are reached at 62.5 s, with 250 ahead and 0 behind.
  const int bonus = kBaseBonusTrophies - static_cast<int>(std::floor(2 * diff));
  return std::clamp(bonus, 0, kMostBonusTrophies);
}

// Reads the time from the record, so PlayerFinishedRace calls SetRaceFinished before it asks for
// the bonus. A negative diff means faster than the reference.
int RacingGameMode::GetBonusTrophyCount(const MatchPlayerInfo& matchPlayer) {
  const float diff = matchPlayer.finishTime - referenceFinishTime;
  const int bonus = BonusTrophies(diff);
  log::Info("Player finish time: {} diff {} -> bonus points: {}", ToText(matchPlayer.finishTime),
            ToText(diff), bonus);
  return bonus;
}

// A bare pointer that does not keep the record alive, and null when the local player has none in
// the match, so callers test it before use.
MatchPlayerInfo* RacingGameMode::LocalRecord() const {
  return match.FindPlayer(*net::Network::playerId).get();
}

void RacingGameMode::DriftEnded(const VehicleController& car, float length) {
  if (gameModeType != GameModeType::Drifting || gameState != GameState::Running) return;
  // Rounded to the nearest point: 1.254 s gives 125, while a slide under 0.005 s gives 0 and is
  // dropped below.
  const int points = static_cast<int>(std::lround(kDriftPointsPerSecond * length));
  const MatchInfo::Player record = match.FindPlayer(car.owner);
  if (points <= 0 || !record || !sessionActive) return;
  AddScore(car.owner, points);
  // Other cars score as well, but the message is for the human at this screen.
  if (!net::Network::IsLocalHumanPlayer(car.owner)) return;
  // The car's floating score shows what this slide gave; the line shows what they add up to.
  ShowInfoMessage(
      engine::ReplaceAll(engine::Translate("Race/DriftPoints"), "{0}", ToText(record->score)),
      kDriftPointsSeconds);
}

void RacingGameMode::OnLapChanged(MatchPlayerInfo* player) {
  if (!player) return;
  if (net::Network::IsLocalHumanPlayer(player->playerId)) {
    UpdateAccurateRacePositions();
    UpdateLapText();
  }
  // The lap number passes the total when the last lap is complete: in a race of 3 laps the finish
  // comes as currentLap turns 4. The record is looked up again because the result keeps a shared
  // reference, not this bare pointer.
  if (totalLapCount < player->currentLap) {
    if (const MatchInfo::Player record = match.FindPlayer(player->playerId)) {
      PlayerFinishedRace(record, raceTimer);
    }
  }
  if (net::Network::IsLocalPlayer(player->playerId)) networkBitsDirty = 1;
}

// Finishes all players together when the clock of a timed race reaches sessionLength. A length of
// 0 or less sets no limit, and a result already in the list stops it, so that later calls do not
// finish the race again.
void RacingGameMode::EndTimedRace() {
  if (!IsTimedRace() || sessionLength <= 0 || raceTimer < static_cast<float>(sessionLength) ||
      !raceResults.empty()) {
    return;
  }
  // In the order of the standings, which the equal finish times then keep.
  std::vector<MatchInfo::Player> standings(match.Players().begin(), match.Players().end());
  std::ranges::stable_sort(standings, std::less{}, [this](const MatchInfo::Player& player) {
    return match.GetPlayerPosition(player->playerId);
  });
  for (const MatchInfo::Player& player : standings) PlayerFinishedRace(player, raceTimer);
}

void RacingGameMode::OnProgress(MatchPlayerInfo* player) {
  if (player && net::Network::IsLocalPlayer(player->playerId)) networkBitsDirty = 1;
}

// Copies where the cars are on the track's spline into their owners' records; a missing car or one
// without a record is passed over.
void RacingGameMode::UpdateAccurateRacePositions() {
  for (const Ref<VehicleController>& car : vehicles) {
    if (!car) continue;
    if (const MatchInfo::Player record = match.FindPlayer(car->owner)) {
      record->SetTrackPosition(car->GetCurrentSplinePosition());
    }
  }
}

// The order matters: positions are refreshed first, subscribers are told next, and the sort comes
// after both, so the place text and the crown go by the new order.
void RacingGameMode::UpdateRanking() {
  UpdateAccurateRacePositions();
  if (match.OnRacePositionUpdated.HasSubscribers()) match.OnRacePositionUpdated.Raise(nullptr);
  // GetLastHumanPlayer walks this same list from the back and relies on the order left here.
  std::ranges::stable_sort(sortedPlayersByRacePosition, RanksAhead);
  // While players are still awaited the list is kept sorted, but neither place nor crown is
  // updated.
  if (gameState == GameState::WaitingForPlayers) return;
  const auto local = std::ranges::find(sortedPlayersByRacePosition, *net::Network::playerId,
                                       &MatchPlayerInfo::playerId);
  if (positionText && local != sortedPlayersByRacePosition.end()) {
    const auto place = static_cast<int>(local - sortedPlayersByRacePosition.begin()) + 1;
    positionText->SetText(MatchInfo::GetPositionString(place));
  }
  UpdateCrownHolder();
}

// Shows the place by the match's standings instead of by road position. A bestTime of 0 or less
// means no time yet, and the text is then left as it was.
void RacingGameMode::UpdateBestTimePlace() {
  const MatchPlayerInfo* local = LocalRecord();
  if (!positionText || !local || local->bestTime <= 0) return;
  positionText->SetText(MatchInfo::GetPositionString(match.GetPlayerPosition(local->playerId)));
}

// Keeps one crown, made at first need and then moved from leader to leader. If the leader's car or
// its body is not there, the new leader is not noted and a later call tries again.
void RacingGameMode::UpdateCrownHolder() {
  // Nobody watches a match server's race.
  if (sortedPlayersByRacePosition.empty() || !crownAttachmentPrefab || IsBatchMode()) return;
  if (!crownAttachment) {
    const Ref<SceneObject> crown = Instantiate(crownAttachmentPrefab);
    crownAttachment = crown->GetComponent<CrownAttachment>();
    if (!crownAttachment) return log::Error("The crown's template has no CrownAttachment");
  }
  const net::PlayerId leader = sortedPlayersByRacePosition.front()->playerId;
  // This runs with the ranking updates, so an unchanged leader ends it before the car is looked
  // up.
  if (crownAttachment->attached && crownAttachment->player == leader) return;
  const Ref<net::NetworkScene> scene = net::Network::Scene();
  // The default iterator just gives both branches one type; it is not compared unless there is a
  // scene.
  const auto found = scene ? scene->Players().find(leader) : decltype(scene->Players().end()){};
  const Ref<SceneObject> car = scene && found != scene->Players().end() ? found->second : nullptr;
  const Ref<VehicleController> vehicle = car ? car->GetComponent<VehicleController>() : nullptr;
  if (!vehicle || !vehicle->bodySyncTransform) return;
  crownAttachment->player = leader;
  SceneObject& crown = crownAttachment->Object();
  const Ref<AttachmentHandler> slots = car->GetComponent<AttachmentHandler>();
  // The car's Hat slot comes first. If there is no handler or the slot does not take the crown, it
  // goes under the car's body transform, unless it is there already.
  if (slots && slots->AttachObjectToSlot(crown, "Hat")) return;
  if (crown.Parent() != vehicle->bodySyncTransform) {
    crown.SetParent(vehicle->bodySyncTransform, Keep::LocalPose);
  }
}

void RacingGameMode::UpdateLapText() {
  const MatchPlayerInfo* local = LocalRecord();
  if (!local || !lapsText) return;
  // Shows a lap within the race: of 3 laps, lap 0 reads 1/3 and lap 4, after the finish, reads
  // 3/3. The inner max keeps the upper bound from falling below the lower one, which std::clamp
  // does not allow.
  lapsText->SetText(fmt::format(
      "{}/{}", std::clamp(local->currentLap, 1, std::max(totalLapCount, 1)), totalLapCount));
}

// PlayerFinishedRace uses this to ignore repeats, and the quit methods use it to see that a
// player's race is done.
bool RacingGameMode::HasRaceResult(net::PlayerId playerId) const {
  return std::ranges::find(raceResults, playerId, &RaceResult::playerId) != raceResults.end();
}

// A human who has left mid-race keeps a record that no longer moves, and so does one whose laps
// never reach this peer, such as every human on a match server hosting a time attack: were that
// the last place, every bot would be held at the slowest rubber band for the rest of the race.
const MatchPlayerInfo* RacingGameMode::GetLastHumanPlayer() const {
  const Ref<net::NetworkScene> scene = net::Network::Scene();
  // The walk starts at the back, so the first human that passes the tests is the last one in the
  // race. Without a scene, presence cannot be checked and is not asked for.
  for (auto player = sortedPlayersByRacePosition.rbegin();
       player != sortedPlayersByRacePosition.rend(); ++player) {
    const net::PlayerId id = (*player)->playerId;
    if ((*player)->IsBot() || (scene && !scene->Players().contains(id)) || !KnowsProgressOf(id))
      continue;
    return player->get();
  }
  return nullptr;
}

// Does nothing for a race outside an event. The trophies reported are those at the moment of
// finishing; a later result that shifts the position does not report again.
void RacingGameMode::RecordEventRace(const RaceResult& result) {
  const std::optional<RaceInfo>& race = *RaceInfo::currentRace;
  if (!race || !race->raceEvent) return;
  RaceEventManager::RaceFinished(PlayerProfile::local(), *race->raceEvent, race->race,
                                 result.totalTrophyCount);
}

// May be called again for the same player, since the status of a finished racer still carries the
// finish. The result and its effects therefore sit behind the HasRaceResult test.
void RacingGameMode::PlayerFinishedRace(const MatchInfo::Player& player, float finishTime) {
  log::Info("FINISHED");
  if (!HasRaceResult(player->playerId)) {
    player->SetRaceFinished(finishTime);
    const bool isLocal = player->playerId == *net::Network::playerId;
    if (isLocal && IsChallengeRace() && LeaderboardController::instance) {
      LeaderboardController::instance->SendRaceEndTimeToServer(finishTime, {}, true);
    }
    // The bonus depends on this player's time and is fixed here; the trophies for position are
    // filled in below, once the place is known.
    raceResults.push_back({.playerId = player->playerId,
                           .matchPlayer = player,
                           .finishTime = finishTime,
                           .bonusTrophyCount = GetBonusTrophyCount(*player)});
    // A finish heard late can have the better time: 60.8 s arriving after 61.2 s goes in front,
    // and the earlier entry drops from 1 to 2. So the positions and totals of the whole list are
    // worked out again.
    std::ranges::stable_sort(raceResults, std::less{}, &RaceResult::finishTime);
    for (size_t i = 0; i < raceResults.size(); ++i) {
      RaceResult& result = raceResults[i];
      result.position = static_cast<int>(i) + 1;
      result.positionTrophyCount = GetPositionTrophyCount(result.position, racePlayerCount);
      result.totalTrophyCount = result.positionTrophyCount + result.bonusTrophyCount;
    }
    // Looked up after the sort, which may have moved the entry just added. The reference holds as
    // long as raceResults is not changed.
    const RaceResult& result =
        *std::ranges::find(raceResults, player->playerId, &RaceResult::playerId);
    if (isLocal) RecordEventRace(result);
    const Ref<net::NetworkScene> scene = net::Network::Scene();
    const auto found =
        scene ? scene->Players().find(player->playerId) : decltype(scene->Players().end()){};
    const Ref<SceneObject> object =
        scene && found != scene->Players().end() ? found->second : nullptr;
    // The result stands even when the car is not in the scene; the car's own reaction, the event
    // and the local finish display need the car.
    if (const Ref<VehicleController> car =
            object ? object->GetComponent<VehicleController>() : nullptr) {
      car->OnFinished();
      if (onRaceResult.HasSubscribers()) onRaceResult.Raise(result);
      if (isLocal) {
        // QuitRace reads this to tell a finished local race from one that was left.
        if (RaceController::instance) RaceController::instance->lastRacePosition = result.position;
        if (finishOverlay) finishOverlay->Show(result.playerId, result.position);
        EndSessionAfterDelay(kSessionEndDelay);
        if (const auto driver = object->GetComponent<PlayerVehicleController>()) {
          driver->EnableAutoDrive(PlayerVehicleController::DriveMode::FULL_AUTO_SLOW);
        }
      }
    }
  }
  // The server's own bot is not the only one whose race it waits for.
  if (IsBatchMode() && std::ranges::all_of(match.Players(), [](const MatchInfo::Player& p) {
        return p->finished;
      })) {
    log::Info("Every player has finished, exiting server...");
    engine::World::Current().RequestQuit();
  }
}

void RacingGameMode::SessionOver() { StartRoutine(ShowResults(kResultsDelay)); }

// Books the match in the profile at once, then waits and swaps the race screen for the table. The
// profile is left alone on a match server and when none is loaded.
Routine RacingGameMode::ShowResults(float delay) {
  const MatchPlayerInfo* local = LocalRecord();
  if (PlayerProfile::IsLocalLoaded() && !IsBatchMode()) {
    PlayerProfile& profile = PlayerProfile::local();
    ++profile.matchesCompleted;
    if (RaceController::instance && local && local->finished) {
      RaceController::instance->lastRaceTime = local->finishTime;
    }
    // A finish is a win only once nobody can still beat its time.
    const auto won = std::ranges::find(raceResults, *net::Network::playerId, &RaceResult::playerId);
    // A race is won by the first result, so a local player who has not finished has no win; the
    // other modes go by the match's standings.
    const bool isWin = gameModeType == GameModeType::Racing
                           ? won != raceResults.end() && won->position == 1
                           : match.GetPlayerPosition(*net::Network::playerId) == 1;
    if (isWin) ++profile.matchesWon;
  }
  // The bare record pointer is not used past this wait. raceResults is read after it, so finishes
  // that arrive meanwhile are in the table.
  co_await RealSeconds(delay);
  if (ingameUI) ingameUI->SetActive(false);
  if (!raceResultsList) co_return;
  raceResultsList->SetActive(true);
  // The table adds those who finish later itself.
  if (const Ref<RaceResults> table = raceResultsList->GetComponent<RaceResults>()) {
    table->ShowRaceResults(raceResults);
  }
}

// A local session is first turned back into client mode and its link closed; the way to the main
// menu then starts after the fade, or at once without one.
void RacingGameMode::ExitRace() {
  log::Info("Leaving the race");
  if (net::Network::Mode() == net::NetworkMode::Local) {
    net::Network::SetMode(net::NetworkMode::Client);
    net::ServerLink::Instance().Disconnect();
  }
  // Captures nothing, because it may run at the end of the fade, when this mode may be gone; the
  // loader is looked up at that time.
  const auto leave = [] {
    if (const Ref<LevelLoader> loader = FindComponent<LevelLoader>()) loader->GotoMainMenu();
  };
  if (UIFadeTransition::Instance) {
    UIFadeTransition::Instance->TransitionOut().OnComplete(leave);
  } else {
    leave();
  }
  // Back in the city, the challenge's standings with the new time.
  if (IsChallengeRace() && UIController::instance) {
    UIController::instance->Popup(PopupType::RaceChallengeView,
                                  {.okButtonText = "OK", .cancelButtonText = "Cancel"});
  }
}

// A race left before the line pays nothing, and a boss race left so is lost: the red button asks.
void RacingGameMode::AskToQuitRace() {
  const Ref<UIController>& ui = UIController::instance;
  // Over the line the race is the player's: leaving then only skips the wait for the results.
  if (!ui || (HasPlayerId() && HasRaceResult(*net::Network::playerId))) return QuitRace();
  const Ref<RaceController>& races = RaceController::instance;
  const bool bossRace =
      net::Network::Mode() == net::NetworkMode::Local && races && races->currentBoss.has_value();
  // The answer may come after the mode is gone, so the handler tests this reference before it
  // quits.
  const Ref<RacingGameMode> self(this);
  ui->Popup(PopupType::YesNo, {.question = engine::Translate(bossRace ? "Race/LeaveBossRaceQuestion"
                                                                      : "Race/LeaveRaceQuestion"),
                               .icon = Sprite::Named("emoji:🏁"),
                               .yesEvent =
                                   [self] {
                                     if (self) self->QuitRace();
                                   },
                               .cancelEvent = [] {},
                               .okButtonText = engine::Translate("Race/Leave"),
                               .cancelButtonText = ScriptLocalization::General::Stay(),
                               .subtitle = engine::Translate("Race/LeaveRaceTitle")});
}

// The network mode is read before ExitRace, which turns Local into Client. A local race left
// without a position is flagged on the race controller; any other race left without a result
// counts in matchesLeft if a profile is loaded.
void RacingGameMode::QuitRace() {
  if (net::Network::Mode() == net::NetworkMode::Local) {
    const Ref<RaceController>& races = RaceController::instance;
    // Positions are given from 1, so a value below that means no finish was recorded.
    if (races && races->lastRacePosition < 1) races->leftBeforeFinish = true;
  } else if (PlayerProfile::IsLocalLoaded() && !HasRaceResult(*net::Network::playerId)) {
    // Once over the line the race is the player's, whether or not the results are waited for.
    ++PlayerProfile::local().matchesLeft;
  }
  ExitRace();
}

void RacingGameMode::OvertimeStarted() {
  ShowMessage("Overtime!", 3);
  if (timerText) timerText->Object().SetActive(false);
  if (overtimeText) overtimeText->Object().SetActive(true);
}

// Goes by the last checkpoint passed. Null comes back for a player without a record, an unknown
// checkpoint number or a checkpoint without a spawn point.
Ref<SceneObject> RacingGameMode::GetRespawnPoint(net::PlayerId playerId) {
  const MatchInfo::Player record = match.FindPlayer(playerId);
  if (!record) return nullptr;
  const TrackLayout::Checkpoint* checkpoint = track.Find(record->previousCheckpoint);
  return checkpoint ? checkpoint->spawnPoint : nullptr;
}

// The layout depends on gameModeType and must match ReadStatus field by field. A missing record
// writes false or zeros, so the reader still finds the fields it expects.
void RacingGameMode::WriteStatus(net::NetworkWriter& writer, const MatchPlayerInfo* record) const {
  switch (gameModeType) {
    case GameModeType::Racing:
      // The flag decides what follows: the time alone after a finish, otherwise the lap and the
      // checkpoint.
      writer.Put<bool>(record && record->finished);
      if (record && record->finished) return writer.Put<float>(record->finishTime);
      writer.Put<std::int32_t>(record ? record->currentLap : 0);
      return writer.Put<std::int32_t>(record ? record->previousCheckpoint : 0);
    case GameModeType::TimeAttack:
      return writer.Put<float>(record ? record->bestTime : 0);
    case GameModeType::Drifting:
      return writer.Put<std::int32_t>(record ? record->score : 0);
    default:
      return;
  }
}

// Writes the bot count, the local player's status, then an id and a status for each bot. The count
// stands before the local status, and Deserialize reads in that order.
void RacingGameMode::Serialize(net::NetworkWriter& writer) {
  const std::vector<net::PlayerId> bots = net::Network::LocalBotPlayers();
  writer.Put<std::uint8_t>(static_cast<std::uint8_t>(bots.size()));
  WriteStatus(writer, match.FindPlayer(*net::Network::playerId).get());
  for (const net::PlayerId bot : bots) {
    writer.Put<net::PlayerId>(bot);
    WriteStatus(writer, match.FindPlayer(bot).get());
  }
}

// A null record means the status is to be ignored. Its fields are read all the same, since the
// next entry starts right behind them.
void RacingGameMode::ReadStatus(net::NetworkReader& reader, const MatchInfo::Player& record) {
  switch (gameModeType) {
    case GameModeType::Racing: {
      if (reader.Get<bool>()) {
        const float time = reader.GetFinite();
        if (record) PlayerFinishedRace(record, time);
        return;
      }
      const auto lap = reader.Get<std::int32_t>();
      const auto checkpoint = reader.Get<std::int32_t>();
      if (!record) return;
      match.SetPlayerCurrentLap(record.get(), lap);
      // An unknown checkpoint number gives 0 for both track positions.
      const TrackLayout::Checkpoint* passed = track.Find(checkpoint);
      match.SetPlayerCheckpoint(record.get(), checkpoint, passed ? passed->trackPosition : 0,
                                passed ? track.NextTrackPosition(checkpoint) : 0);
      return;
    }
    // Just the best time travels; no finish is entered from a status in this mode or in drifting.
    case GameModeType::TimeAttack: {
      const float best = reader.GetFinite();
      return match.SetPlayerBestTime(record.get(), best);
    }
    case GameModeType::Drifting: {
      const auto score = reader.Get<std::int32_t>();
      return match.SetPlayerScore(record.get(), score);
    }
    default:
      return;
  }
}

// A peer speaks only for itself and for the bots that it hosts.
void RacingGameMode::Deserialize(net::NetworkReader& reader, net::PlayerId sender) {
  const MatchInfo::Player own = match.GetPlayer(sender);
  const auto count = reader.Get<std::uint8_t>();
  ReadStatus(reader, own);
  for (int i = 0; i < count; ++i) {
    const MatchInfo::Player bot = match.GetPlayer(reader.Get<net::PlayerId>());
    // A status for any other player is read with a null record: if the second of three bots is
    // refused, the third is still read from the right place.
    const bool isSendersBot = bot && bot->IsBot() && bot->controllerPlayerId == sender;
    ReadStatus(reader, isSendersBot ? bot : nullptr);
  }
}

}  // namespace game
