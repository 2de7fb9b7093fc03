/*
 * Runs the player's session on top of the save. StartSession loads the identity, raises the
 * session count and restores play time and phase; from then on Tick adds time, reports each rise
 * in phase and writes the total back. Settings are stored in the global scope under keys built
 * from their names, and a change raises OnSettingsUpdated. The record itself belongs to the save,
 * and the controller's own currentPhase only remembers what was already reported.
 */
#include "framework/player/player_controller.h"

#include "engine/content/schema.h"
#include "framework/flow/game_controller.h"
#include "framework/player/player_keys.h"
#include "framework/save/game_state_controller.h"
#include "platform/crypto/guid.h"
#include "platform/services/haptics.h"
#include "services/analytics/analytics_controller.h"

namespace game {
namespace {

constexpr std::string_view kGlobal = GameState::GlobalData;
constexpr int kSessionsCountedByName = 20;

std::string KeyOf(SettingType setting) {
  // The enumerator's name is part of the saved key, so renaming a SettingType would lose the
  // values players have stored.
  return fmt::format("{}{}", player_keys::kSettingPrefix, EnumName(setting));
}

}  // namespace

void PlayerController::Describe(Schema<PlayerController>& schema) {
  const auto balance = [](CurrencyType type) {
    // The type is captured by value, because the readout is called long after this lambda's
    // parameter is gone.
    return [type](PlayerController& self) { return self.GetCurrency(type); };
  };
  schema.Readout("cash", balance(CurrencyType::Cash));
  schema.Readout("gems", balance(CurrencyType::Gems));
  schema.Readout("racingPoints", balance(CurrencyType::RacingPoints));
  schema.Readout("prestigePoints", balance(CurrencyType::PrestigePoints));
}

void PlayerController::OnCreate() { BecomeInstance(*this, instance); }

void PlayerController::OnEnable() {
  // Play time counts only while this component is enabled.
  ListenWhileEnabled(GameController::OnTickEvent, &PlayerController::Tick);
}

void PlayerController::Initialize() {
  GetPlayer().Initialize();
  initialized = true;
}

Player& PlayerController::GetPlayer() const { return SaveStore().gameState.player; }

void PlayerController::StartSession() {
  AnalyticsController::instance->LogEvent("StartPlayerSession");
  log::Info("Player: Starting session");
  // Goes before SetUserId, so that the GUID is filled in by the time analytics sets its user.
  LoadIdentity();
  AnalyticsController::instance->SetUserId();

  GameStateController& store = SaveStore();
  Player& player = GetPlayer();
  // The stored count decides, whatever Player::Initialize left in the record: a stored 4 makes
  // this session 5, which is written back below.
  player.sessionsPlayed = store.GetDataInt(player_keys::kSessions, kGlobal) + 1;
  player.timePlayed = static_cast<float>(store.GetDataDouble(player_keys::kTimePlayed, kGlobal));
  store.SetDataInt(player_keys::kSessions, player.sessionsPlayed, kGlobal);
  ReportSessionStart();

  // Both get the stored phase, so Tick reports only phases reached after it and does not repeat
  // old ones.
  player.phase = currentPhase = store.GetDataInt(player_keys::kCurrentPhase, kGlobal);
  player.hasRated = store.GetDataBool(player_keys::kHasRated, kGlobal);
  player.sessionStarted = true;
}

void PlayerController::LoadIdentity() {
  Player& player = GetPlayer();
  log::Info("Checking player nick");
  const std::string nick = SaveStore().GetData(player_keys::kNick, kGlobal);
  // SetNick also saves, so a generated nick is kept and the next session finds it instead of
  // drawing another.
  player.SetNick(nick.empty() ? fmt::format("Player {}", Random::Shared().Range(100, 9'999'999))
                              : nick);

  player.GUID = SaveStore().GetData(player_keys::kGuid, kGlobal);
  // A stored "0" counts as no identifier, just like an empty text, and is replaced by a new GUID.
  if (!player.GUID.empty() && player.GUID != "0") {
    log::Info("Using existing GUID");
    return;
  }
  log::Info("Creating new GUID");
  player.GUID = platform::Guid::New().ToText();
  // Saved at once; otherwise the next session would create a different identity.
  SaveStore().SetData(player_keys::kGuid, player.GUID, kGlobal);
  log::Info("GUID generated");
}

void PlayerController::ReportSessionStart() const {
  const Player& player = GetPlayer();
  const std::string sessions = ToText(player.sessionsPlayed), phase = ToText(player.phase);
  log::Info("Sending GameSessionStart event");
  AnalyticsController::instance->LogCustomEvent("GameSessionStart", sessions, phase);
  // Sessions 1 to 19 also send an event with the number in its name, such as
  // GameSessionStartCount3 for the third. From the 20th on only the general event is sent.
  if (player.sessionsPlayed < kSessionsCountedByName) {
    AnalyticsController::instance->LogCustomEvent("GameSessionStartCount" + sessions, sessions,
                                                  phase);
  }
}

void PlayerController::Tick() {
  Player& player = GetPlayer();
  // Until StartSession has set this flag, time would be added to a total that it then overwrites
  // from the store.
  if (!player.sessionStarted) return;
  player.UpdateTimePlayed(GameController::instance->tickStep);
  // Each rise is reported once: at 46 seconds with currentPhase 2, phase 3 is sent and stored. A
  // jump over several phases sends one event, for the last of them.
  if (player.phase > currentPhase) {
    AnalyticsController::instance->LogCustomEvent("GamePlayerPhase", ToText(player.phase));
    currentPhase = player.phase;
    SaveStore().SetDataInt(player_keys::kCurrentPhase, currentPhase, kGlobal);
  }
  // Written on each tick as exact text, so that repeated saving and loading does not round the
  // total.
  SaveStore().SetData(player_keys::kTimePlayed, ToExactText(player.timePlayed), kGlobal);
}

// Changes the record and the stored key together, because StartSession reloads the flag from the
// key.
void PlayerController::SetPlayerRating(bool rated) {
  GetPlayer().hasRated = rated;
  SaveStore().SetDataBool(player_keys::kHasRated, rated, kGlobal);
}

bool PlayerController::GetSettingBool(SettingType setting, bool defaultValue) const {
  return SaveStore().GetDataBool(KeyOf(setting), kGlobal, defaultValue);
}

int PlayerController::GetSettingInt(SettingType setting, int defaultValue) const {
  return SaveStore().GetDataInt(KeyOf(setting), kGlobal, defaultValue);
}

void PlayerController::SetSettingBool(SettingType setting, bool value) {
  SaveStore().SetDataBool(KeyOf(setting), value, kGlobal);
  OnSettingsUpdated.Raise();
}

void PlayerController::SetSettingInt(SettingType setting, int value) {
  SaveStore().SetDataInt(KeyOf(setting), value, kGlobal);
  OnSettingsUpdated.Raise();
}

void PlayerController::Haptic(platform::HapticKind kind) const {
  // Haptics are on until the player turns them off. The setting is read at each call, so a change
  // takes effect at once.
  if (GetSettingBool(SettingType::HapticFeedback, true)) platform::Haptics::Get().Play(kind);
}

void PlayerController::HapticLight() const { Haptic(platform::HapticKind::LightImpact); }
void PlayerController::HapticSelect() const { Haptic(platform::HapticKind::Selection); }
void PlayerController::HapticSuccess() const { Haptic(platform::HapticKind::Success); }

}  // namespace game
