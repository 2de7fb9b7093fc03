/*
 * Runs the shared part of a networked match and leaves the rules to the mode derived from it.
 * OnStart subscribes to the network's events; a connection that comes up sends a session request,
 * and the answer sets the clock and clears out what was spawned earlier. The ready signal, or a
 * timeout in its place, then starts the mode. Cars come from match records through SpawnPlayer, go
 * through DestroyLocalPlayer and return through a delayed routine, with the set of respawning ids
 * deciding whether they still may. The sessionActive flag gates scoring, respawns and the end of
 * the match.
 */
#include "modes/game_mode_base.h"

#include "accounts/profile/player_profile.h"
#include "engine/content/schema.h"
#include "engine/content/terms.h"
#include "engine/core/wall_clock.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/effects/particle_system.h"
#include "engine/render/material.h"
#include "engine/scene/world.h"
#include "engine/ui/graphics/text.h"
#include "framework/flow/initializer.h"
#include "framework/text/script_localization.h"
#include "framework/util/command_line.h"
#include "modes/loading/level_loader.h"
#include "net/bodies/sync_transform.h"
#include "net/scene/network_scene.h"
#include "net/session/network.h"
#include "platform/device_info.h"
#include "platform/storage/preferences.h"
#include "racing/bots/vehicle_ai.h"
#include "racing/cameras/camera_see_through_target.h"
#include "racing/cameras/follow_body.h"
#include "racing/sound/engine_sfx.h"
#include "racing/vehicle/vehicle_controller.h"
#include "tycoon/track_cars/car_mesh_changer.h"
#include "tycoon_ui/popups/popup_options.h"
#include "tycoon_ui/ui_controller.h"

namespace game {
namespace {

constexpr float kPingInterval = 2;
constexpr float kStatsInterval = 1;
constexpr float kRespawnDelay = 2;
constexpr int kMaxPositionTrophies = 50;
/// More bots than this in the roster, and only the humans' cars are heard.
constexpr int kHeardBots = 2;
constexpr float kBossStrength = 1.2f;

bool IsBatchMode() { return platform::DeviceInfo::Get().isBatchMode; }

}  // namespace

void GameModeBase::Describe(Schema<GameModeBase>& schema) {
  schema.Extends<net::NetworkComponent>();
  schema.Field("gameModeType", &GameModeBase::gameModeType);
  schema.Field("scoreType", &GameModeBase::scoreType);
  schema.Field("scoreFormat", &GameModeBase::scoreFormat);
  schema.Field("minNumPlayers", &GameModeBase::minNumPlayers);
  schema.Field("maxNumPlayers", &GameModeBase::maxNumPlayers);
  schema.Field("matchmakeTimeout", &GameModeBase::matchmakeTimeout);
  schema.Required("sessionLength", &GameModeBase::sessionLength);
  schema.Field("joinWindow", &GameModeBase::joinWindow);
  schema.Field("maxOvertimeLength", &GameModeBase::maxOvertimeLength);
  schema.Field("initializerPrefab", &GameModeBase::initializerPrefab);
  schema.Field("pingText", &GameModeBase::pingText);
  schema.Field("networkStatsText", &GameModeBase::networkStatsText);
  schema.Field("vehicleExplosion", &GameModeBase::vehicleExplosion);
  schema.Field("showPlayerScoreFloaters", &GameModeBase::showPlayerScoreFloaters);
}

int GameModeBase::PositionTrophies(int position, int totalPlayers) {
  if (totalPlayers <= 0) return 0;
  // The step is a whole number, so fractions are dropped: with 4 players it is 50 / 4 = 12, and
  // places 1 to 4 earn 50, 38, 26 and 14.
  const int step = kMaxPositionTrophies / totalPlayers;
  return std::clamp(kMaxPositionTrophies - step * (position - 1), 0, kMaxPositionTrophies);
}

bool GameModeBase::HasPlayerId() { return *net::Network::playerId != 0; }

void GameModeBase::OnCreate() {
  if (!Initializer::IsInitialized() && initializerPrefab) Instantiate(initializerPrefab);
  // A mode created later replaces the earlier one here, so code that goes through Instance reaches
  // the newest.
  Instance = this;
  current = Ref<GameModeBase>(this);
  scene = net::Network::Scene();
  if (scene) scene->RegisterComponent(*this);
}

void GameModeBase::OnStart() {
  // A mode placed in its scene is created before the network has found that scene.
  if (!scene) scene = net::Network::Scene();
  // Starting from the current ping spares the average a slow climb from zero.
  smoothPing = net::Network::Ping();
  if (pingText) CallEvery(kPingInterval, kPingInterval, [this] { UpdatePing(); });
  if (platform::Preferences::Get().GetInt("networkStats", 0) > 0 && networkStatsText) {
    networkStatsText->Object().SetActive(true);
    CallEvery(0, kStatsInterval, [this] { ShowNetworkStats(); });
  }
  preferredNetworkChannel = net::DeliveryMethod::ReliableOrdered;
  // The match record keeps its own copy of both settings, so changing the mode's fields after this
  // point does not reach it.
  match.scoreType = scoreType;
  match.scoreFormat = scoreFormat;

  connectedSubscription = net::Network::OnConnectedToSession.Subscribe(
      [this](bool connected, const std::vector<net::PlayerId>& players) {
        ConnectedToSessionInternal(connected, players);
      });
  statusSubscription = net::Network::ConnectionStatusChanged.Subscribe(
      [this](net::NetworkConnectionStatus status) { ConnectionStatusChanged(status); });
  if (scene) {
    readySubscription =
        scene->sessionReady.Subscribe([this](std::int64_t at) { SessionReadyInternal(at); });
    joinedSubscription =
        scene->playerJoined.Subscribe([this](net::PlayerId id, Ref<SceneObject> player,
                                             bool isNew) { PlayerJoined(id, player, isNew); });
    leftSubscription = scene->playerLeft.Subscribe(
        [this](net::PlayerId id, Ref<SceneObject> player) { PlayerLeftInternal(id, player); });
  }
  // The present status goes through the same handler as later changes, so a connection that is
  // already up asks for its session here.
  ConnectionStatusChanged(net::Network::ConnectionStatus());
  // This calls the mode's hook directly, with an empty player list, and so skips the clock, owner
  // and roster work of ConnectedToSessionInternal. A mode must expect the call before a session
  // exists.
  ConnectedToSession(true, {});
}

void GameModeBase::OnUpdate() {
  // Offline there is no session to give up waiting for: only the player's tap starts the race, with
  // its bots.
  const bool isOffline = net::Network::instance && net::Network::Mode() == net::NetworkMode::Local;
  if (matchmakeTimeout <= 0 || sessionReady || isOffline ||
      net::Network::ConnectionStatus() != net::NetworkConnectionStatus::Connected) {
    return;
  }
  matchmakeTimeout -= Time::Delta();
  if (matchmakeTimeout >= 0) return;
  sessionReady = true;
  // The timeout has taken the place of the signal. Without this cancel a late signal would run
  // SessionReady a second time.
  readySubscription.Cancel();
  SessionReady();
}

// A mode that is left behind in a session would keep a match server running for ever.
void GameModeBase::OnDestroy() {
  // The handlers go first, so that whatever leaving the session sets off finds none of them still
  // attached to a mode that is being destroyed.
  connectedSubscription.Cancel();
  statusSubscription.Cancel();
  readySubscription.Cancel();
  joinedSubscription.Cancel();
  leftSubscription.Cancel();
  if (net::Network::instance) net::Network::LeaveGameSession();
}

void GameModeBase::OnApplicationPause(bool pause) {
  if (pause) {
    OnPause();
  } else {
    OnResume();
  }
}

void GameModeBase::OnPause() {
  // Returning before the flag is set also turns the matching OnResume into a no-op.
  if (IsBatchMode()) return;
  paused = true;
  OnBackground();
  // An app in the background can be closed without another call, so progress is saved now.
  if (PlayerProfile::IsLocalLoaded()) PlayerProfile::Save();
}

void GameModeBase::OnResume() {
  // A resume with no pause before it is ignored, which keeps OnForeground paired with
  // OnBackground.
  if (!std::exchange(paused, false)) return;
  OnForeground();
}

std::string GameModeBase::GetSessionKey() {
  // The parts are joined without separators: version 201, an object named Race and a scene named
  // Bay give 201RaceBay. Renaming the object or the scene therefore changes who can be matched
  // together.
  return fmt::format("{}{}{}", networkVersion, Object().Name(), Scenes::Active().Name());
}

void GameModeBase::ConnectionStatusChanged(net::NetworkConnectionStatus status) {
  log::Info("GameModeBase - ConnectionStatusChanged: {}", EnumName(status));
  if (status != net::NetworkConnectionStatus::Connected || !WantsSession()) return;
  net::FindSession request;
  request.filter = GetSessionKey();
  // The mode is sent as its enum number, so Racing goes out as 2. Reordering the enum would change
  // what a request means.
  request.gameMode = fmt::format("{}", static_cast<int>(gameModeType));
  request.level = std::string(Scenes::Active().Name());
  request.minPlayers = minNumPlayers;
  request.maxPlayers = maxNumPlayers;
  // Offline nobody else can join, and only the player's tap starts the race.
  request.joinWindow = net::Network::Mode() == net::NetworkMode::Local ? 0 : joinWindow;
  request.playerId = fmt::format("{}", engine::WallClock::Get().UtcNow().Ticks());
  // A process in batch mode is told on its command line which session to serve; other peers send
  // 0.
  request.sessionId = IsBatchMode() ? CommandLine::GetInt("-sessionId", 0) : 0;
  net::Network::FindGameSession(std::move(request));
}

void GameModeBase::ConnectedToSessionInternal(bool connected,
                                              const std::vector<net::PlayerId>& players) {
  if (connected) {
    if (net::Network::IsConnectedToSession()) {
      // This has to come before the loop below, which puts back the ids of members whose entries
      // were dropped along with a local object.
      DropPlayersSpawnedBeforeSession();
      // What was dropped may have had the id of a member, who stays on the roster.
      for (const net::PlayerId member : players) {
        // An empty object keeps the member on the roster until a car arrives. Members that already
        // have an entry keep what they have.
        if (scene && !scene->Players().contains(member)) scene->SetPlayerObject(member, {});
      }
    }
    // The end is counted from the session's creation, not from this peer's arrival: created at 100
    // with a length of 180, it ends at 280, and someone who joins at 150 has 130 left.
    sessionEndTime = net::Network::SessionCreateTime() + sessionLength;
    match.SessionLength = static_cast<float>(sessionLength);
    owner = *net::Network::playerId;
  }
  ConnectedToSession(connected, players);
}

void GameModeBase::DropPlayersSpawnedBeforeSession() {
  if (!scene) return;
  // The loop walks a copy, so changes made to the roster along the way cannot upset the iteration.
  // Entries without an object are left alone.
  for (const auto& [id, object] : std::map(scene->Players())) {
    if (!object) continue;
    const Ref<VehicleController> car = object->GetComponent<VehicleController>();
    if (car) std::erase(vehicles, car);
    scene->ForgetLocalObject(object);
    net::Network::RemoveLocalBot(id);
    match.RemovePlayer(id);
  }
}

void GameModeBase::SessionReadyInternal(std::int64_t /*timestamp*/) {
  sessionReady = true;
  SessionReady();
}

void GameModeBase::EndSessionAfterDelay(float delay) { StartRoutine(EndSession(delay)); }

Routine GameModeBase::EndSession(float delay) {
  co_await Seconds(delay);
  sessionEndScheduled = true;
  SessionOverInternal();
}

// Ends the match, or turns the first call into overtime if the mode needs it and maxOvertimeLength
// is above 0. Nothing here ends the overtime: the mode has to bring about a second call, through
// EndSessionNow or EndSessionAfterDelay, and that one finds overtime set and finishes.
void GameModeBase::SessionOverInternal() {
  if (!sessionActive) return;
  if (!NeedsOvertime() || maxOvertimeLength <= 0 || overtime) {
    // Cleared before the hook runs, so that scores added from inside SessionOver are refused and a
    // repeated call returns at the top.
    sessionActive = false;
    return SessionOver();
  }
  overtime = true;
  overtimeStartTime = net::Network::SessionTime();
  OvertimeStarted();
}

void GameModeBase::PlayerLeftInternal(net::PlayerId playerId, Ref<SceneObject> player) {
  if (IsBatchMode() && scene && scene->RemotePlayerCount() == 0) {
    log::Info("No players left, exiting server...");
    // This is a request to quit; the mode's PlayerLeft below still runs for the player who left.
    engine::World::Current().RequestQuit();
  }
  PlayerLeft(playerId, player);
}

void GameModeBase::AddScore(net::PlayerId playerId, int score) {
  // Points that arrive after the end are dropped, so the final standings hold.
  if (!sessionActive) return;
  match.AddPlayerScore(playerId, score);
  networkBitsDirty = 255;
}

Ref<SceneObject> GameModeBase::SpawnPlayer(const MatchInfo::Player& player, Vec3 position,
                                           Quat rotation) {
  if (!scene) return nullptr;
  // The serializer captures this copy by value, so it neither depends on the lifetime of the
  // shared record nor picks up later changes to it.
  const MatchPlayerInfo record = *player;
  const Ref<SceneObject> object = scene->Instantiate(
      player->playerId, net::Network::PlayerPrefabId(),
      {.position = position,
       .rotation = rotation,
       .serializeParameters = [record](net::NetworkWriter& writer) { record.Serialize(writer); }});
  if (!object) return nullptr;

  if (player->playerId == *net::Network::playerId) {
    if (const auto seeThrough = object->GetComponentInChildren<CameraSeeThroughTarget>()) {
      seeThrough->OnTargetHidden();
    }
    UpdateCameraTarget();
  }
  if (net::Network::IsLocalBotPlayer(player->playerId)) {
    const Ref<VehicleController> car = object->GetComponent<VehicleController>();
    // The count is taken at the moment of spawning. With 3 bots on the roster a bot spawns silent;
    // one spawned while there were 2 keeps its engine sound when a third is added.
    if (match.BotPlayerCount() > kHeardBots) {
      if (const auto sound = object->GetComponentInChildren<EngineSfx>()) {
        sound->Object().SetActive(false);
      }
    }
    if (car && player->isBoss) {
      const float strength = BossStrength();
      // The base values are scaled. With the default strength of 1.2, a base top speed of 50
      // becomes 60.
      car->acceleration.baseValue *= strength;
      car->maxSpeed.baseValue *= strength;
      car->wheelFriction.baseValue *= strength;
      if (const auto driver = object->GetComponent<VehicleAI>()) {
        driver->rubberbandIntensity = BossRubberbandIntensity();
      }
    }
    if (const auto body = object->GetComponentInChildren<CarMeshChanger>())
      body->InitializeForRace();
  }
  return object;
}

// Blows up a car run by this peer and, if allowed, books its return. The explosion needs the
// body's position, so it comes before the car is destroyed. Without a match record there is no
// respawn, even when allowRespawn is set.
void GameModeBase::DestroyLocalPlayer(net::PlayerId playerId, Vec3 /*hitDir*/,
                                      Ref<SceneObject> spawnPoint, bool allowRespawn) {
  if (!scene) return;
  const auto found = scene->Players().find(playerId);
  // A car that is already gone has an empty entry, so a second call for the same player stops here
  // and causes no second explosion or respawn.
  if (found == scene->Players().end() || !found->second) return;
  const Ref<SceneObject> object = found->second;
  const MatchInfo::Player player = match.GetPlayer(playerId);
  const Ref<RigidBody> body = object->GetComponentInChildren<RigidBody>();

  if (vehicleExplosion && body) {
    // In the colours of the player whose car it was.
    const auto tint = [player](SceneObject& explosion) {
      const Ref<ParticleSystem> particles = explosion.GetComponentInChildren<ParticleSystem>();
      // The particles' own material is tinted, so that the colour does not spread to other
      // explosions sharing the original.
      const Ref<Material> own = player && particles ? particles->OwnMaterial() : nullptr;
      if (own) own->SetColor(Material::kColor, player->color);
    };
    scene->Instantiate(*net::Network::playerId, vehicleExplosion,
                       {.position = body->Position(),
                        .flags = net::GameObjectFlag::CreateAndForget,
                        .onBeforeSerialize = tint});
  }
  if (allowRespawn && player) {
    const Ref<SceneObject> place =
        spawnPoint ? spawnPoint : scene->GetPlayerSpawnTransform(*net::Network::playerId);
    if (place) RespawnLocalPlayer(player, place->Position(), place->Rotation(), kRespawnDelay);
  }
  scene->DestroyNetworkObject(object);
  // The id stays on the roster with no object, which is the state the check at the top relies on.
  scene->SetPlayerObject(playerId, {});
}

void GameModeBase::RespawnLocalPlayer(MatchInfo::Player player, Vec3 position, Quat rotation,
                                      float delay) {
  // The id must be read before the record is moved into the routine below. Its presence in the set
  // is the permission to come back, which CancelRespawn withdraws.
  if (player) respawning.insert(player->playerId);
  StartRoutine(Respawn(std::move(player), position, rotation, delay));
}

Routine GameModeBase::Respawn(MatchInfo::Player player, Vec3 position, Quat rotation, float delay) {
  co_await RealSeconds(delay);
  // Put out of the match meanwhile, it stays gone.
  if (!player || respawning.erase(player->playerId) == 0) co_return;
  // If the match ended during the delay, the id has been cleared but no car is made.
  if (sessionActive) SpawnPlayer(player, position, rotation);
}

void GameModeBase::UpdateCameraTarget() {
  if (!scene) return;
  const Ref<SceneObject> local = scene->LocalPlayer();
  const Ref<VehicleController> car = local ? local->GetComponent<VehicleController>() : nullptr;
  if (!car) return;
  const Ref<SceneObject> cameras = FindObject("Cameras", Inactive::Include);
  const Ref<FollowBody> rig =
      cameras ? cameras->GetComponentInChildren<FollowBody>(Inactive::Include) : nullptr;
  // A rig that already follows a body is left alone. Once that car is destroyed its reference
  // tests empty, and the next spawn can claim the camera.
  if (!rig || rig->targetBody) return;
  rig->targetBody = car->body;
  if (car->bodySyncTransform) {
    rig->targetTransform = car->bodySyncTransform->GetComponent<net::SyncTransform>();
  }
}

void GameModeBase::QuitToMenu(std::string_view /*reason*/) {
  if (PlayerProfile::IsLocalLoaded()) ++PlayerProfile::local().matchesLeft;
  if (const Ref<LevelLoader> loader = FindComponent<LevelLoader>()) loader->GotoMainMenu();
}

void GameModeBase::AskToQuitToMenu() {
  const Ref<UIController>& ui = UIController::instance;
  // With no interface to ask through, or with the match already over, the player leaves without a
  // question.
  if (!ui || !sessionActive) return QuitToMenu("quit");
  // The popup may outlast the mode, so the answer goes through a reference that is tested first
  // and not through a bare this.
  const Ref<GameModeBase> self(this);
  ui->Popup(PopupType::YesNo, {.question = engine::Translate("Arena/LeaveMatchQuestion"),
                               .icon = Sprite::Named("emoji:🏁"),
                               .yesEvent =
                                   [self] {
                                     // A match that ended meanwhile goes on to its rewards.
                                     if (self && self->sessionActive) self->QuitToMenu("quit");
                                   },
                               .cancelEvent = [] {},
                               .okButtonText = engine::Translate("Race/Leave"),
                               .cancelButtonText = ScriptLocalization::General::Stay(),
                               .subtitle = engine::Translate("Arena/LeaveMatchTitle")});
}

void GameModeBase::UpdatePing() {
  const int ping = net::Network::Ping();
  // Each update moves a tenth of the way and drops the fraction: from 100, a ping of 200 gives
  // 110. The text shows the latest ping; the smoothed value just decides whether it is written.
  smoothPing =
      static_cast<int>(Lerp(static_cast<float>(smoothPing), static_cast<float>(ping), 0.1f));
  if (smoothPing >= 1) pingText->SetText(fmt::format("{}ms", ping));
}

void GameModeBase::ShowNetworkStats() {
  if (!scene) return;
  networkStatsText->SetText(scene->DebugNetworkStats() + match.GetDebugPlayerList());
}

float GameModeBase::BossRubberbandIntensity() const { return VehicleAI::kRubberbandIntensity; }

float GameModeBase::BossStrength() const { return kBossStrength; }

MatchContext::Entrant GameModeBase::GetEntrant(net::PlayerId player) const {
  const MatchInfo::Player record = match.FindPlayer(player);
  // A player without a record yields a default entrant, so callers get a value and not an error.
  if (!record) return {};
  return {.name = record->name,
          .vehicleLevel = record->vehicleLevel,
          .startingGridNumber = record->startingGridNumber,
          .currentLap = record->currentLap,
          .racePosition = record->racePosition,
          .splinePosition = record->splinePosition};
}

// Only the racing mode keeps a player's track position; in the other modes it stays at the road's
// first metre, which on an arena's road lies behind the wall at its start. A car is put back where
// it is along the road instead.
double GameModeBase::GetResetPosition(const VehicleController& vehicle) {
  return vehicle.GetCurrentSplinePosition();
}

void GameModeBase::Respawn(net::PlayerId player) {
  // A reset is a full destruction with explosion and delay. Where the mode offers no respawn
  // point, the empty reference makes DestroyLocalPlayer use the scene's spawn place.
  DestroyLocalPlayer(player, kUp, GetRespawnPoint(player), true);
}

}  // namespace game
