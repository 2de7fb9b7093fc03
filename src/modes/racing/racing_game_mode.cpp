/*
 * Runs a race on a loaded track and builds the cars in it. OnCreate settles the variant and finds
 * the cameras, OnStart reads the track and registers the player factory, and connecting to a
 * session then puts the local player or a match server's bots on the grid. CreatePlayer turns a
 * record read from the wire into a tuned car. The match roster, the ranking list and the car list
 * describe the same players, so joining and leaving must update all three. Much of the setup is
 * allowed only while the state is WaitingForPlayers.
 */
#include "modes/racing/racing_game_mode.h"

#include "accounts/profile/player_profile.h"
#include "engine/animation/spline.h"
#include "engine/camera/camera_brain.h"
#include "engine/content/schema.h"
#include "engine/render/camera.h"
#include "engine/render/sky.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/graphics/text.h"
#include "framework/assets/scriptable_event.h"
#include "framework/flow/game_controller.h"
#include "framework/util/command_line.h"
#include "modes/attachments/attachment_handler.h"
#include "modes/loading/level_loader.h"
#include "modes/loading/race_info.h"
#include "modes/racing/finish_overlay.h"
#include "net/scene/network_scene.h"
#include "net/session/network.h"
#include "online/floaters/floater_renderer.h"
#include "online/game_info.h"
#include "online/items/vehicle_definition.h"
#include "platform/device_info.h"
#include "platform/services/remote_settings.h"
#include "platform/storage/preferences.h"
#include "platform/storage/settings.h"
#include "racing/bots/vehicle_ai.h"
#include "racing/controls/player_vehicle_controller.h"
#include "racing/entry/race_controller.h"
#include "racing/entry/race_data.h"
#include "racing/hud/car_speed_indicator.h"
#include "racing/vehicle/road_lookup.h"
#include "racing/vehicle/vehicle_controller.h"
#include "tycoon/garage/garage_controller.h"
#include "tycoon_ui/cars/car.h"
#include "tycoon_ui/cars/car_data.h"
#include "tycoon_ui/cars/driver_data.h"
#include "tycoon_ui/characters/character_data.h"
#include "tycoon_ui/leagues/city_data.h"
#include "tycoon_ui/leagues/league_controller.h"
#include "tycoon_ui/ui_controller.h"
#include "tycoon_ui/widgets/ui_fade_transition.h"

namespace game {
namespace {

constexpr std::string_view kHumanName = "YOU!";
constexpr Vec3 kDownforce{0, -80, 0};
/// An average speed of 50 m/s, and two seconds more.
constexpr float kReferenceSecondsPerMeter = 0.02f;
constexpr float kReferenceSlack = 2;
constexpr float kLeagueStatStep = 0.125f;
/// The bosses of the first four leagues race at their own pace, not held to the player, so that a
/// new car loses to them by a clear margin and the league's upgrades beat them clearly. From this
/// league on the rubber band holds them as it holds the bots, where the cars differ more.
constexpr int kFirstHeldBossLeague = 4;
constexpr float kHumanSlipFriction = 0.3f;

bool IsBatchMode() { return platform::DeviceInfo::Get().isBatchMode; }

/// The garage car that tycoon races are driven in: the one chosen for the race, else the first.
Ref<CarData> RaceCarData() {
  if (const Ref<RaceController> races = RaceController::instance; races && races->currentCar) {
    return races->currentCar;
  }
  const Ref<GarageController> garage = GarageController::instance;
  if (!garage || garage->playerCarsData.empty()) return nullptr;
  return garage->playerCarsData.front();
}

// Falls back to the default vehicle both when there is no garage car and when that car names no
// vehicle. The default has to be set, as UpdateLocalMatchPlayer reads the result's id at once.
Ref<VehicleDefinition> RaceCarVehicle() {
  const Ref<CarData> car = RaceCarData();
  return car && car->vehicle ? car->vehicle : GameInfo::Instance().defaultVehicle;
}

/// Hue in degrees.
Color FromHSV(float hue, float saturation, float value) {
  // Chroma is the gap between the strongest and the weakest channel, and m lifts all three to the
  // wanted value. Hue 200 with saturation 0.8 and value 0.6 gives chroma 0.48, sector 3.33, x 0.32
  // and m 0.12, so the fourth row yields 0.12, 0.44, 0.60.
  const float chroma = value * saturation;
  // The whole part of the sector picks the row below, so the hue must not be negative; 360 wraps
  // round to 0.
  const float sector = std::fmod(hue / 60, 6.0f);
  const float x = chroma * (1 - std::abs(std::fmod(sector, 2.0f) - 1));
  const float m = value - chroma;
  const std::array<std::array<float, 3>, 6> rgb{{{chroma, x, 0},
                                                 {x, chroma, 0},
                                                 {0, chroma, x},
                                                 {0, x, chroma},
                                                 {x, 0, chroma},
                                                 {chroma, 0, x}}};
  const auto& [r, g, b] = rgb[static_cast<size_t>(sector)];
  return {r + m, g + m, b + m, 1};
}

std::string_view VariantScoreFormat(GameModeType type) {
  return type == GameModeType::Drifting ? "N0" : "0.00s";
}

}  // namespace

void RacingGameMode::Describe(Schema<RacingGameMode>& schema) {
  schema.Extends<GameModeBase>();
  schema.Field("ingameUI", &RacingGameMode::ingameUI);
  schema.Field("messageText", &RacingGameMode::messageText);
  schema.Field("timerText", &RacingGameMode::timerText);
  schema.Field("lapsText", &RacingGameMode::lapsText);
  schema.Field("timeLeftText", &RacingGameMode::timeLeftText);
  schema.Field("positionText", &RacingGameMode::positionText);
  schema.Field("overtimeText", &RacingGameMode::overtimeText);
  schema.Field("infoMessageText", &RacingGameMode::infoMessageText);
  schema.Field("bigInfoText", &RacingGameMode::bigInfoText);
  schema.Field("playLocalButton", &RacingGameMode::playLocalButton);
  schema.Field("playLocalWithBotsButton", &RacingGameMode::playLocalWithBotsButton);
  schema.Field("tapToStart", &RacingGameMode::tapToStart);
  schema.Field("pickupCounters", &RacingGameMode::pickupCounters);
  schema.Field("raceResultsList", &RacingGameMode::raceResultsList);
  schema.Field("raceCamera", &RacingGameMode::raceCamera);
  schema.Field("racingUI", &RacingGameMode::racingUI);
  schema.Field("botMode", &RacingGameMode::botMode);
  schema.Field("debugPanel", &RacingGameMode::debugPanel);
  schema.Field("actionButton", &RacingGameMode::actionButton);
  schema.Field("cameraChanged", &RacingGameMode::cameraChanged);
  schema.Field("cameraBrain", &RacingGameMode::cameraBrain);
  schema.Field("carSpeedIndicator", &RacingGameMode::carSpeedIndicator);
  schema.Field("finishOverlay", &RacingGameMode::finishOverlay);
  schema.Field("floaterRenderer", &RacingGameMode::floaterRenderer);
  schema.Field("crownAttachmentPrefab", &RacingGameMode::crownAttachmentPrefab);
  schema.Field("introCameraSkybox", &RacingGameMode::introCameraSkybox);
  schema.Field("raceCameraSkybox", &RacingGameMode::raceCameraSkybox);
  schema.Field("defaultSkyboxMaterial", &RacingGameMode::defaultSkyboxMaterial);
  schema.Field("countDownBoosterAmountStep", &RacingGameMode::countDownBoosterAmountStep);
  schema.Field("countdownTimer", &RacingGameMode::countdownTimer);
  schema.Field("racePlayerCount", &RacingGameMode::racePlayerCount);
  // DrawBotName picks from this list straight away, so it needs at least one name.
  schema.Required("botNames", &RacingGameMode::botNames);
  schema.Action("StartLocalRace", &RacingGameMode::StartLocalRace);
  schema.Action("ExitRace", &RacingGameMode::ExitRace);
  schema.Action("QuitRace", &RacingGameMode::QuitRace);
  schema.Action("AskToQuitRace", &RacingGameMode::AskToQuitRace);
  schema.Action("BotModeChanged", &RacingGameMode::BotModeChanged);
  schema.Action("HideRacingUI", &RacingGameMode::HideRacingUI);
}

Color RacingGameMode::GetPlayerColor(net::PlayerId playerId, int maxNumPlayers) {
  // Each row is a hue, a saturation and a value; the last three repeat earlier or similar hues at
  // half the value, so that they look darker.
  static constexpr std::array<std::array<float, 3>, 8> kHues{{{35, 0.8f, 0.6f},
                                                              {0, 0.8f, 0.6f},
                                                              {80, 0.8f, 0.6f},
                                                              {200, 0.8f, 0.6f},
                                                              {320, 0.8f, 0.6f},
                                                              {90, 0.8f, 0.3f},
                                                              {200, 0.8f, 0.3f},
                                                              {320, 0.8f, 0.3f}}};
  // Two to the power 0.75.
  constexpr float kBrightness = 1.6817929f;
  int k = playerId;
  // Ids above the maximum, such as those of bots, are folded into the range from 2 to the maximum
  // plus 1. With a maximum of 4, id 11 becomes 11 % 4 + 2 = 5, which picks the fifth row.
  if (maxNumPlayers < k && maxNumPlayers > 0) k = k % maxNumPlayers + 2;
  // Raising the number to at least 1 keeps an id of 0 on the first row; otherwise the index would
  // turn negative.
  const auto& [hue, saturation, value] = kHues[static_cast<size_t>((std::max(k, 1) - 1) % 8)];
  const Color color = FromHSV(hue, saturation, value);
  // The result is not clamped: a value of 0.6 comes out at about 1.009 in its strongest channel,
  // and alpha is raised above 1 too.
  return {color.r * kBrightness, color.g * kBrightness, color.b * kBrightness, kBrightness};
}

void RacingGameMode::OnCreate() {
  GameModeBase::OnCreate();
  Instance = this;
  const std::optional<RaceInfo>& race = *RaceInfo::currentRace;
  // With no race chosen the track runs as a plain race.
  gameModeType = race ? race->race.gameMode : GameModeType::Racing;
  // Any other variant keeps the score type and format that the mode already holds.
  if (gameModeType == GameModeType::Racing || gameModeType == GameModeType::TimeAttack ||
      gameModeType == GameModeType::Drifting) {
    scoreType = gameModeType == GameModeType::Racing     ? ScoreType::Race
                : gameModeType == GameModeType::Drifting ? ScoreType::Points
                                                         : ScoreType::BestTime;
    scoreFormat = VariantScoreFormat(gameModeType);
  }
  log::Info("TRACK: {}", Scenes::Active().Name());
  log::Info("GAME MODE: {}", EnumName(gameModeType));
  log::Info("SCORE TYPE: {}", EnumName(scoreType));
  if (const Ref<SceneObject> powerups = FindObject("Powerups")) powerups->SetActive(false);
  // The track holds its cameras: the intro's brain, and the rig that the race is seen from.
  if (!raceCamera) raceCamera = FindObject("Cameras", Inactive::Include);
  if (!cameraBrain) cameraBrain = FindComponent<engine::CameraBrain>();
  if (actionButton && actionButton->Parent()) actionButton->Parent()->SetActive(false);
  if (cameraChanged) {
    // The handler holds a bare pointer to this mode, so the subscription is kept for OnDestroy to
    // cancel.
    cameraSubscription =
        cameraChanged->Event.Subscribe([this](int camera) { OnCameraChanged(camera); });
  }
  // Has to follow the camera lookups above, since it searches those cameras for their skies.
  ApplySky();
  if (debugPanel) debugPanel->SetActive(platform::Settings::Get().IsDebug());
  // Set without a notification, so that showing the stored choice is not taken for a new one by
  // the player.
  if (botMode) botMode->SetValueWithoutNotify(platform::Preferences::Get().GetInt("bots", 0));
}

void RacingGameMode::ApplySky() {
  if (!introCameraSkybox && cameraBrain)
    introCameraSkybox = cameraBrain->GetComponent<engine::Sky>();
  // Inactive objects are searched as well, because the race rig may stay switched off until
  // SessionReady.
  if (!raceCameraSkybox && raceCamera) {
    raceCameraSkybox = raceCamera->GetComponentInChildren<engine::Sky>(Inactive::Include);
  }
  const Ref<RaceController> races = RaceController::instance;
  const Ref<RaceData> race = races ? races->currentRace : nullptr;
  // A city's own sky wins over the default. Both cameras get the same material, so the sky does
  // not change when the view passes from the intro to the race.
  const Ref<Material> sky =
      race && race->city && race->city->raceSkybox ? race->city->raceSkybox : defaultSkyboxMaterial;
  if (introCameraSkybox) introCameraSkybox->material = sky;
  if (raceCameraSkybox) raceCameraSkybox->material = sky;
}

void RacingGameMode::OnStart() {
  log::Info("Racing Game Mode Start");
  // Read first, because the lap text, the reference time and the starting grid all draw on it.
  track = TrackLayout::Read();
  totalLapCount = track.lapCount;
  // Whatever the variant; only a plain race counts the laps on from there.
  if (lapsText && track.hasSettings) lapsText->SetText(fmt::format("1/{}", totalLapCount));
  // A time attack and a drift race go round for as long as the session lasts: they say how much
  // of it is left.
  if (timeLeftText) timeLeftText->Object().SetActive(IsTimedRace());
  UpdateTimeLeftText();
  if (UIFadeTransition::Instance) UIFadeTransition::Instance->TransitionIn();
  if (messageText) messageText->Object().SetActive(false);
  if (infoMessageText) infoMessageText->Object().SetActive(false);

  // A player's car depends on the record that comes with the spawn message, so a function builds
  // it rather than one fixed prefab. It must be registered before a player is spawned.
  net::Network::SetPlayerPrefabId(net::Network::Prefabs().RegisterPrefab(
      "Player", [this](Vec3 position, Quat rotation, net::NetworkReader& reader) {
        return CreatePlayer(position, rotation, reader);
      }));
  // A plain race ranks its cars on a timer, and a time attack reacts when a best time changes. A
  // drift race sets up neither here.
  if (gameModeType == GameModeType::Racing) {
    ListenWhileAlive(match.OnCurrentLapUpdated, &RacingGameMode::OnLapChanged);
    ListenWhileAlive(match.OnCheckpointCompleted, [this](MatchPlayerInfo* player, bool, bool, bool,
                                                         float, float) { OnProgress(player); });
    // Without a race controller the ranking is renewed every 0.1 seconds, ten times a second.
    const float rankingInterval =
        RaceController::instance ? RaceController::instance->racePositionUpdateInterval : 0.1f;
    // Also on a match server, whose bots would otherwise be held back by humans who never move.
    CallEvery(0, rankingInterval, [this] { UpdateRanking(); });
  } else if (gameModeType == GameModeType::TimeAttack) {
    ListenWhileAlive(match.OnBestTimeUpdated, [this](MatchPlayerInfo* player) {
      OnProgress(player);
      UpdateBestTimePlace();
    });
  }

  roadSpline = FindRoad();
  trackLength = roadSpline ? roadSpline->Length() : 0;
  // A 1000 m track with 3 laps gives 1000 * 0.02 * 3 + 2 = 62 seconds. If no road is found the
  // length is 0 and just the 2 seconds of slack remain.
  referenceFinishTime =
      trackLength * kReferenceSecondsPerMeter * static_cast<float>(totalLapCount) + kReferenceSlack;
  log::Info("Track length: {}, {} laps -> ref time: {}", ToText(trackLength), totalLapCount,
            ToText(referenceFinishTime));
  UpdateBigInfoText();
  // Comes last, so that whatever the base class starts finds the track, the player factory and the
  // reference time in place.
  GameModeBase::OnStart();
}

void RacingGameMode::OnDestroy() {
  // Bots left registered would still be counted in the next session, where the length of this list
  // numbers new bots and a match server spawns its own only if the list is empty.
  for (const net::PlayerId bot : net::Network::LocalBotPlayers()) net::Network::RemoveLocalBot(bot);
  cameraSubscription.Cancel();
  GameModeBase::OnDestroy();
}

void RacingGameMode::ConnectedToSession(bool /*connected*/,
                                        const std::vector<net::PlayerId>& players) {
  log::Info("Connected to session with {} players", players.size());
  match.SessionLength = static_cast<float>(sessionLength);
  owner = *net::Network::playerId;
  // Counted from the creation of the session and not from the moment of joining, so that a late
  // joiner gets the same end as everyone else.
  sessionEndTime = net::Network::SessionCreateTime() + sessionLength;
  if (!HasPlayerId()) return;
  if (IsBatchMode()) {
    // A match server hosts its bots only in a session of its own.
    if (!net::Network::IsConnectedToSession() || !net::Network::LocalBotPlayers().empty()) return;
    const int bots = CommandLine::GetInt("-numBots", 0);
    for (int i = 0; i < bots; ++i) {
      // Each spawn adds to the list, so its length is the next free index. A maximum of 0 makes
      // SpawnBot compare the index with -1, which means that none of these bots becomes a boss.
      SpawnBot(static_cast<int>(net::Network::LocalBotPlayers().size()), 0);
    }
    return;
  }
  // A connection made once the countdown or the race has begun does not put a new car on the grid.
  if (gameState == GameState::WaitingForPlayers) SpawnLocalPlayer(players);
}

void RacingGameMode::SpawnLocalPlayer(const std::vector<net::PlayerId>& players) {
  // A repeated connection finds the local player already there and leaves it as it is.
  if (!net::Network::Scene() || net::Network::Scene()->LocalPlayer()) return;
  // Must come before the lookup below, which expects to find the local player's record in the
  // roster.
  UpdateLocalMatchPlayer();
  const MatchInfo::Player local = match.FindPlayer(*net::Network::playerId);
  const Ref<SceneObject> place = net::Network::Scene()->GetPlayerSpawnTransform(
      *net::Network::playerId, players, track.reversedGrid);
  if (!place) return log::Error("The track has no starting grid");
  local->startingGridNumber = track.GetGridNumber(*place);
  // The start control appears only once there is a car to start with.
  if (SpawnPlayer(local, place->Position(), place->Rotation())) ShowStartControl();
}

void RacingGameMode::UpdateLocalMatchPlayer() {
  auto record = std::make_shared<MatchPlayerInfo>();
  record->playerId = *net::Network::playerId;
  record->name = PlayerProfile::local().Name;
  record->avatar = PlayerProfile::local().currentAvatarId;
  const Ref<VehicleDefinition> vehicle = RaceCarVehicle();
  record->vehicle = vehicle->id;
  record->vehicleCustomization = vehicle->GetRandomCustomization();
  record->vehicleLevel = 1;
  record->color = GetPlayerColor(record->playerId);
  record->controller = MatchPlayerInfo::ControllerType::Player;
  record->controllerPlayerId = *net::Network::playerId;
  match.SetLocalPlayer(std::move(record));
}

// Bots and remote players get the vehicle that their record names, which may be unknown and come
// back empty. The local human gets the garage car whatever the record says, and the record is
// renamed on the way, so this call changes its argument.
Ref<VehicleDefinition> RacingGameMode::DefinitionOf(MatchPlayerInfo& record) const {
  if (record.IsBot() || !net::Network::IsLocalHumanPlayer(record.playerId)) {
    return GameInfo::Instance().GetVehicleById(record.vehicle);
  }
  record.name = kHumanName;
  return RaceCarVehicle();
}

Ref<SceneObject> RacingGameMode::CreatePlayer(Vec3 position, Quat rotation,
                                              net::NetworkReader& reader) {
  auto record = std::make_shared<MatchPlayerInfo>();
  // The variant is passed to the reader, so the record must have been written for the same
  // variant.
  record->Deserialize(reader, gameModeType);
  match.SetPlayer(record);
  // A player who is already listed has the record replaced in place. That keeps the position in
  // the ranking and avoids a second entry for the same id.
  const auto listed =
      std::ranges::find(sortedPlayersByRacePosition, record->playerId, &MatchPlayerInfo::playerId);
  if (listed == sortedPlayersByRacePosition.end()) {
    sortedPlayersByRacePosition.push_back(record);
  } else {
    *listed = record;
  }

  const Ref<VehicleDefinition> definition = DefinitionOf(*record);
  if (!definition) {
    log::Error("No vehicle {} for {}", record->vehicle, record->name);
    return nullptr;
  }
  const Ref<SceneObject> car = Instantiate(definition->vehiclePrefab, position, rotation);
  car->SetName(record->name);
  VehicleController& vehicle = *car->GetComponent<VehicleController>();
  vehicle.definition = definition;
  vehicle.SetBodyMaterial();
  // Cars made before the start are held by the shared stop modifier on steering and engine. A car
  // made while the race is running is free to drive at once.
  if (gameState == GameState::WaitingForPlayers || gameState == GameState::Countdown) {
    vehicle.enableSteering.AddModifier(stopModifier);
    vehicle.enableEngine.AddModifier(stopModifier);
  }
  AttachmentHandler::AttachCustomization(*car, *definition, record->vehicleCustomization);
  if (record->IsBot()) {
    car->AddComponent<VehicleAI>();
    TuneBot(vehicle);
  } else {
    TuneHuman(*car, vehicle);
  }
  vehicle.downforce = kDownforce;
  // Must follow the tuning, which sets the grip that the weather then scales; in the other order
  // the tuning would overwrite the effect of the weather.
  ApplyConditions(vehicle);
  if (gameModeType == GameModeType::Racing) UpdateLapText();

  // References to destroyed cars are cleared before the new one is added, since the size of this
  // list is later taken as the number of cars on the track.
  std::erase_if(vehicles, [](const Ref<VehicleController>& each) { return !each; });
  vehicles.emplace_back(&vehicle);
  return car;
}

float RacingGameMode::BossRubberbandIntensity() const {
  // Without a league controller the level counts as 0, so the boss runs unheld. Level 3 still
  // gives 0, and level 4 gives the full intensity that the bots have.
  const int leagueLevel =
      LeagueController::Instance ? LeagueController::Instance->GetCurrentLeagueLevel() : 0;
  return leagueLevel >= kFirstHeldBossLeague ? VehicleAI::kRubberbandIntensity : 0;
}

float RacingGameMode::BossStrength() const {
  const Ref<RaceController> races = RaceController::instance;
  const std::optional<Character>& boss = races ? races->currentBoss : std::nullopt;
  // A boss whose data sets no strength of its own races with the one from the base class.
  if (boss && boss->data && boss->data->raceStrength) return *boss->data->raceStrength;
  return GameModeBase::BossStrength();
}

void RacingGameMode::TuneBot(VehicleController& vehicle) const {
  // Each league further on, the bots are stronger.
  const int leagueLevel =
      LeagueController::Instance ? LeagueController::Instance->GetCurrentLeagueLevel() : 0;
  // The remote setting replaces the base of 1, and the league step is added to it. At level 4 with
  // the default base the strength is 1 + 4 * 0.125 = 1.5, which makes the acceleration 112.5, the
  // top speed 75, and the grip and steering 105 each. Bosses are tuned here too, as they are bots.
  const float strength = platform::RemoteSettings::Get().GetFloat("LeagueStatModifier", 1) +
                         kLeagueStatStep * static_cast<float>(leagueLevel);
  vehicle.acceleration = 75 * strength;
  vehicle.maxSpeed = 50 * strength;
  vehicle.wheelFriction = 70 * strength;
  vehicle.steerForce = 70 * strength;
}

void RacingGameMode::TuneHuman(SceneObject& car, VehicleController& vehicle) const {
  const auto driver = car.AddComponent<PlayerVehicleController>();
  driver->EnableAutoDrive(PlayerVehicleController::DriveMode::ASSIST);
  // Without a garage car the vehicle keeps the numbers that its prefab came with, and the driver
  // gets no stats.
  if (const Ref<CarData> data = RaceCarData()) {
    const Car garageCar(data);
    driver->carStats = {.maxSpeed = garageCar.GetCarStat(CarStatType::Speed),
                        .acceleration = garageCar.GetCarStat(CarStatType::Acceleration),
                        .grip = garageCar.GetCarStat(CarStatType::Grip)};
    // Speed, acceleration and grip are held twice, on the driver and on the vehicle, so code that
    // changes one of them has to change the other as well, as ApplyConditions does for grip.
    vehicle.acceleration = driver->carStats->acceleration;
    vehicle.maxSpeed = driver->carStats->maxSpeed;
    vehicle.wheelFriction = driver->carStats->grip;
    vehicle.steerForce = garageCar.GetCarStat(CarStatType::Steering);
    vehicle.maxTurnSpeed = garageCar.GetCarStat(CarStatType::Suspension);
  }
  // Set outside the block above, so it holds for a human's car with or without garage stats.
  vehicle.slipFriction = kHumanSlipFriction;
  vehicle.wheelSideDamping.baseValue = 1;
}

void RacingGameMode::ApplyConditions(VehicleController& vehicle) const {
  const Ref<RaceController> races = RaceController::instance;
  const Ref<RaceData> race = races ? races->currentRace : nullptr;
  if (!race) return;
  // A human's driver makes its grip anew every frame from its stats, so they take the weather too.
  const Ref<PlayerVehicleController> driver = vehicle.GetComponent<PlayerVehicleController>();
  // The factors multiply. A grip of 70 under conditions of 0.8 and 0.5 goes to 56 and then to 28.
  for (const RacingCondition& condition : race->conditions) {
    const float factor = condition.GripFactor();
    if (factor == 1) continue;
    vehicle.wheelFriction = vehicle.wheelFriction.Value() * factor;
    if (driver && driver->carStats) driver->carStats->grip *= factor;
  }
}

std::string RacingGameMode::DrawBotName() {
  std::string name = Random::Shared().Pick(botNames);
  // With more bots than names, repeats are allowed rather than drawing for ever.
  const size_t distinct = std::set(botNames.begin(), botNames.end()).size();
  while (usedBotNames.size() < distinct &&
         std::ranges::find(usedBotNames, name) != usedBotNames.end()) {
    name = Random::Shared().Pick(botNames);
  }
  usedBotNames.push_back(name);
  return name;
}

// Picks an id, a car and a grid place for one bot, writes its record and spawns it. The index i
// should be the number of bots that this peer already hosts, and maxBots is used only to tell
// which of them is the boss.
void RacingGameMode::SpawnBot(int i, int maxBots) {
  const bool isServerBot = IsBatchMode() && i == 0;
  // Each peer numbers its bots in a block of its own. With a maximum of 8, player 2 uses 24 to 31
  // and player 3 uses 32 to 39, so the ids do not clash while i stays below the maximum. The first
  // bot of a match server takes the server's own id instead.
  const auto id =
      isServerBot ? *net::Network::playerId
                  : static_cast<net::PlayerId>(i + maxNumPlayers * (*net::Network::playerId + 1));
  const Ref<RaceController> races = RaceController::instance;
  // The last bot of a boss race is the boss, in its driver's car.
  const std::optional<Character>& boss = races ? races->currentBoss : std::nullopt;
  // With five bots, the one with index 4 is the boss.
  const bool isBoss = boss && boss->data && i == maxBots - 1;
  Ref<VehicleDefinition> definition = races ? races->GetRandomBasicCar() : nullptr;
  if (isBoss && boss->data->driver && boss->data->driver->vehicle) {
    definition = boss->data->driver->vehicle;
  }
  // The order of choice is the boss's own car, then a random basic car, then the default.
  if (!definition) definition = GameInfo::Instance().defaultVehicle;
  const Ref<SceneObject> place =
      net::Network::Scene()->GetPlayerSpawnTransform(id, std::nullopt, track.reversedGrid);
  if (!place) return log::Error("The track has no starting grid");
  log::Info("Vehicle definition");
  log::Info("{}", definition->Name());
  log::Info("{}", definition->id);

  auto record = std::make_shared<MatchPlayerInfo>();
  record->playerId = id;
  record->avatar = GameInfo::Instance().GetRandomBotAvatar();
  record->vehicle = definition->id;
  record->vehicleCustomization = definition->GetRandomCustomization();
  record->vehicleLevel = 1;
  record->color = GetPlayerColor(id);
  record->controller = MatchPlayerInfo::ControllerType::Bot;
  record->startingGridNumber = track.GetGridNumber(*place);
  record->controllerPlayerId = *net::Network::playerId;
  record->name = isBoss ? fmt::format("{} ({})", boss->data->DialogueTitle(),
                                      engine::Translate("General/BOSS"))
                        : DrawBotName();
  record->isBoss = isBoss;
  // A match server has no human of its own, so its first bot stands in as the local player.
  if (isServerBot) match.SetLocalPlayer(record);
  // Adds to the list whose length the callers pass as the index of the next bot.
  net::Network::AddLocalBot(id);
  SpawnPlayer(record, place->Position(), place->Rotation());
  // The roster holds the copy that the car was made from, which the wire gives no boss flag.
  if (const MatchInfo::Player listed = match.FindPlayer(id)) listed->isBoss = isBoss;
}

void RacingGameMode::FillSessionWithBots() {
  // Drifting is a race without opponents, so no bots are added.
  if (gameModeType == GameModeType::Drifting) return;
  std::erase_if(vehicles, [](const Ref<VehicleController>& each) { return !each; });
  // With room for six and one car on the grid this gives five. On a full grid it is 0 or less, and
  // the loop does not run.
  const int count = GameInfo::Instance().maxPlayers - static_cast<int>(vehicles.size());
  log::Info("Adding {} bots", count);
  for (int i = 0; i < count; ++i) {
    // Starting from an empty list, the indices run from 0 to count - 1, and the last one meets
    // SpawnBot's test for the boss.
    SpawnBot(static_cast<int>(net::Network::LocalBotPlayers().size()), count);
  }
}

// Leaves any online session and starts the race on this device with the car already on the grid.
// Bots that came with the session are removed first, so that the new ones fill the places they
// held.
void RacingGameMode::StartLocalRace(bool addBots) {
  if (gameState != GameState::WaitingForPlayers) return;
  net::Network::SetMode(net::NetworkMode::Local);
  net::Network::DisconnectRelay();
  const Ref<net::NetworkScene> scene = net::Network::Scene();
  if (!scene || !scene->LocalPlayer()) return;
  SessionReady();
  // Walks a copy, because PlayerLeft removes records from the roster during the loop.
  for (const MatchInfo::Player& player : std::vector(match.Players())) {
    if (!player->IsBot()) continue;
    const auto found = scene->Players().find(player->playerId);
    const Ref<SceneObject> object = found == scene->Players().end() ? nullptr : found->second;
    // Called while the object still exists; the object is destroyed next, and the scene's slot for
    // the player is emptied last.
    PlayerLeft(player->playerId, object);
    if (object) scene->DestroyNetworkObject(object);
    scene->SetPlayerObject(player->playerId, {});
  }
  if (addBots) FillSessionWithBots();
  switch (gameModeType) {
    case GameModeType::TimeAttack:
      ShowMessage("TIME ATTACK: Fastest lap wins", 3);
      return StartRace();
    case GameModeType::Drifting:
      ShowMessage("DRIFT: Get points for drifting", 3);
      return StartCountdown();
    case GameModeType::Racing:
      return StartCountdown();
    default:
      return;
  }
}

void RacingGameMode::SessionReady() {
  // Keeps a second call from restarting a countdown that is already under way.
  if (gameState != GameState::WaitingForPlayers) return;
  // Online the phone adds no bots of its own: they come from a match server in the session, or
  // from "Race the bots", which leaves the session for a local race.
  log::Info("Starting countdown with {} players", vehicles.size());
  if (cameraBrain) cameraBrain->Object().SetActive(false);
  if (raceCamera) raceCamera->SetActive(true);
  if (floaterRenderer && raceCamera) {
    // Looked up after the rig is switched on, because this search does not ask for inactive
    // objects.
    floaterRenderer->mainCamera = raceCamera->GetComponentInChildren<engine::Camera>();
  }
  UpdateCameraTarget();
  StartCountdown();
  if (playLocalButton) playLocalButton->SetActive(false);
  if (playLocalWithBotsButton) playLocalWithBotsButton->SetActive(false);
  if (tapToStart) tapToStart->SetActive(false);
}

void RacingGameMode::ShowStartControl() {
  if (gameState != GameState::WaitingForPlayers || IsBatchMode()) return;
  // Local network mode marks a tycoon race, which starts with a tap and shows the pickup counters.
  // Any other mode offers the button to race the bots instead.
  const bool isTycoonRace = net::Network::Mode() == net::NetworkMode::Local;
  if (tapToStart && isTycoonRace) StartRoutine(ShowTapToStartOnceClear());
  if (pickupCounters) pickupCounters->SetActive(isTycoonRace);
  if (!playLocalWithBotsButton) return;
  playLocalWithBotsButton->SetActive(!isTycoonRace);
  // A drift race has no bots to race: the button says what it starts.
  if (gameModeType != GameModeType::Drifting) return;
  if (const Ref<engine::Text> label =
          playLocalWithBotsButton->GetComponentInChildren<engine::Text>()) {
    label->SetText(engine::Translate("Race/PlayAlone"));
  }
}

// The lines said at the start of a boss race lie over the grid and take every tap until they are
// answered, so the invitation to tap waits for them.
Routine RacingGameMode::ShowTapToStartOnceClear() {
  co_await Until(
      [] { return !UIController::instance || UIController::instance->OpenPopups().empty(); });
  // The state is checked again after the wait, as the race may have started some other way in the
  // meantime.
  if (tapToStart && gameState == GameState::WaitingForPlayers) tapToStart->SetActive(true);
}

void RacingGameMode::PlayerJoined(net::PlayerId playerId, Ref<SceneObject> /*player*/,
                                  bool /*isNewPlayer*/) {
  log::Info("Player joined: {}", playerId);
  UpdateCameraTarget();
}

// Removes a player from the roster, the ranking and the car list, along with the bots that this
// player was hosting. A caller that wants the player's own object gone has to destroy it, as
// StartLocalRace does.
void RacingGameMode::PlayerLeft(net::PlayerId playerId, Ref<SceneObject> /*player*/) {
  log::Info("Player left: {}", playerId);
  // Once the race is running, a player who leaves stays in the roster and the ranking.
  if (gameState == GameState::Running) return;
  ForgetPlayer(playerId);
  const Ref<net::NetworkScene> scene = net::Network::Scene();
  if (scene) {
    // Works on a copy of the map, since emptying a player's slot below changes the original.
    for (const auto& [id, object] : std::map(scene->Players())) {
      const MatchInfo::Player record = match.FindPlayer(id);
      // A bot is driven by the peer that spawned it, so it has to go when that peer does. This
      // also holds for a match server, whose id is the controller id of all its bots.
      if (!object || !record || !record->IsBot() || record->controllerPlayerId != playerId)
        continue;
      log::Info("Bot player {} controller left, destroying bot", id);
      scene->DestroyNetworkObject(object);
      scene->SetPlayerObject(id, {});
      ForgetPlayer(id);
    }
  }
  std::erase_if(vehicles,
                [&](const Ref<VehicleController>& car) { return !car || car->owner == playerId; });
}

// The ranking list shares ownership of the records, so removing a player from the roster alone
// would leave them in the ranking.
void RacingGameMode::ForgetPlayer(net::PlayerId playerId) {
  match.RemovePlayer(playerId);
  std::erase_if(sortedPlayersByRacePosition,
                [&](const MatchInfo::Player& p) { return p->playerId == playerId; });
}

void RacingGameMode::DropPlayersSpawnedBeforeSession() {
  const Ref<net::NetworkScene> scene = net::Network::Scene();
  if (scene) {
    // The ids are collected before the base class runs, while the scene still lists these players.
    for (const auto& [id, object] : scene->Players()) {
      if (object) ForgetPlayer(id);
    }
  }
  GameModeBase::DropPlayersSpawnedBeforeSession();
  // Runs after the base call, so that cars destroyed there are dropped from the list as well.
  std::erase_if(vehicles, [](const Ref<VehicleController>& car) { return !car; });
}

void RacingGameMode::OnCameraChanged(int /*camera*/) { UpdateCameraTarget(); }

void RacingGameMode::BotModeChanged() {
  if (!botMode) return;
  platform::Preferences& preferences = platform::Preferences::Get();
  // Choosing the stored value again changes nothing, and without this check it would reload the
  // track.
  if (preferences.GetInt("bots", 0) == botMode->Value()) return;
  // Has to be stored before the reload, because OnCreate reads the choice back from the
  // preferences.
  preferences.SetInt("bots", botMode->Value());
  // A track gets its mode from whoever loads it: the game controller for a tycoon race, the track
  // loader for an online one.
  const std::string active(Scenes::Active().Name());
  if (GameController::instance && GameController::instance->currentLevel == active) {
    GameController::instance->LoadRacing(active);
  } else if (const Ref<LevelLoader> loader = FindComponent<LevelLoader>()) {
    loader->ReloadTrack();
  }
}

void RacingGameMode::HideRacingUI() {
  if (racingUI) racingUI->SetActive(false);
}

MatchContext::Entrant RacingGameMode::GetEntrant(net::PlayerId player) const {
  Entrant entrant = GameModeBase::GetEntrant(player);
  entrant.progressKnown = KnowsProgressOf(player);
  return entrant;
}

// In a plain race the progress of every player is taken as known. In the other variants it is
// known only for the players of this peer.
bool RacingGameMode::KnowsProgressOf(net::PlayerId playerId) const {
  return gameModeType == GameModeType::Racing || net::Network::IsLocalPlayer(playerId);
}

std::optional<MatchContext::Race> RacingGameMode::GetRace() const {
  Race race{.isRunning = gameState == GameState::Running,
            .timer = raceTimer,
            .gridStart = track.startSplinePosition};
  // Without a human in the race the position keeps its default.
  if (const MatchPlayerInfo* human = GetLastHumanPlayer())
    race.lastHumanPosition = human->racePosition;
  return race;
}

bool RacingGameMode::IsChallengeRace() {
  return RaceController::instance &&
         RaceController::instance->raceMode == RaceController::RaceMode::Challenge;
}

// Finds where on the track a car should be put back. A car with no record in the roster uses its
// current place on the spline.
double RacingGameMode::GetResetPosition(const VehicleController& vehicle) {
  const MatchInfo::Player record = match.FindPlayer(vehicle.owner);
  if (!record) return vehicle.GetCurrentSplinePosition();
  // Only the ranking keeps the track position current, and it does not run everywhere.
  if (IsBatchMode() || gameModeType != GameModeType::Racing) {
    record->SetTrackPosition(vehicle.GetCurrentSplinePosition());
  }
  // Where the ranking is relied on, this value can be as old as the ranking interval, 0.1 seconds
  // by default.
  return record->trackPosition;
}

}  // namespace game
