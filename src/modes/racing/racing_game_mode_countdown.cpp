/*
 * Carries a race from the wait on the grid to the running clock, and draws the texts that go with
 * it. StartCountdown puts the local cars on their grid slots. OnUpdate then works the start boost
 * each frame before it looks at the state, so the countdown and the race both act on this frame's
 * boost. When the countdown runs out, StartRace turns the boost into acceleration and releases the
 * cars, and the running race drains what is left of it. The state, the timers and the boost are
 * members shared by all these steps.
 */
#include "accounts/challenge/leaderboard_controller.h"
#include "engine/content/terms.h"
#include "engine/core/unicode.h"
#include "engine/input/input.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/ui_tweens.h"
#include "modes/loading/race_info.h"
#include "modes/racing/racing_game_mode.h"
#include "net/bodies/sync_transform.h"
#include "net/scene/network_scene.h"
#include "net/session/network.h"
#include "racing/controls/player_vehicle_controller.h"
#include "racing/entry/race_controller.h"
#include "racing/entry/race_data.h"
#include "racing/hud/car_speed_indicator.h"
#include "racing/track/track_config.h"
#include "racing/vehicle/vehicle_controller.h"
#include "tycoon_ui/animate.h"

namespace game {
namespace {

// Seconds for which presses add no boost after the revs have passed the car's top speed.
constexpr float kOverRevLockout = 0.8f;
constexpr float kMessageFade = 0.3f;
constexpr float kMessagePunch = 0.5f;
constexpr float kGoFadeDelay = 2;
constexpr float kGoFadeSeconds = 0.2f;

// Called again on each frame of the countdown. The car's bodySyncTransform must be set, as it is
// used without a check.
void HoldStill(VehicleController& vehicle) {
  if (const auto sync = vehicle.bodySyncTransform->GetComponent<net::SyncTransform>()) {
    sync->ResetError();
    sync->Sync();
  }
}

// The fade-in and the rotation punch run alongside the scale punch, and only the last is awaited.
// The duration counts from the end of that punch: with 2 seconds, the text starts to fade at about
// 2.5 and is hidden at about 2.8.
Routine AnimateText(Ref<engine::Text> text, float duration) {
  tween::Fade(text, 1, kMessageFade);
  tween::PunchRotation(&text->Object(), Vec3(5), kMessagePunch, 10, 1);
  co_await tween::PunchScale(&text->Object(), Vec3(0.1f), kMessagePunch, 10, 1);
  co_await Seconds(duration);
  co_await tween::Fade(text, 0, kMessageFade);
  text->Object().SetActive(false);
}

}  // namespace

void RacingGameMode::OnUpdate() {
  GameModeBase::OnUpdate();
  const Ref<net::NetworkScene> scene = net::Network::Scene();
  const Ref<SceneObject> local = scene ? scene->LocalPlayer() : nullptr;
  // Looked up only while the reference is empty, so the base acceleration is the value the car had
  // when first seen.
  if (!playerVehicle && local) {
    playerVehicle = local->GetComponent<VehicleController>();
    if (playerVehicle) playerVehicleBaseAcceleration = playerVehicle->acceleration.Value();
  }
  // Without a local car, neither the countdown nor the race clock advances on this peer.
  if (!local || !playerVehicle) return;

  UpdateCountdownBoost();
  if (gameState == GameState::Countdown) {
    // The gauge revs with the start boost.
    if (carSpeedIndicator) carSpeedIndicator->UpdateCurrentSpeed(countDownBoosterAmount);
    UpdateCountdown();
  } else if (gameState == GameState::Running) {
    if (countDownBoosterAmount > 0) {
      countDownBoosterAmount = std::max(countDownBoosterAmount - countDownBoosterAmountStep, 0.0f);
      // The driver sets the acceleration anew each frame, before this; else it is the one seen
      // first.
      const auto driver = playerVehicle->GetComponent<PlayerVehicleController>();
      const float base = driver && driver->carStats ? playerVehicle->acceleration.Value()
                                                    : playerVehicleBaseAcceleration;
      playerVehicle->acceleration = countDownBoosterAmount + base;
    }
    raceTimer += Time::Delta();
    EndTimedRace();
    UpdateTimeLeftText();
    if (carSpeedIndicator) carSpeedIndicator->UpdateCurrentSpeed(playerVehicle->currentSpeed);
  }
  UpdateTimerText();
}

void RacingGameMode::UpdateTimerText() {
  if (!sessionActive || sessionEndTime <= 0 || !timerText) return;
  const MatchPlayerInfo* local = LocalRecord();
  // Once the local player has finished, the clock stands at the finish time while raceTimer runs
  // on.
  const float time = local && local->finished ? local->finishTime : raceTimer;
  // Tenths are cut off, not rounded: 83.45 seconds reads 1:23.4.
  const int milliseconds = static_cast<int>(time * 1000);
  timerText->SetText(fmt::format("{}:{:02}.{}", milliseconds / 60'000, milliseconds / 1000 % 60,
                                 milliseconds % 1000 / 100));
}

bool RacingGameMode::IsTimedRace() const {
  return gameModeType == GameModeType::TimeAttack || gameModeType == GameModeType::Drifting;
}

void RacingGameMode::UpdateTimeLeftText() {
  if (!IsTimedRace() || sessionLength <= 0 || !timeLeftText) return;
  // Whole seconds, rounded up, so that the race ends as it reads 0:00.
  const int left =
      static_cast<int>(std::ceil(std::max(static_cast<float>(sessionLength) - raceTimer, 0.0f)));
  // With a session of 90 seconds and 25.5 gone, 64.5 rounds up to 65 and reads 1:05.
  timeLeftText->SetText(
      fmt::format("{} {}:{:02}", engine::Translate("Race/EndsIn"), left / 60, left % 60));
}

bool RacingGameMode::IsPressing() const {
  const engine::Input& input = engine::Input::Get();
  return input.IsHeld(engine::Key::Up) || input.WasPointerPressed() || input.TouchCount() > 0;
}

// Holding raises the boost by one step a frame, and letting go lowers it by the same. With a step
// of 1 and a top speed of 50, the 51st held frame reaches 51 and starts the lockout, during which
// the boost falls even if the player keeps pressing.
void RacingGameMode::UpdateCountdownBoost() {
  if (carSpeedIndicator) carSpeedIndicator->carMaxSpeed = playerVehicle->maxSpeed.Value();
  if (countDownCooldown > 0) countDownCooldown -= Time::Delta();
  if (countDownCooldown <= 0 && IsPressing()) {
    countDownBoosterAmount += countDownBoosterAmountStep;
  } else {
    countDownBoosterAmount -= countDownBoosterAmountStep;
  }
  if (countDownBoosterAmount < 0) {
    countDownBoosterAmount = 0;
  } else if (countDownBoosterAmount > playerVehicle->maxSpeed.Value()) {
    countDownCooldown = kOverRevLockout;
  }
}

// The state changes before the scene is looked up, so the countdown begins even when there is no
// scene to place cars in.
void RacingGameMode::StartCountdown() {
  gameState = GameState::Countdown;
  if (match.OnRacePositionUpdated.HasSubscribers()) match.OnRacePositionUpdated.Raise(nullptr);
  const Ref<net::NetworkScene> scene = net::Network::Scene();
  if (!scene) return;

  std::vector<net::PlayerId> ids;
  for (const Ref<VehicleController>& car : vehicles) {
    if (car) ids.push_back(car->owner);
  }
  // The front of the grid is at the end of reversedGrid, so the unused slots are skipped at its
  // start: 8 slots and 3 cars leave out the first 5. With more cars than slots nothing is skipped,
  // and the unsigned subtraction can't wrap.
  const size_t unused =
      track.reversedGrid.size() > ids.size() ? track.reversedGrid.size() - ids.size() : 0;
  const std::vector<Ref<SceneObject>> front(
      track.reversedGrid.begin() + static_cast<std::ptrdiff_t>(unused), track.reversedGrid.end());
  for (const net::PlayerId id : ids) {
    const auto found = scene->Players().find(id);
    // This peer moves only its own cars, but ids names the whole field, so that slots are chosen
    // with every car in mind.
    if (!net::Network::IsLocalPlayer(id) || found == scene->Players().end() || !found->second)
      continue;
    const Ref<SceneObject> place = scene->GetPlayerSpawnTransform(id, ids, front);
    if (!place) continue;
    found->second->SetPosition(place->Position());
    found->second->SetRotation(place->Rotation());
    if (const auto car = found->second->GetComponent<VehicleController>()) {
      if (const MatchInfo::Player record = match.FindPlayer(id)) {
        record->startingGridNumber = track.GetGridNumber(*place);
      }
      // Comes after the move, so that the sync starts from the grid slot and not from the old
      // place.
      HoldStill(*car);
    }
  }
}

void RacingGameMode::UpdateCountdown() {
  countdownTimer -= Time::Delta();
  // Returns before the number is drawn, so the countdown never reads 0 and the start message isn't
  // overwritten.
  if (countdownTimer <= 0) return StartRace();
  UpdateBigInfoText();
  for (const Ref<VehicleController>& car : vehicles) {
    if (car) HoldStill(*car);
  }
}

void RacingGameMode::StartRace() {
  // Runs inside the countdown's branch of OnUpdate, so this adds the boost for the current frame;
  // the running branch takes over from the next.
  if (playerVehicle) {
    playerVehicle->acceleration = countDownBoosterAmount + playerVehicle->acceleration.Value();
  }
  // The count below must cover only cars that still exist, and the loop at the end uses each one
  // without a check.
  std::erase_if(vehicles, [](const Ref<VehicleController>& car) { return !car; });
  racePlayerCount = static_cast<int>(vehicles.size());
  if (bigInfoText) {
    bigInfoText->Object().SetActive(true);
    // UpdateBigInfoText must not run while this shows: once the race is running, it hides the text
    // at once.
    bigInfoText->SetText(engine::unicode::ToUpper(engine::Translate("RaceScene/Go")) + "!");
    tween::Fade(bigInfoText, 1, 0);
    StartRoutine(Animate::FadeOutTextAfter(bigInfoText, kGoFadeDelay, kGoFadeSeconds));
  }
  if (IsChallengeRace() && LeaderboardController::instance) {
    LeaderboardController::instance->SendRaceStartTimeToServer({}, true);
  }
  gameState = GameState::Running;
  for (const Ref<VehicleController>& car : vehicles) {
    car->enableSteering.RemoveModifier(stopModifier);
    car->enableEngine.RemoveModifier(stopModifier);
  }
}

std::string RacingGameMode::TrackTitle() const {
  if (const Ref<TrackConfig> config = TrackConfig::instance; config && config->data) {
    return config->data->title;
  }
  // A track that names no race: its scene's name, in words.
  const std::optional<RaceInfo>& race = *RaceInfo::currentRace;
  std::string name = race ? race->race.trackDisplayName : std::string(Scenes::Active().Name());
  if (name.starts_with("Racing_")) name.erase(0, 7);
  std::string title;
  for (const char letter : name) {
    // Puts a space before each capital but the first: Racing_DesertCanyon becomes Desert Canyon.
    // The cast is needed because isupper is undefined for negative char values.
    if (std::isupper(static_cast<unsigned char>(letter)) && !title.empty()) title += ' ';
    title += letter;
  }
  return title;
}

void RacingGameMode::UpdateBigInfoText() {
  if (!bigInfoText) return;
  switch (gameState) {
    case GameState::WaitingForPlayers:
      bigInfoText->Object().SetActive(true);
      if (RaceController::instance && RaceController::instance->currentBoss) {
        return bigInfoText->SetText(
            fmt::format("{}<br><size=70%>{}!", TrackTitle(),
                        engine::unicode::ToUpper(engine::Translate("General/Boss Race"))));
      }
      return bigInfoText->SetText(TrackTitle());
    case GameState::Countdown:
      bigInfoText->Object().SetActive(true);
      // Rounded up, so 2.1 seconds left reads 3 and the last second reads 1.
      return bigInfoText->SetText(ToText(static_cast<int>(std::ceil(countdownTimer))));
    default:
      bigInfoText->Object().SetActive(false);
  }
}

// Dropped when no session is active, unlike ShowInfoMessage, which shows its text regardless.
void RacingGameMode::ShowMessage(const std::string& text, float duration) {
  if (sessionActive) AnimateMessage(messageText, text, duration, messageRoutine);
}

void RacingGameMode::ShowInfoMessage(const std::string& text, float duration) {
  AnimateMessage(infoMessageText, text, duration, infoMessageRoutine);
}

void RacingGameMode::AnimateMessage(Ref<engine::Text> text, const std::string& message,
                                    float duration, RoutineHandle& routine) {
  if (!text) return;
  // The old routine is stopped first, or it would go on to fade out and hide the new message. Its
  // tweens are then completed on both the text and its object, since AnimateText uses both, so the
  // new punches don't start from a half-turned or scaled pose. Each text has its own handle, so
  // the two kinds of message don't cut each other off.
  routine.Stop();
  tween::CompleteAll(text);
  tween::CompleteAll(&text->Object());
  text->Object().SetActive(true);
  text->SetText(message);
  routine = StartRoutine(AnimateText(text, duration));
}

}  // namespace game
