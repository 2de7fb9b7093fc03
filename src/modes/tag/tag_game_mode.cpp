/*
 * Runs the crown match on a peer: it brings in the local car and a lone player's bots, places and
 * replaces the crown, watches the clock and updates the screen. ConnectedToSession starts the
 * work, OnUpdate carries it on while sessionActive holds, and SessionOver removes the local cars
 * and shows the results. Crowns report back through shared state: tagReturnedEvent ends overtime
 * early, and tutorialState.firstTag picks the text of the info line. New crowns go through
 * SpawnTagObject, which refuses in overtime, and AnyCrownLeft ignores crowns that are handed over
 * or doomed.
 */
#include "modes/tag/tag_game_mode.h"

#include <functional>

#include "engine/content/schema.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/effects/particle_system.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/panel.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/ui_tweens.h"
#include "modes/abilities/ability.h"
#include "modes/hero/hero.h"
#include "modes/loading/level_loader.h"
#include "modes/tag/tag_indicator.h"
#include "modes/tag/vehicle_tag.h"
#include "net/scene/network_scene.h"
#include "net/session/network.h"
#include "platform/storage/preferences.h"
#include "racing/vehicle/vehicle_controller.h"

namespace game {
namespace {

constexpr float kBotJoinSeconds = 10;
// UpdateBots stops when the count is greater than this, so with 1 a bot may still join at counts 0
// and 1, and two is the end.
constexpr int kMaxLoneBots = 1;
constexpr float kCrownSpawnSeconds = 10;
/// A spawn point with a car this near is taken.
constexpr float kSpawnClearance = 6;
/// How long a joining player waits at most for the cars of those already in the match.
constexpr float kStartWaitSeconds = 2;
constexpr int kOvertimeClockFrom = 9;
constexpr float kDeliveryEndDelay = 2;
constexpr float kRespawnDelay = 2;
constexpr float kResultsDelay = 3;
constexpr Color kUltimateCharging{0.6f, 0.6f, 0.6f, 1};
constexpr float kUltimateReadyTint = 0.3f;

Ref<net::NetworkScene> Scene() { return net::Network::Scene(); }

// Null has three causes: there is no scene, the id is unknown, or the member is known but has no
// car yet. Callers treat them alike.
Ref<SceneObject> PlayerObject(net::PlayerId playerId) {
  const Ref<net::NetworkScene> scene = Scene();
  if (!scene) return nullptr;
  const auto found = scene->Players().find(playerId);
  return found == scene->Players().end() ? nullptr : found->second;
}

bool CarriesCrown(const Ref<SceneObject>& object) { return object && VehicleTag::CrownOf(*object); }

/// A crown on a car that is being destroyed goes with it at the end of the frame.
bool IsGoing(const VehicleTag& crown) {
  if (crown.IsHandedOver()) return true;
  // The doomed mark may sit on the car and not on the crown below it, so the walk goes from the
  // crown up through its parents.
  for (Ref<SceneObject> object = &crown.Object(); object; object = object->Parent()) {
    if (object->IsDoomed()) return true;
  }
  return false;
}

}  // namespace

void TagGameMode::Describe(Schema<TagGameMode>& schema) {
  schema.Extends<ArenaGameMode>();
  schema.Field("overtimeText", &TagGameMode::overtimeText);
  schema.Field("crownCountdownCaption", &TagGameMode::crownCountdownCaption);
  schema.Field("crownCountdownLastSecond", &TagGameMode::crownCountdownLastSecond);
  schema.Field("tagIndicator", &TagGameMode::tagIndicator);
  schema.Field("scoreForDrop", &TagGameMode::scoreForDrop);
  schema.Field("scoreForCapture", &TagGameMode::scoreForCapture);
  schema.Field("scorePerSecond", &TagGameMode::scorePerSecond);
  schema.Required("tagObject", &TagGameMode::tagObject);
  schema.Required("tagVehicle", &TagGameMode::tagVehicle);
  schema.Field("botMode", &TagGameMode::botMode);
  schema.Action("BotModeChanged", &TagGameMode::BotModeChanged);
  schema.Readout("sessionActive", [](const TagGameMode& mode) { return mode.sessionActive; });
  schema.Readout("overtime", [](const TagGameMode& mode) { return mode.overtime; });
  schema.Readout("bots", [](const TagGameMode& mode) { return mode.Match().BotPlayerCount(); });
  // Counts carried crowns and those already handed over too, so it can read 2 for a moment while a
  // crown changes hands.
  schema.Readout("crowns", [](const TagGameMode&) {
    return static_cast<int>(FindComponents<VehicleTag>().size());
  });
}

void TagGameMode::OnCreate() {
  ArenaGameMode::OnCreate();
  Instance = this;
  gameModeType = GameModeType::CrownThief;
  scoreType = ScoreType::Points;
  crownSpawnPoints = FindObjectsWithTag("CrownSpawn");
}

void TagGameMode::StartMode() {
  Instance = this;
  if (messageText) messageText->Object().SetActive(false);
  if (infoMessageText) infoMessageText->Object().SetActive(false);
  if (overtimeText) overtimeText->Object().SetActive(false);
  // A delivery in overtime ends the match after two seconds. The sessionEndScheduled test keeps a
  // further delivery from scheduling the end again.
  ListenWhileAlive(tagReturnedEvent, [this] {
    if (overtime && !sessionEndScheduled) EndSessionAfterDelay(kDeliveryEndDelay);
  });
}

void TagGameMode::OnDestroy() {
  // Cleared only while it still points here, so a mode that has since taken Instance over is not
  // wiped out by the old one's end.
  if (Instance == this) Instance = nullptr;
  ArenaGameMode::OnDestroy();
}

// The crown.

Vec3 TagGameMode::GetCrownSpawnPosition() const {
  std::vector<Ref<SceneObject>> points;
  // Empty references are dropped before the pick, so the chosen point can be used without a check.
  // With no point left the scene's own random position serves, and without a scene the origin.
  std::ranges::copy_if(crownSpawnPoints, std::back_inserter(points),
                       [](const Ref<SceneObject>& point) { return bool(point); });
  if (!points.empty()) return Random::Shared().Pick(points)->Position();
  const Ref<net::NetworkScene> scene = Scene();
  return scene ? scene->GetRandomSpawnPosition() : Vec3{};
}

void TagGameMode::SpawnTagObject(Vec3 position, bool respawnWithTimer) {
  const Ref<net::NetworkScene> scene = Scene();
  // No crown is added in overtime, so the one still carried decides when the match closes.
  if (overtime || !scene) return;
  // The countdown is set on the crown before it is serialized, because VehicleTag writes spawnTime
  // into its creation data and the receiving peers count down from that value. Zero makes the
  // crown appear ready at once.
  const float spawnTime = respawnWithTimer ? kCrownSpawnSeconds : 0;
  scene->Instantiate(*net::Network::playerId, tagObject,
                     {.position = position,
                      .flags = net::GameObjectFlag::Transferrable,
                      .onBeforeSerialize = [spawnTime](SceneObject& crown) {
                        if (const Ref<VehicleTag> tag = crown.GetComponent<VehicleTag>()) {
                          tag->spawnTime = spawnTime;
                        }
                      }});
}

bool TagGameMode::AnyCrownLeft() {
  return std::ranges::any_of(FindComponents<VehicleTag>(), [](const Ref<VehicleTag>& crown) {
    return crown && !IsGoing(*crown);
  });
}

// Facing the way the spawn point does, into the arena, and not into its wall.
void TagGameMode::GetSpawnPointNearTag(Vec3& position, Quat& rotation) const {
  const Ref<net::NetworkScene> scene = Scene();
  const Ref<SceneObject> point = scene ? scene->GetRandomSpawnPoint() : nullptr;
  position = point ? point->Position() : Vec3{};
  rotation = point ? point->Rotation() : Quat{};
}

// A random spawn point that no car stands on, or any when every one is taken.
void TagGameMode::GetStartSpawnPoint(Vec3& position, Quat& rotation) const {
  const Ref<net::NetworkScene> scene = Scene();
  std::vector<Ref<SceneObject>> points = FindObjectsWithTag("Respawn");
  if (!scene || points.empty()) return GetSpawnPointNearTag(position, rotation);
  const net::PlayerId self = *net::Network::playerId;
  // An empty point counts as taken. The distance is measured to the car's physics body, and the
  // player's own entry is left out, as are members without a car: a body 5.9 away blocks the
  // point, one exactly 6 away does not.
  const auto taken = [&](const Ref<SceneObject>& point) {
    return !point || std::ranges::any_of(scene->Players(), [&](const auto& player) {
      const Ref<SceneObject>& car = player.second;
      const Ref<VehicleController> vehicle = car ? car->GetComponent<VehicleController>() : nullptr;
      return player.first != self && vehicle && vehicle->body &&
             glm::distance(vehicle->body->Position(), point->Position()) < kSpawnClearance;
    });
  };
  std::vector<Ref<SceneObject>> free;
  std::ranges::copy_if(points, std::back_inserter(free), std::not_fn(taken));
  // When no point is free the pick falls back to the full list, which may still hold an empty
  // reference, hence the checks below.
  const Ref<SceneObject> chosen = Random::Shared().Pick(free.empty() ? points : free);
  position = chosen ? chosen->Position() : Vec3{};
  rotation = chosen ? chosen->Rotation() : Quat{};
}

// Whether a member of the session, other than this player, has no car here yet.
bool TagGameMode::AwaitsMembersCars() const {
  const Ref<net::NetworkScene> scene = Scene();
  return scene && std::ranges::any_of(scene->Players(), [](const auto& player) {
           return player.first != *net::Network::playerId && !player.second;
         });
}

// A player who joins others waits a moment for their cars, so as not to come in on top of one.
void TagGameMode::UpdateStart() {
  // A startWait of 0 means that nobody is waiting to come in, so a car destroyed later is not
  // brought back from here; that is left to the respawn in DestroyLocalPlayer.
  if (startWait <= 0 || PlayerObject(*net::Network::playerId)) return;
  startWait -= Time::Delta();
  // The wait ends at whichever comes first, the last missing car or the end of the two seconds.
  if (startWait > 0 && AwaitsMembersCars()) return;
  // Set to 0 before the spawn, so that next frame's call returns at once, also when the wait was
  // cut short with time left on it.
  startWait = 0;
  Vec3 position;
  Quat rotation;
  GetStartSpawnPoint(position, rotation);
  SpawnPlayer(match.LocalPlayer(), position, rotation);
}

// The session.

void TagGameMode::ConnectedToSession(bool /*connected*/,
                                     const std::vector<net::PlayerId>& players) {
  if (IsStartUpCall(players) || !HasPlayerId()) return;
  log::Info("Connected to session with {} players", players.size());
  match.SessionLength = static_cast<float>(sessionLength);
  owner = *net::Network::playerId;
  NoteSessionJoined();
  // Only a player who is alone in the session brings the opening crown. Later arrivals must not,
  // or the arena would hold one crown for each of them.
  if (players.size() == 1) SpawnTagObject(GetCrownSpawnPosition(), true);
  UpdateLocalMatchPlayer();
  if (!PlayerObject(*net::Network::playerId)) {
    // The direct call lets a player with nobody to wait for come in now and not a frame later,
    // since AwaitsMembersCars is then false.
    startWait = kStartWaitSeconds;
    UpdateStart();
  }
}

// Bots have records among the match's players as well, so they are taken off: four records with
// two bots give two humans.
int TagGameMode::HumanCount() const {
  return static_cast<int>(match.Players().size()) - match.BotPlayerCount();
}

void TagGameMode::UpdateBots() {
  // One peer alone adds bots, the one whose player is first in the session, and only while its
  // human is the sole one. The timer stands still whenever this test fails.
  if (!net::Network::IsFirstPlayer(*net::Network::playerId) || HumanCount() != 1 ||
      match.BotPlayerCount() > kMaxLoneBots) {
    return;
  }
  botJoinTimer -= Time::Delta();
  if (botJoinTimer > 0) return;
  SpawnBot(static_cast<int>(net::Network::LocalBotPlayers().size()));
  // The full wait starts again after each bot, so the second comes ten seconds after the first.
  botJoinTimer = kBotJoinSeconds;
}

void TagGameMode::SpawnBotRecord(const MatchInfo::Player& record) {
  const Ref<net::NetworkScene> scene = Scene();
  if (!scene) return;
  const Ref<SceneObject> point = scene->GetPlayerSpawnTransform(record->playerId);
  if (!point) return log::Error("The arena has no spawn point");
  SpawnPlayer(record, point->Position(), point->Rotation());
}

void TagGameMode::OnUpdate() {
  GameModeBase::OnUpdate();
  // After the match the base still updates, but the clock, the bots and the buttons stand still.
  if (!sessionActive) return;
  UpdateStart();
  UpdateBots();
  UpdateClock();
  UpdateActionButton();
  // After the wall hint, which may have taken the number's place this frame.
  UpdateCountdownCaption();
  UpdateUltimateButton();
}

void TagGameMode::ShowClock(int seconds) {
  if (!timerText) return;
  // Time past the end is held at zero. For example 125 shows as 02:05, and -1 shows as 00:00.
  const int left = std::max(seconds, 0);
  timerText->SetText(fmt::format("{:02}:{:02}", left / 60 % 60, left % 60));
}

// Time running out ends the match, or brings overtime while a crown is carried; overtime ends at
// its own limit if no delivery has ended it first.
void TagGameMode::UpdateClock() {
  const int now = net::Network::SessionTime();
  if (overtime) {
    // Counted from the moment overtime began: with a limit of 60, a start at 300 and a present
    // time of 352, 8 remain.
    const int remaining = maxOvertimeLength + overtimeStartTime - now;
    // Until the last nine the overtime text stands in the clock's place; from then on the two swap
    // and the digits run down.
    const bool counting = remaining <= kOvertimeClockFrom;
    if (timerText) timerText->Object().SetActive(counting);
    if (overtimeText) overtimeText->Object().SetActive(!counting);
    if (counting) ShowClock(remaining);
    // The test is below zero, not at zero, so 00:00 is shown before the match ends.
    if (remaining < 0) EndSessionNow();
    return;
  }
  if (sessionEndTime <= 0 || !net::Network::IsConnectedToSession()) return;
  ShowClock(sessionEndTime - now);
  if (now >= sessionEndTime) EndSessionNow();
}

void TagGameMode::UpdateCountdownCaption() {
  if (!crownCountdownCaption) return;
  // The info line also carries hints and goals, and the caption belongs only under a bare number:
  // "7" passes, while "Reach the goal" and an empty line do not.
  const auto isNumber = [](std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
  };
  const bool counting =
      !tutorialState.firstTag && infoMessageText && infoMessageText->Object().IsActive() &&
      isNumber(infoMessageText->GetText()) &&
      std::ranges::any_of(FindComponents<VehicleTag>(), [](const Ref<VehicleTag>& crown) {
        // The number alone is not enough: some crown must really be lying free with time left on
        // its countdown, or the caption would outlive it for as long as the old number stays on
        // the line.
        return !crown->IsCarried() && !crown->IsHandedOver() && crown->disableTimer > 0;
      });
  // It stands steady while the number over it fades in anew each second, so that the line reads
  // whole at any moment of the countdown.
  crownCountdownCaption->SetActive(counting);
  const Ref<engine::Text> words = crownCountdownCaption->GetComponent<engine::Text>();
  if (!counting || !words) return;
  // The caption's own wording is kept the first time, before SetText can replace it, so that it
  // returns for the next crown after the last-second wording.
  if (crownCountdownSeconds.empty()) crownCountdownSeconds = words->GetText();
  // The crown rounds its seconds up, so "1" covers the whole last second.
  const bool lastSecond = infoMessageText->GetText() == "1" && !crownCountdownLastSecond.empty();
  words->SetText(lastSecond ? crownCountdownLastSecond : crownCountdownSeconds);
}

void TagGameMode::UpdateUltimateButton() {
  const Ref<SceneObject> local = PlayerObject(*net::Network::playerId);
  const Ref<Hero> hero = local ? local->GetComponent<Hero>() : nullptr;
  if (!hero || !hero->HasUltimate() || !ultimateButton) return;
  const Ability& ultimate = *hero->ultimate;
  // The set-up waits for a local hero with an ultimate and then runs once. Later cars of the same
  // player find the button ready.
  if (!std::exchange(ultimateShown, true)) {
    ultimateButton->SetActive(true);
    if (ultimateButtonIcon) ultimateButtonIcon->sprite = ultimate.icon;
    const Ref<engine::Button> button = ultimateButton->GetComponentInChildren<engine::Button>();
    ultimateFace = button ? button->GetComponent<engine::Panel>() : nullptr;
    // The button's own colour must be read before the first dimming, which overwrites it.
    if (ultimateFace) ultimateColor = ultimateFace->color;
    DimUltimateButton();
  }
  // The phase is the part already charged: at 0.25 the ring is three quarters full and the text
  // reads 25%.
  const float phase = ultimate.cooldownPhase;
  if (ultimateButtonImage) ultimateButtonImage->fillAmount = Clamp01(1 - phase);
  if (ultimateProgressText) {
    ultimateProgressText->SetText(fmt::format("{}%", static_cast<int>(phase * 100)));
  }
  // Only the step across the limit counts, so the tint is started once and not anew each frame.
  // The last phase begins at -1, so an ultimate that is ready from the start lights up as well; a
  // fall back to 0 dims the button again.
  if (ultimateFace && phase >= 1 && lastCooldownPhase < 1) {
    tween::Tint(ultimateFace, ultimateColor, kUltimateReadyTint);
  } else if (phase <= 0 && lastCooldownPhase > 0) {
    DimUltimateButton();
  }
  lastCooldownPhase = phase;
}

// The button itself is dimmed while the ultimate charges, and lights up in its own colour once
// it is ready; the ring beside it shows the charge still to come.
void TagGameMode::DimUltimateButton() {
  if (!ultimateFace) return;
  // A tint still running would go on writing its colour over the dimmed one.
  tween::KillAll(ultimateFace);
  // The factor is 0.6 for each colour channel and 1 for alpha, so a red of 0.5 becomes 0.3 and the
  // opacity stays.
  ultimateFace->color = ultimateColor * kUltimateCharging;
}

bool TagGameMode::NeedsOvertime() {
  const Ref<net::NetworkScene> scene = Scene();
  // The scene's players include bots, so a crown on a bot's car brings overtime too.
  return scene && std::ranges::any_of(scene->Players(),
                                      [](const auto& entry) { return CarriesCrown(entry.second); });
}

void TagGameMode::OvertimeStarted() {
  ShowMessage("Overtime!");
  if (timerText) timerText->Object().SetActive(false);
  if (overtimeText) overtimeText->Object().SetActive(true);
}

void TagGameMode::ShowFinalMessage(const std::string& text) {
  // The base has just ended the session, which the message line waits for.
  const bool active = std::exchange(sessionActive, true);
  ShowMessage(text);
  // The earlier value is put back, so a caller sees no change in the session's state.
  sessionActive = active;
}

void TagGameMode::SessionOver() {
  ShowFinalMessage("Match Over!");
  // Besides stopping OnUpdate's work, this keeps crowns that are still counting down from writing
  // to the info line.
  sessionActive = false;
  if (infoMessageText) infoMessageText->Object().SetActive(false);
  if (crownCountdownCaption) crownCountdownCaption->SetActive(false);
  const Vec3 forward = Camera::Main() ? Camera::Main()->Object().Forward() : kForward;
  for (const net::PlayerId bot : net::Network::LocalBotPlayers()) {
    log::Info("Destroy bot: {}", bot);
    // Neither a respawn nor a new crown is asked for here, since nothing may come back behind the
    // results.
    DestroyLocalPlayer(bot, forward, nullptr, false, false);
    net::Network::RemoveLocalBot(bot);
  }
  DestroyLocalPlayer(*net::Network::playerId, forward, nullptr, false, false);
  ShowResults(kResultsDelay);
}

void TagGameMode::LeaveMatch() {
  if (const Ref<LevelLoader> loader = FindComponent<LevelLoader>()) loader->GotoMainMenu();
}

// Cars.

void TagGameMode::DestroyLocalPlayer(net::PlayerId playerId, Vec3 hitDir,
                                     Ref<SceneObject> spawnPoint, bool /*allowRespawn*/) {
  DestroyLocalPlayer(playerId, hitDir, spawnPoint, true, true);
}

void TagGameMode::DestroyLocalPlayer(net::PlayerId playerId, Vec3 /*hitDir*/,
                                     Ref<SceneObject> spawnPoint, bool allowRespawn,
                                     bool spawnTagIfDropped) {
  const Ref<net::NetworkScene> scene = Scene();
  const Ref<SceneObject> object = PlayerObject(playerId);
  // Without a car there is nothing to destroy, so a second call before the respawn leaves no
  // second explosion, respawn or crown.
  if (!scene || !object) return;
  const Ref<RigidBody> body = object->GetComponentInChildren<RigidBody>();
  if (vehicleExplosion && body) {
    const Color color = GetPlayerColor(playerId);
    scene->Instantiate(*net::Network::playerId, vehicleExplosion,
                       {.position = body->Position(),
                        .flags = net::GameObjectFlag::CreateAndForget,
                        .onBeforeSerialize = [color](SceneObject& explosion) {
                          for (const Ref<ParticleSystem>& particles :
                               explosion.GetComponentsInChildren<ParticleSystem>()) {
                            if (const Ref<Material> own = particles->OwnMaterial()) {
                              own->SetColor(Material::kColor, color);
                            }
                          }
                        }});
  }
  if (allowRespawn) {
    Vec3 position;
    Quat rotation;
    // A given spawn point wins; otherwise a random one of the scene is used. Without a match
    // record the car is destroyed all the same, but does not return.
    if (spawnPoint) {
      position = spawnPoint->Position();
      rotation = spawnPoint->Rotation();
    } else {
      GetSpawnPointNearTag(position, rotation);
    }
    if (const MatchInfo::Player record = match.FindPlayer(playerId)) {
      RespawnLocalPlayer(record, position, rotation, kRespawnDelay);
    }
  }
  // This check must come before the loop below: HandOver marks the crowns, and CarriesCrown would
  // then find none, leaving the arena without a crown.
  if (spawnTagIfDropped && CarriesCrown(object)) {
    SpawnTagObject(GetCrownSpawnPosition(), true);
  }
  // Marked crowns can no longer be stolen or delivered in what remains of the frame, while the car
  // is still there.
  for (const Ref<VehicleTag>& crown : object->GetComponentsInChildren<VehicleTag>()) {
    crown->HandOver();
  }
  scene->DestroyNetworkObject(object);
  // The entry is emptied at once, so PlayerObject gives null from here on and nobody finds the
  // doomed car through it.
  scene->SetPlayerObject(playerId, {});
}

// Departures.

void TagGameMode::BeforePlayerLeft(net::PlayerId /*playerId*/, Ref<SceneObject> player) {
  // A single peer must do the replacing, or each one that runs this would add a crown of its own.
  if (net::Network::IsFirstPlayer(*net::Network::playerId)) {
    // A crown on the leaver's car is replaced with no countdown, so play goes on. If it was not
    // there and one human is counted, a new crown comes only when none is left.
    if (CarriesCrown(player)) {
      log::Info("Player left with tag, respawning");
      SpawnTagObject(GetCrownSpawnPosition(), false);
    } else if (HumanCount() == 1) {
      log::Info("All human players left");
      if (!AnyCrownLeft()) {
        SpawnTagObject(GetCrownSpawnPosition(), false);
        log::Info("Respawning tag");
      }
    }
  }
  // Restarting the wait gives the remaining player the full ten seconds before a bot joins.
  if (HumanCount() == 1) botJoinTimer = kBotJoinSeconds;
}

// A crown that went with a bot of the leaver's comes back for those who stay. The leaver's own car
// goes once this returns, and its crown with it.
void TagGameMode::PlayerLeft(net::PlayerId playerId, Ref<SceneObject> player) {
  ArenaGameMode::PlayerLeft(playerId, player);
  if (const Ref<SceneObject> object = player) {
    for (const Ref<VehicleTag>& crown : object->GetComponentsInChildren<VehicleTag>()) {
      // Marked first, so that the AnyCrownLeft test below does not count a crown that is about to
      // vanish with its car.
      crown->HandOver();
    }
  }
  if (sessionActive && net::Network::IsFirstPlayer(*net::Network::playerId) && !AnyCrownLeft()) {
    SpawnTagObject(GetCrownSpawnPosition(), false);
  }
}

void TagGameMode::BotModeChanged() {
  if (!botMode) return;
  platform::Preferences& preferences = platform::Preferences::Get();
  // The same value again does nothing, so the track is reloaded only for a real change. A
  // preference that was never stored counts as 0.
  if (preferences.GetInt("bots", 0) == botMode->Value()) return;
  preferences.SetInt("bots", botMode->Value());
  if (const Ref<LevelLoader> loader = FindComponent<LevelLoader>()) loader->ReloadTrack();
}

}  // namespace game
