#include "modes/arena/arena_game_mode.h"

#include "accounts/profile/player_profile.h"
#include "engine/audio/audio_mixer.h"
#include "engine/content/schema.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/panel.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/ui_tweens.h"
#include "framework/assets/scriptable_event.h"
#include "modes/abilities/ability.h"
#include "modes/attachments/attachment_handler.h"
#include "modes/hero/hero.h"
#include "modes/loading/level_loader.h"
#include "modes/racing/racing_game_mode.h"
#include "net/scene/network_scene.h"
#include "net/session/network.h"
#include "online/floaters/floater_renderer.h"
#include "online/game_info.h"
#include "online/items/vehicle_definition.h"
#include "online/items/vehicle_status.h"
#include "online/results/match_result_screen.h"
#include "platform/device_info.h"
#include "racing/bots/vehicle_ai.h"
#include "racing/controls/player_vehicle_controller.h"
#include "racing/entry/race_controller.h"
#include "racing/surfaces/surface_info.h"
#include "racing/vehicle/road_lookup.h"
#include "racing/vehicle/vehicle_controller.h"
#include "tycoon/garage/garage_controller.h"
#include "tycoon_ui/cars/car.h"
#include "tycoon_ui/widgets/ui_fade_transition.h"

namespace game {
namespace {

constexpr std::string_view kVehicleVolume = "vehicleVolume";
constexpr float kSilence = -80;
constexpr float kEngineFadeSeconds = 3;
constexpr float kLineFade = 0.3f;
constexpr float kLinePunch = 0.5f;
constexpr float kLinePunchScale = 0.1f;
constexpr float kLinePunchDegrees = 5;
constexpr float kMessageHold = 1;
constexpr std::string_view kIconName = "Icon";
/// The power-up button while no power-up is held: a box on the road fills it.
constexpr Color kActionEmpty{0.55f, 0.55f, 0.55f, 1};
constexpr float kActionReadyTint = 0.2f;
constexpr float kActionPunch = 0.25f;
constexpr float kActionPunchSeconds = 0.35f;
/// A car this slow under full throttle for so long is up against something.
constexpr float kPushedSpeed = 1.5f;
constexpr float kPushedSeconds = 1.5f;
constexpr float kWallHintSeconds = 3;
constexpr std::string_view kWallHint = "Steer left or right to get away";
constexpr std::string_view kRoadHint = "Steer with the arrows to keep to the road";
/// A car held off its arena's road for so long is told how to get back, and at most so often.
constexpr float kOffRoadSeconds = 2;
constexpr float kRoadHintPause = 12;

/// The garage car that the player's human driver takes its stats from.
std::optional<PlayerVehicleController::CarStats> TycoonCarStats() {
  Ref<CarData> data = RaceController::instance ? RaceController::instance->currentCar : nullptr;
  if (!data && GarageController::instance && !GarageController::instance->playerCarsData.empty()) {
    data = GarageController::instance->playerCarsData.front();
  }
  if (!data) return std::nullopt;
  const Car car(data);
  return PlayerVehicleController::CarStats{
      .maxSpeed = car.GetCarStat(CarStatType::Speed),
      .acceleration = car.GetCarStat(CarStatType::Acceleration),
      .grip = car.GetCarStat(CarStatType::Grip)};
}

}  // namespace

void ArenaGameMode::Describe(Schema<ArenaGameMode>& schema) {
  schema.Extends<GameModeBase>();
  schema.Field("ingameUI", &ArenaGameMode::ingameUI);
  schema.Field("matchResultScreenPrefab", &ArenaGameMode::matchResultScreenPrefab);
  schema.Field("messageText", &ArenaGameMode::messageText);
  schema.Field("infoMessageText", &ArenaGameMode::infoMessageText);
  schema.Field("timerText", &ArenaGameMode::timerText);
  schema.Field("actionButton", &ArenaGameMode::actionButton);
  schema.Field("powerupIconPrefab", &ArenaGameMode::powerupIconPrefab);
  schema.Field("ultimateButton", &ArenaGameMode::ultimateButton);
  schema.Field("ultimateButtonImage", &ArenaGameMode::ultimateButtonImage);
  schema.Field("ultimateButtonIcon", &ArenaGameMode::ultimateButtonIcon);
  schema.Field("ultimateProgressText", &ArenaGameMode::ultimateProgressText);
  schema.Field("cameraChanged", &ArenaGameMode::cameraChanged);
  schema.Field("mixer", &ArenaGameMode::mixer);
  schema.Field("maxNumBots", &ArenaGameMode::maxNumBots);
  schema.Field("resultsOfferMenu", &ArenaGameMode::resultsOfferMenu);
  schema.Required("botNames", &ArenaGameMode::botNames);
  schema.Action("QuitToMenu", &ArenaGameMode::Quit);
  schema.Action("AskToQuitToMenu", &ArenaGameMode::AskToQuitToMenu);
}

void ArenaGameMode::OnCreate() {
  GameModeBase::OnCreate();
  if (cameraChanged) {
    cameraSubscription =
        cameraChanged->Event.Subscribe([this](int camera) { OnCameraChanged(camera); });
  }
}

void ArenaGameMode::OnStart() {
  FadeInEngines();
  // The names over the cars follow the arena's camera.
  const Ref<FloaterRenderer> floaters = Object().GetComponentInChildren<FloaterRenderer>();
  if (floaters && !floaters->mainCamera) floaters->mainCamera = Camera::Main();
  if (UIFadeTransition::Instance) UIFadeTransition::Instance->TransitionIn();
  // Arena cars have no auto steer, so they are steered by the two buttons.
  previousScheme = *ControlSwitch::controlSceheme;
  *ControlSwitch::controlSceheme = ControlSwitch::ControlSceheme::LeftRight;
  net::Network::SetPlayerPrefabId(net::Network::Prefabs().RegisterPrefab(
      "Player", [this](Vec3 position, Quat rotation, net::NetworkReader& reader) {
        return CreatePlayer(position, rotation, reader);
      }));
  hasRoad = bool(FindRoad());
  StartMode();
  GameModeBase::OnStart();
}

// The bots would otherwise stay among the network's for the next match.
void ArenaGameMode::OnDestroy() {
  for (const net::PlayerId bot : net::Network::LocalBotPlayers()) net::Network::RemoveLocalBot(bot);
  *ControlSwitch::controlSceheme = previousScheme;
  cameraSubscription.Cancel();
  GameModeBase::OnDestroy();
}

void ArenaGameMode::FadeInEngines() {
  if (!mixer) return;
  const float volume = mixer->Decibels(kVehicleVolume);
  mixer->SetDecibels(kVehicleVolume, kSilence);
  mixer->Fade(std::string(kVehicleVolume), volume, kEngineFadeSeconds);
}

bool ArenaGameMode::IsStartUpCall(const std::vector<net::PlayerId>& players) {
  return players.empty() && net::Network::Mode() == net::NetworkMode::Client;
}

Color ArenaGameMode::GetPlayerColor(net::PlayerId playerId) const {
  return RacingGameMode::GetPlayerColor(playerId, maxNumPlayers);
}

void ArenaGameMode::UpdateLocalMatchPlayer() {
  auto record = std::make_shared<MatchPlayerInfo>();
  const PlayerProfile& profile = PlayerProfile::local();
  record->playerId = *net::Network::playerId;
  record->name = profile.Name;
  record->avatar = profile.currentAvatarId;
  if (const Ref<VehicleStatus> vehicle = profile.SelectedVehicle()) {
    record->vehicle = vehicle->Id;
    record->vehicleCustomization = vehicle->SelectedCustomizationId;
  } else if (const Ref<VehicleDefinition> fallback = GameInfo::Instance().defaultVehicle) {
    record->vehicle = fallback->id;
  }
  record->color = GetPlayerColor(record->playerId);
  record->controller = MatchPlayerInfo::ControllerType::Player;
  record->controllerPlayerId = *net::Network::playerId;
  match.SetLocalPlayer(std::move(record));
}

int ArenaGameMode::GetBotVehicle(net::PlayerId botPlayerId) const {
  const int count = static_cast<int>(GameInfo::Instance().vehicles.size());
  if (count == 0) return 0;
  return (net::Network::SessionCreateTime() + botPlayerId) % count;
}

net::PlayerId ArenaGameMode::BotId(int i) const {
  return static_cast<net::PlayerId>(i + maxNumPlayers * (*net::Network::playerId + 1));
}

// An arena's record carries no grid slot, but every peer can tell a bot's place among its peer's
// bots from its id. The bots line up behind their human, who holds the first slot, and one further
// back drives a little slower, so that a player who keeps to the road can outlast the last of them.
int ArenaGameMode::BotGridSlot(const MatchPlayerInfo& bot) const {
  const int first = maxNumPlayers * (bot.controllerPlayerId + 1);
  const int i = ((bot.playerId - first) % 256 + 256) % 256;
  return i < maxNumPlayers ? i + 1 : 0;
}

void ArenaGameMode::SpawnBot(int i) {
  const net::PlayerId id = BotId(i);
  const auto& vehicles = GameInfo::Instance().vehicles;
  if (vehicles.empty()) return log::Error("There are no vehicles for bots");
  const Ref<VehicleDefinition> definition = vehicles[static_cast<size_t>(GetBotVehicle(id))];

  auto record = std::make_shared<MatchPlayerInfo>();
  record->playerId = id;
  record->name = botNames.empty() ? "Bot" : Random::Shared().Pick(botNames);
  record->avatar = GameInfo::Instance().GetRandomBotAvatar();
  record->vehicle = definition->id;
  record->color = GetPlayerColor(id);
  record->controller = MatchPlayerInfo::ControllerType::Bot;
  record->controllerPlayerId = *net::Network::playerId;
  record->vehicleCustomization = definition->GetRandomCustomization();
  net::Network::AddLocalBot(id);
  SpawnBotRecord(record);
}

Ref<SceneObject> ArenaGameMode::CreatePlayer(Vec3 position, Quat rotation,
                                             net::NetworkReader& reader) {
  auto record = std::make_shared<MatchPlayerInfo>();
  record->Deserialize(reader, gameModeType);
  if (record->IsBot()) record->startingGridNumber = BotGridSlot(*record);
  match.SetPlayer(record);
  const Ref<VehicleDefinition> definition = GameInfo::Instance().GetVehicleById(record->vehicle);
  if (!definition) {
    log::Error("No vehicle {} for {}", record->vehicle, record->name);
    return nullptr;
  }
  const Ref<SceneObject> car = Instantiate(definition->vehiclePrefab, position, rotation);
  car->SetName(record->name);
  log::Info("Spawn with custom: {}", record->vehicleCustomization);
  AttachmentHandler::AttachCustomization(*car, *definition, record->vehicleCustomization);
  VehicleController& vehicle = *car->GetComponent<VehicleController>();
  vehicle.definition = definition;
  AddDriver(*car, *record);
  OnPlayerCreated(*record, vehicle);
  return car;
}

// A bot keeps its car's own stats; a human drives with the garage car's, as base values, so that
// power-ups still change them.
void ArenaGameMode::AddDriver(SceneObject& car, const MatchPlayerInfo& record) const {
  if (record.IsBot()) {
    car.AddComponent<VehicleAI>();
    return;
  }
  const auto driver = car.AddComponent<PlayerVehicleController>();
  driver->carStats = TycoonCarStats();
}

void ArenaGameMode::PlayerJoined(net::PlayerId playerId, Ref<SceneObject> /*player*/,
                                 bool /*isNewPlayer*/) {
  log::Info("Player joined: {}", playerId);
}

void ArenaGameMode::PlayerLeft(net::PlayerId playerId, Ref<SceneObject> player) {
  log::Info("Player left: {}", playerId);
  BeforePlayerLeft(playerId, player);
  if (!sessionActive) return;
  match.RemovePlayer(playerId);
  const Ref<net::NetworkScene> scene = net::Network::Scene();
  if (!scene) return;
  std::vector<net::PlayerId> orphans;
  for (const auto& [id, object] : scene->Players()) {
    const MatchInfo::Player record = match.FindPlayer(id);
    if (object && record && record->IsBot() && record->controllerPlayerId == playerId) {
      orphans.push_back(id);
    }
  }
  for (const net::PlayerId id : orphans) {
    log::Info("Bot player {} controller left, destroying bot", id);
    scene->DestroyNetworkObject(scene->Players().at(id));
    scene->SetPlayerObject(id, {});
    match.RemovePlayer(id);
  }
}

void ArenaGameMode::Serialize(net::NetworkWriter& writer) {
  const std::vector<net::PlayerId> bots = net::Network::LocalBotPlayers();
  writer.Put<std::uint8_t>(static_cast<std::uint8_t>(bots.size()));
  const MatchInfo::Player local = match.FindPlayer(*net::Network::playerId);
  writer.Put<std::int32_t>(local ? local->score : 0);
  for (const net::PlayerId bot : bots) {
    const MatchInfo::Player record = match.FindPlayer(bot);
    writer.Put<std::uint8_t>(bot);
    writer.Put<std::int32_t>(record ? record->score : 0);
  }
}

// A peer scores only what it drives: its human and the bots it hosts.
void ArenaGameMode::Deserialize(net::NetworkReader& reader, net::PlayerId sender) {
  const int count = reader.Get<std::uint8_t>();
  const int senderScore = reader.Get<std::int32_t>();
  if (const MatchInfo::Player record = match.FindPlayer(sender)) {
    match.SetPlayerScore(record.get(), senderScore);
  }
  for (int i = 0; i < count; ++i) {
    const net::PlayerId bot = reader.Get<std::uint8_t>();
    const int score = reader.Get<std::int32_t>();
    const MatchInfo::Player record = match.FindPlayer(bot);
    if (record && record->IsBot() && record->controllerPlayerId == sender) {
      match.SetPlayerScore(record.get(), score);
    }
  }
}

void ArenaGameMode::OnCameraChanged(int /*camera*/) { UpdateCameraTarget(); }

void ArenaGameMode::UpdateActionButton() {
  UpdateWallHint();
  if (actionButton && !actionFace) {
    const Ref<engine::Button> button = actionButton->GetComponentInChildren<engine::Button>();
    actionFace = button ? button->GetComponent<engine::Panel>() : nullptr;
    if (actionFace) actionColor = actionFace->color;
    ShowActionButtonReady(false);
  }
  const Ref<net::NetworkScene> scene = net::Network::Scene();
  const Ref<SceneObject> local = scene ? scene->LocalPlayer() : nullptr;
  const Ref<Hero> hero = local ? local->GetComponent<Hero>() : nullptr;
  // A power-up that went with a lost car reads as none, as the new car's empty slot does: the
  // button is still showing it until it is told otherwise.
  if (!hero || !actionButton) return;
  if (hero->Powerup() == actionButtonItem && bool(actionButtonItem) == actionButtonShown) return;
  const Ref<SceneObject> holder = actionButton->Parent();
  if (!holder) return;
  if (const Ref<SceneObject> icon = holder->Find(kIconName)) icon->Destroy();
  actionButtonItem = hero->Powerup();
  actionButtonShown = bool(actionButtonItem);
  ShowActionButtonReady(actionButtonShown);
  if (!actionButtonItem || !powerupIconPrefab) return;
  const Ref<SceneObject> icon = Instantiate(powerupIconPrefab, holder);
  icon->SetName(std::string(kIconName));
  if (const Ref<engine::Image> image = icon->GetComponent<engine::Image>()) {
    image->sprite = actionButtonItem->icon;
  }
}

// Empty, the button is grey, so that a tap that does nothing surprises nobody; a power-up lights it
// up in its own colour with a bounce.
void ArenaGameMode::ShowActionButtonReady(bool ready) {
  if (!actionFace) return;
  tween::KillAll(actionFace);
  if (!ready) {
    actionFace->color = actionColor * kActionEmpty;
    return;
  }
  tween::Tint(actionFace, actionColor, kActionReadyTint);
  tween::PunchScale(actionButton, Vec3(kActionPunch), kActionPunchSeconds, 10, 1);
}

// The player's car steers only as it drives, and cannot back up: a car held against a wall says so.
void ArenaGameMode::UpdateWallHint() {
  const Ref<net::NetworkScene> scene = net::Network::Scene();
  const Ref<SceneObject> local = scene ? scene->LocalPlayer() : nullptr;
  const Ref<VehicleController> car = local ? local->GetComponent<VehicleController>() : nullptr;
  const bool pushing = car && car->enableEngine.Value() && car->throttle > 0.5f &&
                       std::abs(car->currentSpeed) < kPushedSpeed;
  pushedSeconds = pushing ? pushedSeconds + Time::Delta() : 0;
  sinceWallHint += Time::Delta();
  // A car that is out, or held at the end, has nothing to steer: a hint about steering goes at
  // once rather than stand over the word of the knock-out or the end.
  if ((!car || !car->enableEngine.Value()) && infoMessageText) {
    engine::Text& shown = *infoMessageText;
    const bool steering = shown.GetText() == kWallHint || shown.GetText() == kRoadHint;
    if (steering && shown.Object().IsActive() && shown.color.a > 0) {
      // Its punch ends first, so that the line is at its own size for the next words.
      tween::CompleteAll(&shown.Object());
      tween::KillAll(infoMessageText);
      shown.color.a = 0;
      shown.Object().SetActive(false);
    }
  }
  UpdateRoadHint(pushing ? nullptr : car.Get());
  if (pushedSeconds < kPushedSeconds || !infoMessageText) return;
  const engine::Text& line = *infoMessageText;
  if (line.Object().IsActive() && line.GetText() == kWallHint) {
    // While the car stays stuck its hint stays up as it stands, rather than fade and come again;
    // once the car is away it fades out after its time.
    if (sinceWallHint < kWallHintSeconds) return;
    sinceWallHint = 0;
    FadeLineAfter(infoMessageText, kWallHintSeconds + kLinePunch);
    return;
  }
  // Shown afresh only a while after it last was, so that it never chases another line away.
  if (sinceWallHint < kWallHintSeconds + kPushedSeconds) return;
  sinceWallHint = 0;
  ShowInfoMessage(std::string(kWallHint), kWallHintSeconds);
}

// An arena car does not follow the road by itself as a tycoon race's does: one that runs along the
// verge, held by the throttle against the barrier, is told to steer.
void ArenaGameMode::UpdateRoadHint(const VehicleController* car) {
  const auto slowed = [](const VehicleController::Wheel& wheel) {
    return wheel.surface && wheel.surface->useSurfaceDrag;
  };
  const bool offRoad = hasRoad && car && car->enableEngine.Value() && car->throttle > 0.5f &&
                       !car->wheels.empty() && std::ranges::all_of(car->wheels, slowed);
  // Below zero it counts down the pause after a hint, wherever the car is.
  if (offRoadSeconds < 0) {
    offRoadSeconds = std::min(offRoadSeconds + Time::Delta(), 0.0f);
  } else {
    offRoadSeconds = offRoad ? offRoadSeconds + Time::Delta() : 0;
  }
  if (offRoadSeconds < kOffRoadSeconds) return;
  offRoadSeconds = -kRoadHintPause;
  ShowInfoMessage(std::string(kRoadHint), kWallHintSeconds);
}

void ArenaGameMode::ShowMessage(const std::string& text) {
  if (!sessionActive || !messageText) return;
  AnimateLine(messageText, text, kMessageHold, true);
}

void ArenaGameMode::ShowInfoMessage(const std::string& text, float duration) {
  if (!infoMessageText) return;
  AnimateLine(infoMessageText, text, duration, false);
}

// A new line cuts the last one short: its punch and fade are completed first.
void ArenaGameMode::AnimateLine(Ref<engine::Text> label, const std::string& text, float holdSeconds,
                                bool punchRotation) {
  const Ref<SceneObject> object = &label->Object();
  tween::CompleteAll(object);
  tween::CompleteAll(label);
  tween::Fade(label, 1, kLineFade);
  object->SetActive(true);
  label->SetText(text);
  tween::PunchScale(object, Vec3(kLinePunchScale), kLinePunch, 10, 1)
      .OnComplete([label, holdSeconds] {
        if (label) FadeLineAfter(label, holdSeconds);
      });
  if (punchRotation) tween::PunchRotation(object, Vec3(kLinePunchDegrees), kLinePunch, 10, 1);
}

// A fade already on its way is put off, and the line shows whole until the new one.
void ArenaGameMode::FadeLineAfter(Ref<engine::Text> label, float holdSeconds) {
  tween::KillAll(label);
  label->color.a = 1;
  tween::Fade(label, 0, kLineFade).Delay(holdSeconds).OnComplete([label] {
    if (label) label->Object().SetActive(false);
  });
}

void ArenaGameMode::ShowResults(float delay) {
  if (platform::DeviceInfo::Get().isBatchMode) {
    StartRoutine(LeaveServer(delay));
    return;
  }
  PlayerProfile& profile = PlayerProfile::local();
  ++profile.matchesCompleted;
  if (match.GetPlayerPosition(*net::Network::playerId) == 1) ++profile.matchesWon;
  StartRoutine(OpenResults(delay));
}

// A match server has no one to show the results to. It stays while its players' screens open
// theirs, so that the last scores reach them, and then the match ends with it.
Routine ArenaGameMode::LeaveServer(float delay) {
  co_await RealSeconds(delay);
  log::Info("The match is over, exiting server...");
  engine::World::Current().RequestQuit();
}

Routine ArenaGameMode::OpenResults(float delay) {
  co_await RealSeconds(delay);
  if (!matchResultScreenPrefab) co_return;
  if (ingameUI) ingameUI->SetActive(false);
  const Ref<SceneObject> parent = ingameUI ? ingameUI->Parent() : Ref<SceneObject>(&Object());
  const Ref<MatchResultScreen> screen = Instantiate(matchResultScreenPrefab, parent);
  screen->playerProfile = &PlayerProfile::local();
  screen->match = &match;
  screen->offerMenu = resultsOfferMenu;
  resultsSubscription = screen->OnDialogClosed.Subscribe(WhileAlive([this] {
    if (!UIFadeTransition::Instance) return LeaveMatch();
    UIFadeTransition::Instance->TransitionOut().OnComplete(WhileAlive([this] { LeaveMatch(); }));
  }));
  // The match is over, so this is no match left early.
  menuSubscription = screen->OnMenuChosen.Subscribe(WhileAlive([] {
    const Ref<LevelLoader> loader = FindComponent<LevelLoader>();
    if (!loader) return;
    if (!UIFadeTransition::Instance) return loader->GotoMainMenu();
    UIFadeTransition::Instance->TransitionOut().OnComplete([loader] {
      if (loader) loader->GotoMainMenu();
    });
  }));
}

}  // namespace game
