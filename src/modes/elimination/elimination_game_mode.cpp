/*
 * Runs an elimination race from the waiting room to the results on one peer, while the same code
 * runs on the others for their own cars. OnUpdate drives it once a frame through Waiting,
 * Countdown, Racing and GameOver. Triggers report in between frames: an arch notes a passage and
 * flags itself for JudgeArches, and the cloud calls EliminatePlayer directly. Both ways of going
 * out meet in EliminatePlayer, which acts only for players local to this peer. Serialize and
 * Deserialize carry the last passages and the knock-outs, so that the peers judge each arch from
 * the same times.
 */
#include "modes/elimination/elimination_game_mode.h"

#include "engine/content/schema.h"
#include "engine/content/terms.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/ui/graphics/text.h"
#include "modes/elimination/elimination_checkpoint.h"
#include "modes/loading/level_loader.h"
#include "net/scene/network_scene.h"
#include "net/session/network.h"
#include "platform/crypto/guid.h"
#include "platform/storage/preferences.h"
#include "racing/controls/move_out.h"
#include "racing/minimap/target_info.h"
#include "racing/vehicle/vehicle_controller.h"

namespace game {
namespace {

// Read as a number: above 0 means bots, and a missing entry counts as 0. ToggleBotMode writes only
// 0 or 1.
constexpr std::string_view kBotsPreference = "bots";
constexpr float kCountdownSeconds = 3;
constexpr float kResultsDelay = 1;
/// A car past a checkpoint's plane that missed its trigger stands this far short of it.
constexpr int kMissedCheckpointPenalty = 10;
constexpr std::string_view kCheckpointsObject = "Checkpoints";
constexpr float kRuleSeconds = 4;
// Shorter than kRuleSeconds, so the hint comes while the rule still has 1.5 of its 4 seconds to
// go.
constexpr float kSteerHintAfter = 2.5f;
constexpr float kSteerHintSeconds = 4;

bool IsDrivenHere(const Ref<SceneObject>& object) {
  const Ref<VehicleController> vehicle =
      object ? object->GetComponent<VehicleController>() : nullptr;
  return vehicle && vehicle->IsLocalPlayer();
}

}  // namespace

void EliminationGameMode::Describe(Schema<EliminationGameMode>& schema) {
  schema.Extends<ArenaGameMode>();
  schema.Field("distanceEliminationPrefab", &EliminationGameMode::distanceEliminationPrefab);
  schema.Field("eliminationMode", &EliminationGameMode::eliminationMode);
  schema.Field("waitingPanel", &EliminationGameMode::waitingPanel);
  schema.Field("botSwitch", &EliminationGameMode::botSwitch);
  schema.Field("ruleText", &EliminationGameMode::ruleText);
  schema.Readout("state", [](EliminationGameMode& mode) { return mode.state; });
  schema.Readout("raceTime", &EliminationGameMode::raceTimer);
  // Counts cars that are there, not players still in the race: one that fell and waits to come
  // back is missing from it.
  schema.Readout("alive", [](EliminationGameMode& mode) {
    return static_cast<int>(mode.PlayersAlive().size());
  });
  schema.Action("ToggleBotMode", &EliminationGameMode::ToggleBotMode);
  schema.Action("AddBot", &EliminationGameMode::AddBot);
}

// Works in whole milliseconds: 65.25 s is 65250, which gives 1 minute, 5 seconds and (250 + 5) /
// 10 = 25 hundredths, so 01:05.25. At 999 ms the rounding would reach 100, which the cap holds at
// 99. A negative time reads as zero.
std::string EliminationGameMode::FormatRaceClock(float seconds) {
  const auto total = static_cast<std::int64_t>(std::floor(std::max(seconds, 0.0f) * 1000));
  const std::int64_t minutes = total / 60'000;
  const std::int64_t wholeSeconds = total / 1000 % 60;
  // Rounded to the nearest hundredth, but never up into the next second.
  const std::int64_t hundredths = std::min<std::int64_t>((total % 1000 + 5) / 10, 99);
  return fmt::format("{:02}:{:02}.{:02}", minutes, wholeSeconds, hundredths);
}

// Arches and the cloud find the mode through Instance, and the chain must stand before passages
// are looked up in it or peers name its arches by index.
void EliminationGameMode::OnCreate() {
  ArenaGameMode::OnCreate();
  Instance = this;
  showPlayerScoreFloaters = false;
  BuildCheckpointChain();
}

// The chain runs from the start line through every child of "Checkpoints" in order, and measures
// each one's distance from the origin along it.
void EliminationGameMode::BuildCheckpointChain() {
  checkpoints.clear();
  const Ref<SceneObject> chain = FindObject(kCheckpointsObject, Inactive::Include);
  if (!chain) return;
  float total = 0;
  Vec3 previous{0};
  for (const Ref<SceneObject>& child : chain->Children()) {
    const Ref<EliminationCheckpoint> checkpoint =
        child->GetComponentInChildren<EliminationCheckpoint>(Inactive::Include);
    if (!checkpoint) continue;
    // Tested before the checkpoint's own distance is added, so the first one found is marked
    // wherever it stands. A start line notes passages but is not judged.
    checkpoint->isStartLine = total < 0.1f;
    if (checkpoint->isStartLine && checkpoint->targetInfo) {
      checkpoint->targetInfo->SetEnabled(false);
    }
    checkpoints.push_back(checkpoint);
    const Vec3 position = checkpoint->Object().Position();
    // Straight lines from one checkpoint to the next, with bends cut short: arches 10 m and then
    // 40 m further on in a line from the origin get 10 and 50.
    total += Length(position - previous);
    checkpoint->distanceFromStart = total;
    previous = position;
  }
}

void EliminationGameMode::StartMode() {
  if (messageText) messageText->SetText("Waiting for players");
  if (timerText) timerText->SetText(FormatRaceClock(0));
  if (infoMessageText) infoMessageText->Object().SetActive(false);
  if (ruleText) ruleText->SetText(Rule());
  // The switch says which way it is set, so that it is not taken for the car's own driving.
  const Ref<SceneObject> caption = botSwitch ? botSwitch->Find("Caption") : nullptr;
  if (const Ref<engine::Text> label =
          caption ? caption->GetComponentInChildren<engine::Text>() : nullptr) {
    const bool bots = platform::Preferences::Get().GetInt(kBotsPreference, 0) > 0;
    label->SetText(engine::Translate(bots ? "Elimination/BotsOn" : "Elimination/BotsOff"));
  }
  // Only a score of a player local to this peer marks the state as changed; a score heard from
  // another peer is not sent on from here.
  ListenWhileAlive(match.OnScoreUpdated, [this](MatchPlayerInfo* player) {
    if (player && net::Network::IsLocalPlayer(player->playerId)) networkBitsDirty = 255;
  });
  if (eliminationMode == EliminationMode::Distance && distanceEliminationPrefab) {
    Instantiate(distanceEliminationPrefab);
  }
}

std::string EliminationGameMode::GetSessionKey() {
  // With bots the match is the player's own.
  if (platform::Preferences::Get().GetInt(kBotsPreference, 0) > 0) {
    // A new key on each call, so no other peer can arrive at the same one.
    return platform::Guid::New().ToText();
  }
  // With the mode's name in the key, players of the same track by checkpoints and by distance are
  // not put together.
  return GameModeBase::GetSessionKey() + std::string(EnumName(eliminationMode));
}

void EliminationGameMode::ConnectedToSession(bool /*connected*/,
                                             const std::vector<net::PlayerId>& players) {
  log::Info("Connected to session with {} players", players.size());
  if (IsStartUpCall(players)) return;
  NoteSessionJoined();
  UpdateLocalMatchPlayer();
  const Ref<net::NetworkScene> scene = net::Network::Scene();
  if (!scene) return;
  // This can be called again as players join, so a car is made only while the local player has
  // none.
  if (!scene->LocalPlayer()) {
    const Ref<SceneObject> place = scene->GetPlayerSpawnPoint(*net::Network::playerId);
    if (!place) return;
    SpawnPlayer(match.LocalPlayer(), place->Position(), place->Rotation());
  }
  // Bots fill in only if the match is still short of players and the preference is exactly 1.
  if (match.PlayerCount() >= minNumPlayers ||
      platform::Preferences::Get().GetInt(kBotsPreference, 0) != 1) {
    return;
  }
  // Starts at 1 because the player takes one of the places: with a maximum of 4, three bots are
  // asked for. The count is read again afterwards, since a bot may have failed to join.
  for (int i = 1; i < maxNumPlayers; ++i) AddBot();
  if (match.PlayerCount() >= minNumPlayers) SessionReady();
}

// After the scores: the last arch that each car driven here went through, and when.
void EliminationGameMode::Serialize(net::NetworkWriter& writer) {
  // Deserialize reads in exactly this order: the base's part, a count with that many passages,
  // then a count with that many knocked-out players. A change here needs the same change there.
  // The whole state is written each time, so repeats must do no harm to the reader.
  ArenaGameMode::Serialize(writer);
  writer.Put<std::uint8_t>(static_cast<std::uint8_t>(latestPassages.size()));
  for (const auto& [player, passage] : latestPassages) {
    writer.Put<std::uint8_t>(player);
    writer.Put<std::uint8_t>(static_cast<std::uint8_t>(passage.checkpoint));
    writer.Put<float>(passage.raceTime);
  }
  // knockedOut also holds players that other peers reported. Those are left out, since a receiver
  // accepts a knock-out only from the peer that drives the player.
  std::vector<net::PlayerId> own;
  for (const net::PlayerId player : knockedOut) {
    if (net::Network::IsLocalPlayer(player)) own.push_back(player);
  }
  writer.Put<std::uint8_t>(static_cast<std::uint8_t>(own.size()));
  for (const net::PlayerId player : own) writer.Put<std::uint8_t>(player);
}

void EliminationGameMode::Deserialize(net::NetworkReader& reader, net::PlayerId sender) {
  ArenaGameMode::Deserialize(reader, sender);
  const int count = reader.Get<std::uint8_t>();
  for (int i = 0; i < count; ++i) {
    const net::PlayerId player = reader.Get<std::uint8_t>();
    const size_t index = reader.Get<std::uint8_t>();
    // All three values are read before any is checked, so that a refused entry still leaves the
    // reader at the start of the next one. The time must be finite because PassedBefore orders the
    // field by it.
    const auto raceTime = reader.Get<float>();
    // A peer speaks only for the cars it drives.
    if (!IsDrivenBy(player, sender) || index >= checkpoints.size() || !checkpoints[index] ||
        !std::isfinite(raceTime)) {
      continue;
    }
    // The same passage comes in with later messages too; NotePassage keeps the first time and
    // flags the arch only then. The judging itself waits for the next JudgeArches.
    checkpoints[index]->NotePassage(player, raceTime);
  }
  // A peer with nobody out may say nothing of them.
  const int out = reader.IsAtEnd() ? 0 : reader.Get<std::uint8_t>();
  for (int i = 0; i < out; ++i) {
    const net::PlayerId player = reader.Get<std::uint8_t>();
    if (IsDrivenBy(player, sender)) knockedOut.insert(player);
  }
}

// If player 7 is a bot whose controller is player 2, word of it counts from 2 and is refused from
// 3. A player with no record yet is refused too, unless it is the sender itself.
bool EliminationGameMode::IsDrivenBy(net::PlayerId playerId, net::PlayerId sender) const {
  if (playerId == sender) return true;
  const MatchInfo::Player record = match.FindPlayer(playerId);
  return record && record->IsBot() && record->controllerPlayerId == sender;
}

void EliminationGameMode::AddBot() {
  SpawnBot(static_cast<int>(net::Network::LocalBotPlayers().size()));
}

void EliminationGameMode::SpawnBotRecord(const MatchInfo::Player& record) {
  const Ref<SceneObject> place = net::Network::Scene()->GetPlayerSpawnPoint(record->playerId);
  if (!place) return;
  SpawnPlayer(record, place->Position(), place->Rotation());
}

// Holds a car made before "GO!" until StartRacing lifts the same modifier. One that comes back
// during the race is left free, and one made after the end is held.
void EliminationGameMode::OnPlayerCreated(const MatchPlayerInfo& /*record*/,
                                          VehicleController& vehicle) {
  if (state == State::Racing) return;
  vehicle.enableSteering.AddModifier(stopModifier);
  vehicle.enableEngine.AddModifier(stopModifier);
}

// Only from the waiting room: a late signal of the relay must not start a running match again.
void EliminationGameMode::SessionReady() {
  if (state != State::Waiting) return;
  sessionReady = true;
  state = State::Countdown;
  raceTimer = kCountdownSeconds;
}

void EliminationGameMode::OnUpdate() {
  GameModeBase::OnUpdate();
  if (!sessionActive) return;
  if (waitingPanel) waitingPanel->SetActive(state == State::Waiting);
  if (botSwitch) botSwitch->SetActive(state == State::Waiting || match.HumanPlayerCount() <= 1);
  // Taken before the arches are judged, so a car put out in this frame can stay in
  // MatchPlayersAlive until the next.
  UpdateMatchPlayersAlive();
  if (state == State::Racing) {
    raceTimer += Time::Delta();
    if (timerText) timerText->SetText(FormatRaceClock(raceTimer));
  } else if (state == State::Countdown) {
    UpdateCountdown();
  }
  // Judged before the scores, so that the check for a last survivor in UpdatePlayerScores already
  // sees a knock-out of this frame.
  JudgeArches();
  UpdatePlayerScores();
  UpdateActionButton();
}

void EliminationGameMode::UpdateCountdown() {
  // A message comes only when the whole second changes. From 3 the first frame falls to about
  // 2.98, the floor goes from 3 to 2 and "3" is shown; "2" and "1" follow, and the step from 0 to
  // -1 shows "GO!" and starts the race. A long frame that skips a second shows only the number it
  // lands on.
  const int before = static_cast<int>(std::floor(raceTimer));
  raceTimer -= Time::Delta();
  const int after = static_cast<int>(std::floor(raceTimer));
  if (before == after) return;
  ShowMessage(after + 1 > 0 ? fmt::format("{}", after + 1) : std::string("GO!"));
  if (after + 1 <= 0) StartRacing();
}

void EliminationGameMode::StartRacing() {
  const Ref<net::NetworkScene> scene = net::Network::Scene();
  if (scene) {
    for (const auto& [id, object] : scene->Players()) {
      const Ref<VehicleController> vehicle =
          object ? object->GetComponent<VehicleController>() : nullptr;
      if (!vehicle) continue;
      vehicle->enableSteering.RemoveModifier(stopModifier);
      vehicle->enableEngine.RemoveModifier(stopModifier);
    }
  }
  state = State::Racing;
  raceTimer = 0;
  // Kept beside raceTimer, which moves on only once a frame: passages are timed from this clock,
  // so two cars in different physics steps of one frame can get different times.
  raceStartedAt = Time::Now();
  // What the race is about, for whoever has not played one yet.
  if (const std::string rule = Rule(); !rule.empty()) ShowInfoMessage(rule, kRuleSeconds);
  StartRoutine(TellHowToSteer());
}

// A tycoon race steers along the road by itself, an arena's car only as its driver does: a player
// who has not yet steered by hand is told so, in place of the rest of the rule, before the first
// bend.
Routine EliminationGameMode::TellHowToSteer() {
  // The race can end during the wait, so the state is looked at again after it.
  co_await Seconds(kSteerHintAfter);
  if (state != State::Racing || MoveOut::Touched()) co_return;
  ShowInfoMessage("Steer with the arrows: here nobody steers for you", kSteerHintSeconds);
}

std::string EliminationGameMode::Rule() const {
  switch (eliminationMode) {
    case EliminationMode::Checkpoints:
      return "The last car through each arch is out!";
    case EliminationMode::Distance:
      return "Keep ahead of the fog behind you!";
    case EliminationMode::Timer:
    case EliminationMode::Count:
      break;
  }
  return {};
}

// A destroyed car can stay in the scene's list until the end of the frame, and is left out here
// from the moment it is doomed. Without a scene the list is empty.
std::vector<Ref<SceneObject>> EliminationGameMode::PlayersAlive() const {
  std::vector<Ref<SceneObject>> alive;
  const Ref<net::NetworkScene> scene = net::Network::Scene();
  if (!scene) return alive;
  for (const auto& [id, object] : scene->Players()) {
    if (object && !object->IsDoomed()) alive.push_back(object);
  }
  return alive;
}

// Goes by the match's records, not by cars. With four players, one knocked out and one waiting to
// come back after a fall, this gives 3 while PlayersAlive has 2.
int EliminationGameMode::PlayersInRace() const {
  return static_cast<int>(std::ranges::count_if(match.Players(), [this](const auto& player) {
    return !knockedOut.contains(player->playerId);
  }));
}

// Null for an unknown player, but the object found can also be null or already doomed, which a
// caller has to check for itself.
Ref<SceneObject> EliminationGameMode::PlayerObject(net::PlayerId playerId) const {
  const Ref<net::NetworkScene> scene = net::Network::Scene();
  if (!scene) return nullptr;
  const auto found = scene->Players().find(playerId);
  return found == scene->Players().end() ? nullptr : found->second;
}

void EliminationGameMode::UpdateMatchPlayersAlive() {
  matchPlayersAlive.clear();
  for (const Ref<SceneObject>& object : PlayersAlive()) {
    const Ref<VehicleController> vehicle = object->GetComponent<VehicleController>();
    if (!vehicle) continue;
    if (MatchInfo::Player record = match.FindPlayer(vehicle->owner)) {
      matchPlayersAlive.push_back(std::move(record));
    }
  }
  // Highest score first. Equal scores keep the scene's order, so that two cars level with each
  // other do not swap places from frame to frame.
  std::ranges::stable_sort(matchPlayersAlive, std::greater{}, &MatchPlayerInfo::score);
}

void EliminationGameMode::UpdatePlayerScores() {
  if (state != State::Racing) return;
  // Scored before the check below, so that SessionOver ranks the players by this frame's
  // distances.
  ScoreLocalPlayers();
  // A car that fell is still in the race while it waits to come back.
  if (PlayersAlive().size() == 1 && PlayersInRace() == 1) SessionOver();
}

void EliminationGameMode::ScoreLocalPlayers() {
  for (const Ref<SceneObject>& object : PlayersAlive()) {
    if (!IsDrivenHere(object)) continue;
    const Ref<VehicleController> vehicle = object->GetComponent<VehicleController>();
    if (const MatchInfo::Player record = match.FindPlayer(vehicle->owner)) {
      ScorePlayer(*vehicle, *record);
    }
  }
}

// The distance driven along the chain: from the last checkpoint entered, or held short of the
// next one once the car is past its plane without having gone through it.
void EliminationGameMode::ScorePlayer(const VehicleController& vehicle, MatchPlayerInfo& record) {
  const Ref<EliminationCheckpoint> previous = GetPreviousCheckpoint(vehicle);
  const Ref<EliminationCheckpoint> next = GetNextCheckpoint(vehicle);
  // A car through the whole chain has no next checkpoint, so its score stays at the last value
  // set.
  if (!previous || !next || !vehicle.body) return;
  const Vec3 position = vehicle.body->Position();
  int score = 0;
  if (next->Object().PointToLocal(position).x > 0) {
    // With the missed arch at 120 m the score stands at 110, however far the car drives on, until
    // it goes through.
    score = static_cast<int>(next->distanceFromStart) - kMissedCheckpointPenalty;
  } else {
    // A car 12 m from a checkpoint at 100 m scores 112; the fraction is dropped.
    score = static_cast<int>(Length(position - previous->Object().Position()) +
                             previous->distanceFromStart);
  }
  match.SetPlayerScore(&record, score);
}

// Gives the checkpoint before the first gap: with 0, 1 and 2 entered and 3 not, it is 2. The start
// line's own entry is not asked for, so a car that has entered nothing is measured from there.
Ref<EliminationCheckpoint> EliminationGameMode::GetPreviousCheckpoint(
    const VehicleController& vehicle) const {
  if (checkpoints.empty()) return nullptr;
  for (size_t i = 0; i + 1 < checkpoints.size(); ++i) {
    if (!checkpoints[i + 1]->HasEntered(vehicle.owner)) return checkpoints[i];
  }
  return checkpoints.front();
}

Ref<EliminationCheckpoint> EliminationGameMode::GetNextCheckpoint(
    const VehicleController& vehicle) const {
  // The first one not entered, in the order of the chain: a car that missed arch 2 but went
  // through 3 still has 2 as its next.
  for (const Ref<EliminationCheckpoint>& checkpoint : checkpoints) {
    if (!checkpoint->HasEntered(vehicle.owner)) return checkpoint;
  }
  return nullptr;
}

float EliminationGameMode::PassageTime() const {
  // Subtracted in double and only then narrowed, so that a clock that has run for long does not
  // cost the passage its fine digits.
  return state == State::Racing ? static_cast<float>(Time::Now() - raceStartedAt) : 0;
}

void EliminationGameMode::OnLocalPassage(EliminationCheckpoint& arch, net::PlayerId playerId) {
  const auto found = std::ranges::find(checkpoints, Ref<EliminationCheckpoint>(&arch));
  // Peers are told an arch by its index in the chain, so one outside it cannot be reported.
  if (found == checkpoints.end()) return;
  // NotePassage must have stored the time first, since at() throws without it. The entry replaces
  // the player's previous arch.
  latestPassages[playerId] = {static_cast<int>(found - checkpoints.begin()),
                              arch.passageTimes.at(playerId)};
  networkBitsDirty = 255;
}

// Once a frame, after the physics steps: two cars of this peer through in one step are both
// through before the arch is judged.
void EliminationGameMode::JudgeArches() {
  if (state != State::Racing || eliminationMode != EliminationMode::Checkpoints) return;
  for (const Ref<EliminationCheckpoint>& arch : checkpoints) {
    // The flag is cleared before judging and set again by the next new passage, so an arch is
    // looked at once more each time another car gets through.
    if (!arch || arch->isStartLine || !std::exchange(arch->awaitingJudgement, false)) continue;
    // Zero means not counted yet. The number is then kept for this arch, so that a later knock-out
    // does not change how many may get through.
    if (arch->playersInRace == 0) arch->playersInRace = PlayersInRace();
    EliminateLastPlayer(*arch);
    if (state != State::Racing) return;
  }
}

void EliminationGameMode::EliminateLastPlayer(EliminationCheckpoint& arch) {
  const int throughBeforeLast = arch.playersInRace - 1;
  // With one player left the bound would be 0, which that player meets at once, and the winner
  // would be put out.
  if (throughBeforeLast < 1) return;
  for (const MatchInfo::Player& record : match.Players()) {
    const net::PlayerId player = record->playerId;
    // Other peers' players are left to them: they hold the same times and come to the same last
    // car.
    if (!net::Network::IsLocalPlayer(player) || knockedOut.contains(player)) continue;
    // A player with no car and none coming back has nothing left to be put out at the arch.
    if (!PlayerObject(player) && !IsRespawning(player)) continue;
    // With four in the race the bound is 3. Once three are through, the fourth has 3 before it and
    // is out without reaching the arch; if all four go through in one frame, the slowest has 3 and
    // the third only 2.
    if (arch.PassedBefore(player) < throughBeforeLast) continue;
    // Only one is last at each arch.
    return KnockOutAt(arch, player);
  }
}

void EliminationGameMode::KnockOutAt(const EliminationCheckpoint& arch, net::PlayerId playerId) {
  if (const MatchInfo::Player record = match.FindPlayer(playerId)) {
    // Behind every car that got through, however far past the arch it had got itself.
    const int behindTheArch = static_cast<int>(arch.distanceFromStart) - 1;
    // With the arch at 200 m a score of 230 drops to 199, while 150 stays. It is lowered before
    // EliminatePlayer, which may end the session and rank the players by score.
    if (record->score > behindTheArch) match.SetPlayerScore(record.get(), behindTheArch);
    log::Info("Eliminating {}", record->name);
  }
  EliminatePlayer(playerId);
}

// Only the peer that drives a player eliminates it; the others see its car go.
void EliminationGameMode::EliminatePlayer(net::PlayerId playerId) {
  // Can be called again for the same player, as the cloud does while a car stays in it. For the
  // human the state is GameOver by then; for a bot the repeat finds no car and changes nothing
  // more.
  if (state != State::Racing || !net::Network::IsLocalPlayer(playerId)) return;
  knockedOut.insert(playerId);
  // Without this a player put out during a fall could still get its car back.
  CancelRespawn(playerId);
  networkBitsDirty = 255;
  if (net::Network::IsLocalHumanPlayer(playerId)) {
    // Set before the car goes, because OnPlayerDestroyed is silent after the end unless it finds
    // this flag.
    ownKnockOut = true;
    // Called while the player's car is still there, so PlayersAlive counts it: with one rival left
    // it gives 2, which leads to "Eliminated!" and lets the rival drive on.
    SessionOver();
  }
  const Ref<SceneObject> object = PlayerObject(playerId);
  const Ref<net::NetworkScene> scene = net::Network::Scene();
  if (!object || !scene) return;
  const Ref<RigidBody> body = object->GetComponentInChildren<RigidBody>();
  if (vehicleExplosion && body) {
    scene->Instantiate(
        *net::Network::playerId, vehicleExplosion,
        {.position = body->Position(), .flags = net::GameObjectFlag::CreateAndForget});
  }
  scene->DestroyNetworkObject(object);
  // With the entry emptied, PlayerObject no longer gives the doomed car for the rest of the frame.
  scene->SetPlayerObject(playerId, {});
}

void EliminationGameMode::SessionOver() {
  if (state == State::GameOver) return;
  state = State::GameOver;
  ShowResults(kResultsDelay);
  // Others are still racing, so their cars are not held and this peer's bots stay in. Only with
  // one car or none left does the match wind up below.
  if (PlayersAlive().size() > 1) {
    ShowMessage("Eliminated!");
    return;
  }
  const std::vector<MatchInfo::Player> standings = match.PlayersByScore();
  if (!standings.empty() && net::Network::IsLocalHumanPlayer(standings.front()->playerId)) {
    ShowMessage("Victory!");
  }
  for (const net::PlayerId bot : net::Network::LocalBotPlayers()) {
    log::Info("Destroy bot: {}", bot);
    net::Network::RemoveLocalBot(bot);
  }
  HoldAllCars();
}

void EliminationGameMode::HoldAllCars() {
  for (const Ref<SceneObject>& object : PlayersAlive()) {
    if (const Ref<VehicleController> vehicle = object->GetComponent<VehicleController>()) {
      vehicle->enableSteering.AddModifier(stopModifier);
      vehicle->enableEngine.AddModifier(stopModifier);
    }
  }
}

void EliminationGameMode::OnPlayerDestroyed(net::PlayerId playerId) {
  // Once the race is over, the flag is taken only for the local human, so the own knock-out is
  // announced once and later departures are not.
  const bool own = net::Network::IsLocalHumanPlayer(playerId);
  // After the end only the player's own knock-out is still told, as its car goes.
  if (state == State::GameOver && !(own && std::exchange(ownKnockOut, false))) return;
  const MatchInfo::Player record = match.FindPlayer(playerId);
  if (!record) return;
  if (own) {
    ShowMessage("You were eliminated!");
  } else {
    ShowMessage(
        fmt::format("{} was eliminated!\n{} players left!", record->name, PlayersAlive().size()));
  }
}

bool EliminationGameMode::IsKnockedOut(net::PlayerId playerId) const {
  // Before the start a player may simply have no car yet, which must not show as being out.
  if (state != State::Racing && state != State::GameOver) return false;
  if (knockedOut.contains(playerId)) return true;
  // Only the peer that drives a car knows whether it comes back after a fall: here that is told
  // apart, and another peer's car that has gone shows as out until it is back.
  const Ref<SceneObject> object = PlayerObject(playerId);
  return (!object || object->IsDoomed()) && !IsRespawning(playerId);
}

void EliminationGameMode::ToggleBotMode() {
  platform::Preferences& preferences = platform::Preferences::Get();
  // The choice takes effect through the reload: the session key and the filling up with bots are
  // settled when a session is joined.
  preferences.SetInt(kBotsPreference, preferences.GetInt(kBotsPreference, 0) <= 0 ? 1 : 0);
  ReloadScene();
}

void EliminationGameMode::LeaveMatch() { ReloadScene(); }

void EliminationGameMode::ReloadScene() {
  if (const Ref<LevelLoader> loader = FindComponent<LevelLoader>()) return loader->ReloadTrack();
  // Copied into a string of its own, since the name is needed after the scene has been unloaded.
  const std::string active(Scenes::Active().Name());
  Scenes::UnloadNow(active);
  Scenes::Load(active);
}

}  // namespace game
