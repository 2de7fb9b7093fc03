/*
 * Runs a round of the two-team ball game on each peer: session callbacks open the lobby, make the
 * first ball and end the round, while OnUpdate drives the clock, the restart after a goal and the
 * camera. AddGoal changes the counts in playerStats, Serialize sends the local player's, and
 * Deserialize copies them into the other peers' tables. Team scores, ranking and the final line
 * are worked out from that table when needed. UpdateSessionResults redraws the lists according to
 * whether the lobby is active, so SetLobbyShown has to come before it.
 */
#include "modes/football/football_game_mode.h"

#include "engine/content/schema.h"
#include "engine/core/unicode.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/ui/graphics/text.h"
#include "modes/loading/level_loader.h"
#include "modes/loading/race_info.h"
#include "net/bodies/sync_transform.h"
#include "net/scene/network_scene.h"
#include "net/session/network.h"
#include "racing/cameras/follow_body.h"
#include "racing/vehicle/vehicle_controller.h"
#include "tycoon_ui/animate.h"
#include "tycoon_ui/widgets/ui_fade_transition.h"

namespace game {
namespace {

constexpr std::string_view kTrophyGlyph = "\uE001";
constexpr Vec3 kFirstBallPosition{0, 2, 0};
constexpr int kGoalPauseSeconds = 4;
constexpr float kLobbyDelay = 2;
// AnimateShowMessage turns the time left into progress with a factor of 2, which is 1 / 0.5, so
// the two have to change together.
constexpr float kMessageGrowSeconds = 0.5f;
// Ranks listed during play; the local player's own line is added after them if it ranks lower.
constexpr int kShortListLength = 3;
constexpr float kRedTeamTurn = 180;

}  // namespace

void FootballGameMode::Describe(Schema<FootballGameMode>& schema) {
  schema.Extends<GameModeBase>();
  schema.Field("scoreText", &FootballGameMode::scoreText);
  schema.Field("messageText", &FootballGameMode::messageText);
  schema.Field("resultText", &FootballGameMode::resultText);
  schema.Field("timerText", &FootballGameMode::timerText);
  schema.Field("countdownText", &FootballGameMode::countdownText);
  schema.Required("tagObject", &FootballGameMode::tagObject);
  schema.Required("lobbyRoot", &FootballGameMode::lobbyRoot);
  schema.Required("leaderboard", &FootballGameMode::leaderboard);
  schema.Required("leaderboardItem", &FootballGameMode::leaderboardItem);
  schema.Required("okButton", &FootballGameMode::okButton);
  schema.Field("aloneNote", &FootballGameMode::aloneNote);
  schema.Field("roundText", &FootballGameMode::roundText);
  schema.Field("teamsText", &FootballGameMode::teamsText);
  schema.Field("teamColors", &FootballGameMode::teamColors);
  schema.Action("OkButtonClicked", &FootballGameMode::OkButtonClicked);
  schema.Action("QuitToMenu", [](FootballGameMode& mode) { mode.QuitToMenu("quit"); });
  schema.Action("AskToQuitToMenu", &FootballGameMode::AskToQuitToMenu);
  schema.Readout("sessionActive", [](const FootballGameMode& mode) { return mode.sessionActive; });
  // Neither score is stored: both are summed from playerStats on each read.
  schema.Readout("redScore", [](const FootballGameMode& mode) { return mode.GetTeamScore(0); });
  schema.Readout("blueScore", [](const FootballGameMode& mode) { return mode.GetTeamScore(1); });
}

std::string FootballGameMode::FormatResultValue(int result) {
  return fmt::format("{}{}", result, kTrophyGlyph);
}

// The local player's line is yellow and the others are white. Player 3 in second place with a net
// of one goal reads "2. Player (Blue)", two tabs, then 1 and the trophy. The local player id is
// read unchecked, so it has to be set by now.
std::string FootballGameMode::FormatResultText(int pos, net::PlayerId player,
                                               const std::string& playerName,
                                               const std::string& result) {
  const bool isLocal = player == *net::Network::playerId;
  return fmt::format("<nobr><color=#{}>{}.<space=1em>{} ({})\t\t{}</color></nobr>",
                     isLocal ? "ffdf0f" : "ffffff", pos, playerName,
                     GetTeamName(GetPlayerTeam(player)), result);
}

std::string FootballGameMode::FormatClock(int seconds) {
  const int left = std::max(seconds, 0);
  // Whole hours drop out through the % 60 on the minutes: 3725 seconds are 62 minutes and 5
  // seconds, shown as "02:05".
  return fmt::format("{:02}:{:02}", (left / 60) % 60, left % 60);
}

void FootballGameMode::OnCreate() {
  GameModeBase::OnCreate();
  Instance = this;
}

void FootballGameMode::OnStart() {
  Instance = this;
  if (messageText) {
    // Kept before the first message plays, because AnimateShowMessage changes the label's scale
    // and needs the original value to return to.
    messageScale = messageText->Object().LocalScale();
    messageText->Object().SetActive(false);
  }
  if (countdownText) countdownText->Object().SetActive(false);
  if (UIFadeTransition::Instance) UIFadeTransition::Instance->TransitionIn();
  // Arena cars steer by the two buttons; the scheme is a setting of the whole run.
  previousScheme = *ControlSwitch::controlSceheme;
  *ControlSwitch::controlSceheme = ControlSwitch::ControlSceheme::LeftRight;
  // A race before this one left its own generated car as the player's template.
  if (net::Network::instance)
    net::Network::SetPlayerPrefabId(net::Network::DefaultPlayerPrefabId());
  GameModeBase::OnStart();
}

void FootballGameMode::OnDestroy() {
  *ControlSwitch::controlSceheme = previousScheme;
  for (const net::PlayerId bot : net::Network::LocalBotPlayers()) net::Network::RemoveLocalBot(bot);
  // A mode created after this one may already have put itself in Instance, and the end of the
  // older one must not clear it.
  if (Instance == this) Instance = nullptr;
  GameModeBase::OnDestroy();
}

// Teams, names and the lists.

FootballGameMode::PlayerStats& FootballGameMode::GetPlayerStats(net::PlayerId playerId) {
  // An entry is made the first time a player is asked for, together with its lobby row, so each
  // player gets one row. std::map keeps references valid while other players are added, so a
  // caller may hold on to the result.
  const auto found = playerStats.find(playerId);
  if (found != playerStats.end()) return found->second;
  PlayerStats& stats = playerStats[playerId];
  stats.playerId = playerId;
  if (leaderboard && leaderboardItem)
    stats.leaderboardItem = Instantiate(leaderboardItem, leaderboard);
  return stats;
}

FootballGameMode::PlayerStats& FootballGameMode::LocalPlayerStats() {
  return GetPlayerStats(*net::Network::playerId);
}

// An own goal counts for the other side. If a Red player has 2 goals and 1 own goal and a Blue
// player has 1 goal, Red gets 2 and Blue gets 1 + 1 = 2.
int FootballGameMode::GetTeamScore(int team) const {
  int score = 0;
  for (const auto& [id, stats] : playerStats) {
    score += GetPlayerTeam(id) == team ? stats.goals : stats.ownGoals;
  }
  return score;
}

void FootballGameMode::UpdateSessionResults() {
  // Without resultText the score line and the alone note are not refreshed either.
  if (!resultText) return;
  std::vector<const PlayerStats*> ranked;
  for (const auto& [id, stats] : playerStats) ranked.push_back(&stats);
  // The sort is stable, so players with equal results stay in the map's order, by id, and do not
  // swap places between refreshes.
  std::ranges::stable_sort(ranked, std::greater{}, &PlayerStats::Net);
  const bool lobbyShown = lobbyRoot && lobbyRoot->IsActive();
  std::string shortList;
  for (size_t i = 0; i < ranked.size(); ++i) {
    const PlayerStats& stats = *ranked[i];
    const std::string line = FormatResultText(static_cast<int>(i) + 1, stats.playerId, stats.name,
                                              FormatResultValue(stats.Net()));
    // The lobby gives each player a row and leaves shortList empty, which clears resultText below.
    // During play the list holds the first three and the local player: if that one is fifth, the
    // ranks read 1, 2, 3, 5.
    if (lobbyShown) {
      if (!stats.leaderboardItem) continue;
      if (const Ref<Text> label = stats.leaderboardItem->GetComponentInChildren<Text>()) {
        label->SetText(line);
      }
      // Rows are created in the order players turn up, so the rank has to be applied as the
      // sibling order.
      stats.leaderboardItem->SetSiblingIndex(static_cast<int>(i));
    } else if (i < kShortListLength || stats.playerId == *net::Network::playerId) {
      shortList += line + "\n";
    }
  }
  resultText->SetText(shortList);
  if (aloneNote) aloneNote->SetActive(sessionActive && playerStats.size() == 1);
  if (scoreText) {
    scoreText->SetText(fmt::format("{}<color=#ff4040>{}</color> - <color=#0080ff>{}</color>{}",
                                   kTrophyGlyph, GetTeamScore(0), GetTeamScore(1), kTrophyGlyph));
  }
}

// Goals and the ball.

void FootballGameMode::AddGoal(net::PlayerId playerId, int goalTeam) {
  log::Info("Ball of {} into the goal of {}", playerId, GetTeamName(goalTeam));
  PlayerStats& stats = GetPlayerStats(playerId);
  // Player 2 is Red, as 2 & 1 is 0: a ball in goal 1 is a goal, one in goal 0 an own goal.
  if (goalTeam != GetPlayerTeam(playerId)) {
    ++stats.goals;
    ShowMessage("GOAL!");
  } else {
    ++stats.ownGoals;
    ShowMessage("WRONG GOAL!");
  }
  // This leaves the car kinematic, and UpdateRoundStart frees it when the session clock reaches
  // roundStartTime. The two lines belong together: with no start time set, the car would stay
  // held.
  MoveLocalPlayerToSpawnPoint();
  roundStartTime = net::Network::SessionTime() + kGoalPauseSeconds;
  // Marks the new totals to be sent through Serialize.
  networkBitsDirty = 1;
  UpdateSessionResults();
}

void FootballGameMode::SpawnBall(Vec3 position) {
  const Ref<net::NetworkScene> scene = net::Network::Scene();
  if (!scene) return;
  // Whoever stays replays it to those who join later, once its creator has gone.
  scene->Instantiate(*net::Network::playerId, tagObject,
                     {.position = position, .flags = net::GameObjectFlag::Transferrable});
}

// A team with no entry in teamColors is left alone: with one colour listed, Blue's cars, at index
// 1, keep the paint they have.
void FootballGameMode::PaintForTeam(net::PlayerId playerId, SceneObject& car) const {
  const auto team = static_cast<size_t>(GetPlayerTeam(playerId));
  const Ref<VehicleController> vehicle = car.GetComponent<VehicleController>();
  if (team >= teamColors.size() || !vehicle || !vehicle->bodyRenderer) return;
  vehicle->bodyRenderer->OwnMaterial()->SetColor(Material::kColor, teamColors[team]);
}

// Null while there is no scene, no local player object or no VehicleController on it, so callers
// test the result.
Ref<VehicleController> FootballGameMode::LocalVehicle() const {
  const Ref<net::NetworkScene> scene = net::Network::Scene();
  const Ref<SceneObject> local = scene ? scene->LocalPlayer() : nullptr;
  return local ? local->GetComponent<VehicleController>() : nullptr;
}

void FootballGameMode::SetLocalCarHeld(bool held) {
  const Ref<VehicleController> car = LocalVehicle();
  if (!car || !car->body) return;
  // A kinematic body does not react to forces, so a held car stays put until it is released.
  car->body->SetKinematic(held);
}

// On failure position and rotation are not written, so callers must test the result before using
// them.
bool FootballGameMode::GetSpawnPoint(Vec3& position, Quat& rotation) const {
  const std::vector<Ref<SceneObject>> points = FindObjectsWithTag("Respawn");
  if (points.empty()) {
    log::Error("The football arena has no spawn point");
    return false;
  }
  // With an even number of points the index keeps the parity of the id, so the teams share no
  // point: with 4 points, player 5 gets index 1 and player 6 gets index 2. Which side a point lies
  // on depends on the order of the list.
  const SceneObject& point = *points[*net::Network::playerId % points.size()];
  position = point.Position();
  rotation = point.Rotation();
  return true;
}

void FootballGameMode::MoveLocalPlayerToSpawnPoint() {
  const Ref<VehicleController> car = LocalVehicle();
  Vec3 position;
  Quat rotation;
  if (!car || !car->body || !GetSpawnPoint(position, rotation)) return;
  car->body->SetKinematic(true);
  car->body->SetPosition(position);
  car->body->SetRotation(rotation);
  car->body->SetVelocity({});
  car->body->SetAngularVelocity({});
}

// Calls for a car that is not the local one are ignored. The kinematic state is left as it is, so
// a car still held after a goal stays held.
void FootballGameMode::Respawn(net::PlayerId player) {
  const Ref<VehicleController> car = LocalVehicle();
  Vec3 position;
  Quat rotation;
  if (!car || car->owner != player || !car->body || !GetSpawnPoint(position, rotation)) return;
  car->body->SetPosition(position);
  car->body->SetRotation(rotation);
  // Without this the car would carry its old motion away from the spot.
  car->body->SetVelocity({});
  car->body->SetAngularVelocity({});
}

// The round.

void FootballGameMode::ConnectedToSession(bool /*connected*/,
                                          const std::vector<net::PlayerId>& players) {
  // The start-up call comes before any session, under no id or a former one.
  if (!HasPlayerId() || !net::Network::IsConnectedToSession()) return;
  joinedSession = true;
  owner = *net::Network::playerId;
  // Counted from the session's creation and not from this peer's arrival, so early and late
  // joiners see the same end.
  sessionEndTime = net::Network::SessionCreateTime() + sessionLength;
  // A peer alone in the list is the first one in; one that finds others there must not add a
  // second ball.
  if (players.size() == 1) SpawnBall(kFirstBallPosition);
  // Every peer says at once that it is here, so that the others list it in their lobbies before
  // it has driven or scored.
  networkBitsDirty = 1;
  PlayerStats& local = LocalPlayerStats();
  local.name = "Player";
  local.goals = 0;
  SetLobbyShown(true);
  UpdateSessionResults();
}

// The button has two jobs: during the round it closes the lobby and puts the player on the field,
// and after SessionReady it starts another round.
void FootballGameMode::OkButtonClicked() {
  if (!sessionActive) {
    // Another round, on a session of its own.
    if (const Ref<LevelLoader> loader = FindComponent<LevelLoader>()) return loader->ReloadTrack();
    // The name is copied because the scene it comes from is unloaded before Load needs it.
    const std::string active(Scenes::Active().Name());
    Scenes::UnloadNow(active);
    Scenes::Load(active);
    return;
  }
  if (!net::Network::IsConnectedToSession()) return;
  SetLobbyShown(false);
  Vec3 position;
  Quat rotation;
  // A car that already exists is kept, so a second press does not spawn another.
  if (GetSpawnPoint(position, rotation) && !net::Network::Scene()->LocalPlayer()) {
    net::Network::SpawnLocalPlayer(position, rotation);
  }
  UpdateSessionResults();
}

void FootballGameMode::SessionReady() {
  // A repeated signal stops here. Clearing the flag also ends the per-frame work in OnUpdate, so
  // UpdateTimer does not overwrite the final line set below.
  if (!sessionActive) return;
  sessionActive = false;
  if (okButton) {
    if (const Ref<Text> label = okButton->GetComponentInChildren<Text>()) label->SetText("NEXT");
  }
  const Ref<net::NetworkScene> scene = net::Network::Scene();
  if (scene && scene->LocalPlayer()) {
    scene->DestroyNetworkObject(scene->LocalPlayer());
    scene->SetPlayerObject(*net::Network::playerId, {});
  }
  // If the round ends during a goal pause, UpdateRoundStart no longer runs to hide the countdown.
  if (countdownText) countdownText->Object().SetActive(false);
  if (roundText) roundText->SetText(FinalScoreLine());
  ShowMessage("SESSION OVER!");
  ShowLobby(kLobbyDelay);
}

void FootballGameMode::PlayerJoined(net::PlayerId playerId, Ref<SceneObject> player,
                                    bool /*isNewPlayer*/) {
  log::Info("Player joined: {}", playerId);
  // The object may be null; the player still gets an entry and is listed.
  if (player) {
    player->SetName("Player");
    PaintForTeam(playerId, *player);
  }
  GetPlayerStats(playerId).name = "Player";
  UpdateSessionResults();
}

void FootballGameMode::PlayerLeft(net::PlayerId playerId, Ref<SceneObject> /*player*/) {
  // The entry in playerStats stays, so the goals of a player who has left still count for the
  // team.
  log::Info("Player left: {}", playerId);
  UpdateSessionResults();
}

void FootballGameMode::OnUpdate() {
  GameModeBase::OnUpdate();
  if (!sessionActive) return;
  UpdateTimer();
  UpdateRoundStart();
  UpdateCameras();
}

void FootballGameMode::UpdateTimer() {
  if (sessionEndTime <= 0) return;
  const std::string clock = FormatClock(sessionEndTime - net::Network::SessionTime());
  if (timerText) timerText->SetText(clock);
  // The round began as the session did, and the lobby stands over the clock at the top.
  if (roundText) roundText->SetText(fmt::format("This round ends in {}", clock));
}

std::string FootballGameMode::FinalScoreLine() const {
  const int red = GetTeamScore(0);
  const int blue = GetTeamScore(1);
  if (red == blue) return fmt::format("Round over: a draw, {} - {}", red, blue);
  const int winner = red > blue ? 0 : 1;
  const bool ours = winner == GetPlayerTeam(*net::Network::playerId);
  // The higher score comes first, whichever side it belongs to: Red 1 and Blue 3 read "Blue wins 3
  // - 1".
  return fmt::format("Round over: {} wins {} - {}{}", GetTeamName(winner), std::max(red, blue),
                     std::min(red, blue), ours ? ", well played!" : "");
}

void FootballGameMode::UpdateRoundStart() {
  const int now = net::Network::SessionTime();
  // After a goal at session second 100 the start time is 104: at 101 the countdown shows 3, and at
  // 104 the car is released. Setting the time back to 0 makes that release and its message happen
  // once.
  if (now < roundStartTime) {
    if (countdownText) {
      countdownText->Object().SetActive(true);
      countdownText->SetText(fmt::format("{}", std::max(roundStartTime - now, 0)));
    }
    return;
  }
  if (roundStartTime <= 0) return;
  roundStartTime = 0;
  if (countdownText) countdownText->Object().SetActive(false);
  ShowMessage(engine::unicode::ToUpper(engine::Translate("RaceScene/Go")) + "!");
  SetLocalCarHeld(false);
}

void FootballGameMode::UpdateCameras() {
  const Ref<Camera> eye = Camera::Main();
  const Ref<FollowBody> rig = eye ? eye->Object().GetComponentInParent<FollowBody>() : nullptr;
  const Ref<VehicleController> car = LocalVehicle();
  // Tried again each frame, since the camera rig or the car may not exist yet; once the rig has a
  // target there is nothing left to do.
  if (!rig || rig->targetBody || !car) return;
  rig->targetBody = car->body;
  if (car->bodySyncTransform) {
    rig->targetTransform = car->bodySyncTransform->GetComponent<net::SyncTransform>();
  }
  // Each team looks towards the other's goal.
  const Ref<SceneObject> parent = eye->Object().Parent();
  // The flag keeps this to a single turn, even if the rig is given a target again later.
  if (parent && GetPlayerTeam(*net::Network::playerId) == 0 && !cameraTurned) {
    parent->SetEuler({0, kRedTeamTurn, 0});
    cameraTurned = true;
  }
}

// Messages and the lobby.

void FootballGameMode::ShowMessage(const std::string& text, float duration) {
  // The routine uses the label without a check, so this test has to come before it starts.
  if (!messageText) return;
  StartRoutine(AnimateShowMessage(text, duration));
}

// The text is taken by value because the routine goes on after ShowMessage has returned, when a
// temporary such as GetTeamName(team) + " scored!" is gone.
Routine FootballGameMode::AnimateShowMessage(std::string text, float duration) {
  const Ref<Text> label = messageText;
  const Vec3 scale = messageScale;
  label->Object().SetActive(true);
  label->SetText(text);
  for (float left = kMessageGrowSeconds; left > 0;) {
    // A frame longer than kLongestFrame counts as just that long, so a hitch does not skip the
    // growth.
    left -= std::min(Time::UnscaledDelta(), static_cast<float>(engine::Time::kLongestFrame));
    // Progress runs from 0 to 1: 0.5 seconds left give 0, 0.25 give 0.5 and 0 gives 1. The last
    // step can take the time below zero, and the max keeps progress from passing 1.
    label->Object().SetLocalScale(scale * Animate::EaseOutBack(1 - 2 * std::max(left, 0.0f)));
    co_await NextFrame();
  }
  label->Object().SetLocalScale(scale);
  // The growth is part of the duration: 1.5 seconds leave 1 second of rest, and a duration of 0.5
  // or less hides the label as soon as it has grown.
  if (duration - kMessageGrowSeconds > 0) co_await Seconds(duration - kMessageGrowSeconds);
  label->Object().SetActive(false);
}

void FootballGameMode::ShowLobby(float delay) { StartRoutine(ShowLobbyAfter(delay)); }

Routine FootballGameMode::ShowLobbyAfter(float delay) {
  co_await RealSeconds(delay);
  // The rows are written only while the lobby is active, so it is shown before the refresh.
  SetLobbyShown(true);
  UpdateSessionResults();
}

void FootballGameMode::SetLobbyShown(bool shown) {
  if (lobbyRoot) lobbyRoot->SetActive(shown);
  // Every name reads alike: the lobby says which side the player is on, and so which goal to
  // score in and which to keep.
  if (shown && teamsText && HasPlayerId()) {
    const bool red = GetPlayerTeam(*net::Network::playerId) == 0;
    teamsText->SetTerm({red ? "Football/YouAreRed" : "Football/YouAreBlue"});
  }
}

// Replication.

void FootballGameMode::Serialize(net::NetworkWriter& writer) {
  // Totals are sent and not single goals, so receiving the same state twice changes nothing.
  // Deserialize has to read the two numbers in this order.
  const PlayerStats& local = LocalPlayerStats();
  writer.Put<std::int32_t>(local.goals);
  writer.Put<std::int32_t>(local.ownGoals);
}

void FootballGameMode::Deserialize(net::NetworkReader& reader, net::PlayerId sender) {
  const auto goals = reader.Get<std::int32_t>();
  const auto ownGoals = reader.Get<std::int32_t>();
  PlayerStats& stats = GetPlayerStats(sender);
  stats.name = "Player";
  const int team = GetPlayerTeam(sender);
  if (goals != stats.goals) {
    stats.goals = goals;
    ShowMessage(GetTeamName(team) + " scored!");
  }
  if (ownGoals != stats.ownGoals) {
    stats.ownGoals = ownGoals;
    // An own goal is announced for the other side: from player 3, who is Blue, it gives 1 - 1 = 0
    // and reads "Red scored!".
    ShowMessage(GetTeamName(1 - team) + " scored!");
  }
  UpdateSessionResults();
}

}  // namespace game
