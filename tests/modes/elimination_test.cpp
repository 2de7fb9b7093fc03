#include <gmock/gmock.h>

#include "accounts/profile/player_profile.h"
#include "app/local_servers.h"
#include "engine/animation/spline.h"
#include "engine/content/load.h"
#include "engine/input/input.h"
#include "engine/modelling/roads/road_surface.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/panel.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/ui_rect.h"
#include "modes/abilities/ability.h"
#include "modes/elimination/elimination_checkpoint.h"
#include "modes/elimination/elimination_game_mode.h"
#include "modes/hero/hero.h"
#include "modes/standings/order_objects.h"
#include "platform/storage/preferences.h"
#include "racing/bots/vehicle_ai.h"
#include "racing/collisions/spawn_handler.h"
#include "racing/controls/player_vehicle_controller.h"
#include "racing/track/road.h"
#include "racing/vehicle/vehicle_controller.h"
#include "support/game_test.h"
#include "support/interface_check.h"
#include "support/network_fixture.h"

namespace game {
namespace {

using engine::Ref;
using engine::SceneObject;
using State = EliminationGameMode::State;

TEST(EliminationClockTest, ShowsMinutesSecondsAndHundredthsWithoutRoundingIntoTheNextSecond) {
  const std::pair<float, const char*> kCases[] = {
      {0, "00:00.00"}, {65.07f, "01:05.07"}, {5.999f, "00:05.99"}, {600.5f, "10:00.50"}};
  for (const auto& [seconds, text] : kCases) {
    EXPECT_EQ(EliminationGameMode::FormatRaceClock(seconds), text) << seconds;
  }
}

/// The quarry, with the bots switched on: the player and three bots, all driven here.
class EliminationTest : public test::NetworkTest {
 protected:
  void Enter(int bots = 1, const char* arena = "Elimination_Quarry") {
    platform::Preferences::Get().SetInt("bots", bots);
    GoOnline();
    engine::Scenes::LoadNow(arena);
    mode = EliminationGameMode::Instance;
    RunUntil(net::Network::IsConnectedToSession);
    Deliver();
  }

  void EnterAndStart() {
    Enter();
    RunUntil([&] { return mode->GetState() == State::Racing; }, 10);
  }

  Ref<VehicleController> Car(net::PlayerId player) const {
    const Ref<SceneObject> object = net::Network::Scene()->Players().at(player);
    return object ? object->GetComponent<VehicleController>() : nullptr;
  }

  std::vector<net::PlayerId> Racers() const {
    std::vector<net::PlayerId> ids;
    for (const auto& [id, object] : net::Network::Scene()->Players()) {
      if (object) ids.push_back(id);
    }
    return ids;
  }

  Ref<engine::Collider> BodyCollider(net::PlayerId player) const {
    return Car(player)->body->Object().GetComponent<engine::Collider>();
  }
  /// As the car's body goes through the checkpoint's trigger.
  void Enters(EliminationCheckpoint& checkpoint, net::PlayerId player) const {
    checkpoint.OnTriggerEnter(*BodyCollider(player));
  }

  /// The scores of the frame before, the first given ahead of the rest.
  void ScoreInOrder(std::initializer_list<net::PlayerId> ids) const {
    int score = 300;
    for (const net::PlayerId id : ids) {
      mode->Match().SetPlayerScore(mode->Match().FindPlayer(id).get(), score -= 50);
    }
  }

  /// Drives the player's car with the stats of a garage car, as a player who steers well: at full
  /// throttle, and along the road.
  void DriveWith(PlayerVehicleController::CarStats garageCar) {
    const auto driver =
        net::Network::Scene()->LocalPlayer()->GetComponent<PlayerVehicleController>();
    driver->carStats = garageCar;
    driver->EnableAutoDrive(PlayerVehicleController::DriveMode::ASSIST);
    engine::Input::Get().Push(engine::PointerPressed{{360, 700}});
  }

  Ref<EliminationGameMode> mode;
};

/// What a human's car takes from the garage: every stat at level 1 in a new game, at level 4 a few
/// leagues on.
constexpr PlayerVehicleController::CarStats kNewGameStinger{66, 77, 0.66f};
constexpr PlayerVehicleController::CarStats kUpgradedStinger{84, 98, 0.84f};

TEST_F(EliminationTest, WithBotsOnThreeJoinAndTheCountdownRunsThreeTwoOneGo) {
  Enter();
  EXPECT_EQ(net::Network::LocalBotPlayers().size(), 3u);
  EXPECT_EQ(mode->Match().PlayerCount(), 4);
  EXPECT_EQ(mode->GetState(), State::Countdown);
  ASSERT_FALSE(Car(*net::Network::playerId)->enableEngine.Value());

  std::vector<std::string> shown;
  RunUntil([&] {
    const std::string text(mode->messageText->GetText());
    if (mode->messageText->Object().IsActive() && (shown.empty() || shown.back() != text)) {
      shown.push_back(text);
    }
    return mode->GetState() == State::Racing;
  });
  EXPECT_EQ(shown, (std::vector<std::string>{"3", "2", "1", "GO!"}));
  for (const net::PlayerId id : Racers()) EXPECT_TRUE(Car(id)->enableEngine.Value()) << int(id);

  // A late signal of the relay starts nothing again.
  mode->SessionReady();
  EXPECT_EQ(mode->GetState(), State::Racing);
}

// The bots line up behind the human, who holds the first place, and each one further back drives a
// little slower, so that the slowest is there to be outlasted.
TEST_F(EliminationTest, EachBotFurtherBackOnTheGridDrivesALittleSlower) {
  Enter();
  const std::vector<net::PlayerId> bots = net::Network::LocalBotPlayers();
  ASSERT_EQ(bots.size(), 3u);
  float ahead = Car(*net::Network::playerId)->maxSpeed.Value() * 2;
  for (size_t i = 0; i < bots.size(); ++i) {
    EXPECT_EQ(mode->Match().FindPlayer(bots[i])->startingGridNumber, static_cast<int>(i) + 1);
    const float speed = Car(bots[i])->maxSpeed.Value();
    EXPECT_LT(speed, ahead) << "bot " << i;
    ahead = speed;
  }
  const float first = Car(bots.front())->maxSpeed.Value();
  const float last = Car(bots.back())->maxSpeed.Value();
  EXPECT_NEAR(last / first, 0.75f / 0.85f, 0.01f)
      << "a tenth of the difficulty's half a step a place";
}

TEST_F(EliminationTest, NobodyIsOutBeforeTheStartAndALinkThatComesBackStartsNoOtherMatch) {
  Enter();
  const net::PlayerId me = *net::Network::playerId;
  const net::PlayerId bot = net::Network::LocalBotPlayers().front();
  mode->EliminatePlayer(bot);
  RunFrames(1);
  EXPECT_TRUE(net::Network::Scene()->Players().at(bot));
  RunUntil([&] { return mode->GetState() == State::Racing; }, 10);

  const Ref<SceneObject> car = net::Network::Scene()->LocalPlayer();
  app::LocalServers::Get().Stop();
  RunFor(2);
  app::LocalServers::Get().Start();
  RunUntil(
      [] { return net::Network::ConnectionStatus() == net::NetworkConnectionStatus::Connected; });
  RunFor(2);
  EXPECT_FALSE(net::Network::IsConnectedToSession());
  EXPECT_EQ(net::Network::Scene()->Players().at(me), car);
}

TEST_F(EliminationTest, TheBotSwitchStaysOutOfReachWhileAnotherHumanRaces) {
  Enter();
  const Ref<SceneObject> toggle = mode->botSwitch;
  ASSERT_TRUE(toggle);
  RunUntil([&] { return mode->GetState() == State::Racing; }, 10);
  RunFrames(1);
  EXPECT_TRUE(toggle->IsActive()) << "a race against bots leaves nobody behind";
  EXPECT_EQ(toggle->Find("Caption")->GetComponentInChildren<engine::Text>()->GetText(), "Bots: on");

  auto other = std::make_shared<MatchPlayerInfo>();
  other->playerId = 40;
  other->name = "Rival";
  mode->Match().SetPlayer(other);
  RunFrames(1);
  EXPECT_FALSE(toggle->IsActive());
}

TEST_F(EliminationTest, WithBotsAtTwoNoBotJoinsAndTheMatchWaits) {
  Enter(2);
  RunFor(2);
  EXPECT_TRUE(net::Network::LocalBotPlayers().empty());
  EXPECT_EQ(mode->GetState(), State::Waiting);
  EXPECT_TRUE(mode->waitingPanel->IsActive());
}

TEST_F(EliminationTest, WhenAllButOneHavePassedACheckpointTheLowestScoredIsOut) {
  EnterAndStart();
  RunFor(2);
  EliminationCheckpoint& first = *mode->checkpoints.at(1);
  const std::vector<net::PlayerId> racers = Racers();
  ASSERT_EQ(racers.size(), 4u);
  mode->UpdateMatchPlayersAlive();
  const net::PlayerId last = mode->MatchPlayersAlive().back()->playerId;
  std::vector<net::PlayerId> through;
  for (const net::PlayerId id : racers) {
    if (id != last) through.push_back(id);
  }

  Enters(first, through[0]);
  Enters(first, through[1]);
  Enters(first, through[1]);  // a car counts once
  RunFrames(1);
  EXPECT_EQ(mode->PlayersAlive().size(), 4u);
  Enters(first, through[2]);
  RunFrames(2);
  EXPECT_EQ(mode->PlayersAlive().size(), 3u);
  EXPECT_FALSE(net::Network::Scene()->Players().at(last));
  EXPECT_TRUE(mode->Match().FindPlayer(last));
  const Ref<OrderObjects> board = engine::FindComponent<OrderObjects>();
  EXPECT_TRUE(board->rowCache.at(last)->IsKnockedOut()) << "its row stays, faded";
  EXPECT_FALSE(board->rowCache.at(through[0])->IsKnockedOut());
}

TEST_F(EliminationTest, ACarKnockedOutAsItReachesTheArchSideBySideKnocksOutNobodyElse) {
  EnterAndStart();
  const net::PlayerId me = *net::Network::playerId;
  const std::vector<net::PlayerId> bots = net::Network::LocalBotPlayers();
  ScoreInOrder({me, bots[0], bots[1], bots[2]});
  EliminationCheckpoint& first = *mode->checkpoints.at(1);
  const Ref<engine::Collider> slowest = BodyCollider(bots[2]);
  Enters(first, me);
  Enters(first, bots[0]);
  Enters(first, bots[1]);
  first.OnTriggerEnter(*slowest);  // in the same step, beside the one that put it out
  RunFrames(2);
  EXPECT_EQ(mode->PlayersAlive().size(), 3u);
  EXPECT_TRUE(Car(bots[1]));
  EXPECT_FALSE(Car(bots[2]));
}

TEST_F(EliminationTest, TheCarStillToReachTheArchIsOutThoughItsScoreWasAheadAFrameAgo) {
  EnterAndStart();
  const net::PlayerId me = *net::Network::playerId;
  const std::vector<net::PlayerId> bots = net::Network::LocalBotPlayers();
  // The scores of the last frame; the arch is reached in the physics step after it.
  ScoreInOrder({me, bots[2], bots[1], bots[0]});
  EliminationCheckpoint& first = *mode->checkpoints.at(1);
  Enters(first, me);
  Enters(first, bots[0]);
  Enters(first, bots[1]);
  RunFrames(2);
  EXPECT_TRUE(Car(bots[0])) << "through, though it was last a frame ago";
  EXPECT_FALSE(Car(bots[2]));
}

TEST_F(EliminationTest, TwoCarsThroughTheLastArchInOneStepLeaveAWinner) {
  EnterAndStart();
  const net::PlayerId me = *net::Network::playerId;
  const std::vector<net::PlayerId> bots = net::Network::LocalBotPlayers();
  mode->EliminatePlayer(bots[0]);
  mode->EliminatePlayer(bots[1]);
  mode->Match().SetPlayerScore(mode->Match().FindPlayer(me).get(), 900);
  mode->Match().SetPlayerScore(mode->Match().FindPlayer(bots[2]).get(), 890);
  EliminationCheckpoint& last = *mode->checkpoints.back();
  const Ref<engine::Collider> botCar = BodyCollider(bots[2]);
  Enters(last, me);
  last.OnTriggerEnter(*botCar);
  RunFrames(2);
  EXPECT_EQ(mode->PlayersAlive().size(), 1u);
  EXPECT_TRUE(net::Network::Scene()->LocalPlayer());
  EXPECT_EQ(mode->GetState(), State::GameOver);
}

/// Two cars side by side at the first arch: the player's, and one that another game drives, which
/// that game says went through a moment before or after.
class EliminationDeadHeatTest : public EliminationTest {
 protected:
  static constexpr net::PlayerId kOther = 50;

  void SetUp() override {
    EnterAndStart();
    for (const net::PlayerId bot : net::Network::LocalBotPlayers()) mode->EliminatePlayer(bot);
    auto record = std::make_shared<MatchPlayerInfo>(*mode->Match().LocalPlayer());
    record->playerId = kOther;
    record->controllerPlayerId = kOther;
    record->name = "Other";
    // Spawned as if here, then left to the other game.
    net::Network::AddLocalBot(kOther);
    other = mode->SpawnPlayer(
        record, Car(*net::Network::playerId)->body->Position() + engine::Vec3{3, 0, 0}, {});
    net::Network::RemoveLocalBot(kOther);
    RunFor(1);
    ASSERT_EQ(mode->PlayersAlive().size(), 2u);
  }

  /// The other game's scores and its car's passage, as its mode sends them.
  void OtherReports(float raceTime) const {
    net::NetworkWriter state;
    state.Put<std::uint8_t>(0);
    state.Put<std::int32_t>(static_cast<std::int32_t>(arch().distanceFromStart) + 3);
    state.Put<std::uint8_t>(1);
    state.Put<std::uint8_t>(kOther);
    state.Put<std::uint8_t>(1);
    state.Put<float>(raceTime);
    net::NetworkReader reader(state.Data());
    mode->Deserialize(reader, kOther);
  }

  EliminationCheckpoint& arch() const { return *mode->checkpoints.at(1); }

  Ref<SceneObject> other;
};

TEST_F(EliminationDeadHeatTest, TheCarThatTheOtherGameSaysWentThroughFirstIsThroughHere) {
  Enters(arch(), kOther);  // seen here, which counts for nothing
  Enters(arch(), *net::Network::playerId);
  const float mine = arch().passageTimes.at(*net::Network::playerId);
  RunFrames(1);
  EXPECT_TRUE(net::Network::Scene()->LocalPlayer()) << "nobody has yet been heard of";
  OtherReports(mine - 0.01f);
  RunFrames(2);
  EXPECT_FALSE(net::Network::Scene()->LocalPlayer());
  EXPECT_EQ(mode->GetState(), State::GameOver);
  // The results agree with the arch: behind the car through before it.
  EXPECT_LT(mode->Match().LocalPlayer()->score, mode->Match().FindPlayer(kOther)->score);
  EXPECT_EQ(mode->Match().PlayersByScore().front()->playerId, kOther);
}

TEST_F(EliminationDeadHeatTest, ACarThroughFirstHereStaysThroughWhenTheOtherComesLate) {
  Enters(arch(), *net::Network::playerId);
  const float mine = arch().passageTimes.at(*net::Network::playerId);
  RunFrames(1);
  OtherReports(mine + 0.01f);
  RunFrames(2);
  EXPECT_TRUE(net::Network::Scene()->LocalPlayer());
  EXPECT_TRUE(other) << "the other game takes its own car out";
  EXPECT_EQ(mode->GetState(), State::Racing);
}

TEST_F(EliminationDeadHeatTest, APeerCannotReportACarThatItDoesNotDrive) {
  Enters(arch(), kOther);
  net::NetworkWriter state;
  state.Put<std::uint8_t>(0);
  state.Put<std::int32_t>(0);
  state.Put<std::uint8_t>(1);
  state.Put<std::uint8_t>(kOther);
  state.Put<std::uint8_t>(1);
  state.Put<float>(-5);
  state.Put<std::uint8_t>(1);  // nor say that it is out
  state.Put<std::uint8_t>(kOther);
  net::NetworkReader reader(state.Data());
  mode->Deserialize(reader, *net::Network::playerId + 7);
  RunFrames(2);
  EXPECT_FALSE(arch().HasEntered(kOther));
  EXPECT_FALSE(mode->IsKnockedOut(kOther));
  EXPECT_TRUE(net::Network::Scene()->LocalPlayer());
}

TEST_F(EliminationDeadHeatTest, ThePlayersThatAGameSaysAreOutLeaveTheField) {
  net::NetworkWriter state;
  state.Put<std::uint8_t>(0);
  state.Put<std::int32_t>(0);
  state.Put<std::uint8_t>(0);
  state.Put<std::uint8_t>(1);
  state.Put<std::uint8_t>(kOther);
  net::NetworkReader reader(state.Data());
  EXPECT_EQ(mode->PlayersInRace(), 2);
  mode->Deserialize(reader, kOther);
  EXPECT_TRUE(mode->IsKnockedOut(kOther));
  EXPECT_EQ(mode->PlayersInRace(), 1);
}

TEST_F(EliminationTest, TheLastCarLeftWinsAndTheResultsFollow) {
  EnterAndStart();
  const net::PlayerId me = *net::Network::playerId;
  const PlayerProfile& profile = PlayerProfile::local();
  const int completed = profile.matchesCompleted;
  const int won = profile.matchesWon;
  for (const net::PlayerId bot : net::Network::LocalBotPlayers()) {
    mode->Match().SetPlayerScore(mode->Match().FindPlayer(bot).get(), 1);
  }
  mode->Match().SetPlayerScore(mode->Match().FindPlayer(me).get(), 500);
  for (const net::PlayerId bot : net::Network::LocalBotPlayers()) mode->EliminatePlayer(bot);
  RunFrames(2);
  EXPECT_EQ(mode->GetState(), State::GameOver);
  EXPECT_EQ(std::string(mode->messageText->GetText()), "Victory!");
  EXPECT_TRUE(net::Network::LocalBotPlayers().empty());
  EXPECT_FALSE(Car(me)->enableEngine.Value());
  EXPECT_EQ(profile.matchesCompleted, completed + 1);
  EXPECT_EQ(profile.matchesWon, won + 1);
  RunFor(1.5);
  EXPECT_TRUE(engine::FindObject("MatchResultScreen(Clone)"));
}

TEST_F(EliminationTest, APlayerOutWithOthersStillRacingSeesEliminated) {
  EnterAndStart();
  const net::PlayerId me = *net::Network::playerId;
  const int completed = PlayerProfile::local().matchesCompleted;
  const int won = PlayerProfile::local().matchesWon;
  for (const net::PlayerId bot : net::Network::LocalBotPlayers()) {
    mode->Match().SetPlayerScore(mode->Match().FindPlayer(bot).get(), 100);
  }
  // Held against the barrier as it goes out, the car had been told to steer away.
  mode->ShowInfoMessage("Steer left or right to get away", 3);
  mode->EliminatePlayer(me);
  EXPECT_EQ(mode->GetState(), State::GameOver);
  EXPECT_EQ(std::string(mode->messageText->GetText()), "Eliminated!");
  RunFrames(1);
  EXPECT_EQ(std::string(mode->messageText->GetText()), "You were eliminated!") << "as its car goes";
  RunFrames(1);
  EXPECT_FALSE(mode->infoMessageText->Object().IsActive()) << "no hint over the knock-out";
  RunFor(1.5);
  const Ref<SceneObject> ownPlace = engine::FindObject("OwnPlace");
  ASSERT_TRUE(ownPlace) << "the best three are all bots";
  EXPECT_THAT(std::string(ownPlace->GetComponent<engine::Text>()->GetText()),
              testing::MatchesRegex("Knocked out!\nYou came 4th of 4 with [0-9]+ points"));
  EXPECT_EQ(PlayerProfile::local().matchesCompleted, completed + 1);
  EXPECT_EQ(PlayerProfile::local().matchesWon, won);
  EXPECT_FALSE(net::Network::Scene()->LocalPlayer());
}

TEST_F(EliminationTest, ACarThatFallsOffIsAnnouncedAndComesBack) {
  EnterAndStart();
  const net::PlayerId me = *net::Network::playerId;
  mode->DestroyLocalPlayer(me, {0, 1, 0}, nullptr, true);
  RunFrames(1);
  EXPECT_EQ(std::string(mode->messageText->GetText()), "You were eliminated!");
  RunFor(2.5);
  EXPECT_TRUE(net::Network::Scene()->LocalPlayer());
  EXPECT_EQ(mode->GetState(), State::Racing);
}

/// The local car's action button as it looks empty, and the car handed a freeze.
struct HeldPowerup {
  Ref<Hero> hero;
  Ref<SceneObject> holder;
  Ref<engine::Panel> face;
  float empty = 0;
};

HeldPowerup HandAFreeze(const EliminationGameMode& mode) {
  const Ref<Hero> hero = net::Network::Scene()->LocalPlayer()->GetComponent<Hero>();
  const Ref<engine::Panel> face = mode.actionButton->GetComponent<engine::Panel>();
  HeldPowerup held{hero, mode.actionButton->Parent(), face, face->color.r};
  hero->SetPowerup(engine::LoadTemplate<Ability>("powerups/freeze"));
  return held;
}

/// The players a hundred points apart, first to last.
std::vector<MatchInfo::Player> SpreadScores(MatchInfo& match) {
  std::vector<MatchInfo::Player> players = match.Players();
  for (size_t i = 0; i < players.size(); ++i) {
    match.SetPlayerScore(players[i].get(), 400 - 100 * static_cast<int>(i));
  }
  return players;
}

/// The pixels between the last letter of a standings row's name and the first of its score.
float SpaceBeforeScore(OrderScore& row) {
  const auto letters = [&](const char* label) {
    engine::Text& text = *row.Object().Find(label)->GetComponent<engine::Text>();
    const float left = text.GetComponent<engine::UiRect>()->ScreenRect().min.x;
    return std::pair{left + text.Shaped().Extent().min.x, left + text.Shaped().Extent().max.x};
  };
  return letters("Score").first - letters("Name").second;
}

/// Quarry Knockout against the bots, entered from the online menu by taps.
class KnockoutTest : public test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    EnterArena(false);
  }

  /// From the city to the arena that the online menu shows first, or to the one after it, and
  /// into it against the bots.
  void EnterArena(bool next) {
    Play(R"(include parts/into_city.play
wait 1
tap "Online"
until "RACE!" 20
wait 2.5)");
    if (next) Play("tap Selected/Next\nwait 0.5");
    Play(R"(tap "RACE!"
until "Waiting for players…" 20
wait 1.5
tap "Race the bots"
until "GO!" 20)");
  }
};

// Half a minute down the road, a score in four figures stands clear of the player's name.
TEST_F(KnockoutTest, TheStandingsKeepTheNameClearOfAFourFigureScore) {
  Play("key Up 36");
  const Ref<OrderScore> row =
      engine::FindComponent<OrderObjects>()->rowCache.at(*net::Network::playerId);
  ASSERT_GE(row->Score(), 1000);
  EXPECT_EQ(row->Name(), "Player 2391820");
  EXPECT_GE(SpaceBeforeScore(*row), 8);
}

// Where the quarry's road runs four metres up, a missile starts over the thrower's own road and
// not at a height that lies under it.
TEST_F(KnockoutTest, AMissileTappedOffOnARaisedRoadHitsTheCarAhead) {
  const Ref<VehicleController> me =
      net::Network::Scene()->LocalPlayer()->GetComponent<VehicleController>();
  const Ref<SceneObject> bot =
      net::Network::Scene()->Players().at(net::Network::LocalBotPlayers().front());
  const Ref<VehicleController> target = bot->GetComponent<VehicleController>();
  bot->GetComponent<VehicleAI>()->SetEnabled(false);
  target->throttle = 0;
  const Vec3 at{62.5f, 4.6f, 1132.3f};
  const Vec3 along = Normalized(Vec3{39.9f, 0, 33.4f});
  const Quat heading = engine::FromEuler({0, 50.1f, 0});
  me->body->SetPosition(at);
  me->body->SetRotation(heading);
  target->body->SetPosition(at + along * 20.0f);
  target->body->SetRotation(heading);
  Play("wait 1.5");
  ASSERT_GT(target->body->Position().y, 3.5f) << "on the raised road";
  me->GetComponent<Hero>()->SetPowerup(engine::LoadTemplate<Ability>("powerups/missile"));
  Play("wait 0.5\ntap ActionHolder/Action");
  RunUntil([&] { return target->body->Position().y > 10; }, 2);
  EXPECT_GT(target->body->Position().y, 10) << "thrown up into the air";
}

/// Either arena, entered from the online menu by taps, with the player's car some way down the
/// road.
class ArenaRoadTest : public KnockoutTest, public testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    EnterArena(std::string_view(GetParam()) == "Fog Run");
    Play("key Up 5");
  }
};

// A car knocked onto its side comes back on its wheels on the road where it lay, and not at the
// road's first metre behind the wall at the start, from where it could never rejoin the race.
TEST_P(ArenaRoadTest, ACarLeftOnItsSideIsPutBackOnTheRoadWhereItLay) {
  const Ref<VehicleController> car =
      net::Network::Scene()->LocalPlayer()->GetComponent<VehicleController>();
  const Ref<SpawnHandler> protection = car->Object().GetComponentInChildren<SpawnHandler>();
  ASSERT_FALSE(protection->IsGhost());
  const Road& road = *Road::Instance;
  const double lay = road.ProjectToRoad(car->body->Position());
  const Vec3 nose = car->body->Rotation() * kForward;
  const Quat onItsSide = engine::FromEuler({0, engine::Degrees(std::atan2(nose.x, nose.z)), 90});
  RunUntil(
      [&] {
        if (protection->IsGhost()) return true;
        car->body->SetRotation(onItsSide);
        return false;
      },
      5);
  ASSERT_TRUE(protection->IsGhost()) << "never put back";
  const Vec3 back = car->body->Position();
  EXPECT_NEAR(road.ProjectToRoad(back), lay, 10 / road.splineComputer->Length());
  EXPECT_LT(road.GetComponent<engine::RoadSurface>()->DistanceFromEdge(back), 0);
  EXPECT_GT((car->body->Rotation() * kUp).y, 0.9f);
}

INSTANTIATE_TEST_SUITE_P(Arenas, ArenaRoadTest, testing::Values("Quarry Knockout", "Fog Run"),
                         [](const auto& info) {
                           const std::string name = info.param;
                           return name.substr(0, name.find(' '));
                         });

TEST_F(EliminationTest, TheActionButtonShowsTheHeldPowerupAndNothingOnceItIsUsed) {
  EnterAndStart();
  const auto [hero, holder, face, empty] = HandAFreeze(*mode);
  RunFor(0.5);
  const Ref<SceneObject> icon = holder->Find("Icon");
  ASSERT_TRUE(icon);
  EXPECT_EQ(icon->GetComponent<engine::Image>()->sprite, hero->Powerup()->icon);
  EXPECT_GT(face->color.r, empty + 0.1f) << "it lights up";

  hero->SetPowerup({});
  RunFrames(3);
  EXPECT_FALSE(holder->Find("Icon"));
  EXPECT_FLOAT_EQ(face->color.r, empty) << "grey again";
}

TEST_F(EliminationTest, ACarLostWithItsPowerupTakesTheIconWithIt) {
  EnterAndStart();
  const auto [hero, holder, face, empty] = HandAFreeze(*mode);
  RunFor(0.5);
  ASSERT_TRUE(holder->Find("Icon"));

  const net::PlayerId me = *net::Network::playerId;
  mode->DestroyLocalPlayer(me, {0, 1, 0}, nullptr, true);
  RunFor(2.5);
  ASSERT_TRUE(net::Network::Scene()->LocalPlayer());
  EXPECT_FALSE(holder->Find("Icon")) << "the new car holds nothing";
  EXPECT_FLOAT_EQ(face->color.r, empty) << "grey again";
}

TEST_F(EliminationTest, TheHudAndTheWaitingPanelFitEveryScreen) {
  Enter(0);
  RunFor(1);
  ASSERT_TRUE(mode->waitingPanel->IsActive());
  EXPECT_THAT(test::InterfaceProblemsOnAnyScreen(*mode->ingameUI), testing::IsEmpty());
}

TEST_F(EliminationTest, ByDistanceTheCloudTakesTheCarThatStaysBehind) {
  Enter(1, "Elimination_Glacier");
  RunUntil([&] { return mode->GetState() == State::Racing; }, 10);
  const Ref<EliminationPoisonCloud> cloud = engine::FindComponent<EliminationPoisonCloud>();
  ASSERT_TRUE(cloud);
  const float startingSpeed = cloud->minSpeed;
  // The player never drives off the grid.
  RunUntil([&] { return mode->GetState() == State::GameOver; }, 20);
  EXPECT_FALSE(net::Network::Scene()->LocalPlayer());
  EXPECT_EQ(std::string(mode->messageText->GetText()), "You were eliminated!");
  EXPECT_GE(mode->PlayersAlive().size(), 2u);
  EXPECT_GT(cloud->minSpeed, startingSpeed);
}

// A car that fell off waits two seconds for its new one; it is still in the race, so the arch
// waits for it as for any other, and it is the one out when the others are all through first.
TEST_F(EliminationTest, ACarWaitingToComeBackCountsInTheArchsFieldAndIsOutIfLast) {
  EnterAndStart();
  const net::PlayerId me = *net::Network::playerId;
  const std::vector<net::PlayerId> bots = net::Network::LocalBotPlayers();
  ScoreInOrder({me, bots[0], bots[1], bots[2]});
  const net::PlayerId fallen = bots[2];
  mode->Respawn(fallen);
  RunFrames(1);
  ASSERT_FALSE(Car(fallen));
  EXPECT_FALSE(mode->IsKnockedOut(fallen)) << "only waiting";
  EliminationCheckpoint& first = *mode->checkpoints.at(1);
  Enters(first, me);
  Enters(first, bots[0]);
  RunFrames(2);
  EXPECT_TRUE(Car(bots[1])) << "with four in the race, two through put nobody out";
  Enters(first, bots[1]);
  RunFrames(2);
  EXPECT_TRUE(mode->IsKnockedOut(fallen));
  RunFor(3);
  EXPECT_FALSE(Car(fallen)) << "no car comes back for a player who is out";
  for (const net::PlayerId id : {me, bots[0], bots[1]}) EXPECT_TRUE(Car(id)) << int(id);
  EXPECT_EQ(mode->GetState(), State::Racing);
}

TEST_F(EliminationTest, TheRaceGoesOnWhileTheOnlyOtherCarWaitsToComeBack) {
  EnterAndStart();
  const std::vector<net::PlayerId> bots = net::Network::LocalBotPlayers();
  for (size_t i = 1; i < bots.size(); ++i) mode->EliminatePlayer(bots[i]);
  RunFrames(2);
  ASSERT_EQ(mode->PlayersAlive().size(), 2u);
  mode->Respawn(bots[0]);
  RunFrames(2);
  EXPECT_EQ(mode->GetState(), State::Racing) << "one car on the road is no win yet";
  RunFor(3);
  EXPECT_TRUE(Car(bots[0]));
  EXPECT_EQ(mode->GetState(), State::Racing);
}

/// The rows that show, in their order on the board.
std::vector<Ref<OrderScore>> ShownRows(const OrderObjects& board) {
  std::vector<Ref<OrderScore>> rows;
  for (const auto& [id, row] : board.rowCache) {
    if (row && row->Object().IsActive()) rows.push_back(row);
  }
  std::ranges::sort(rows, std::less{}, [](const Ref<OrderScore>& row) { return row->Order(); });
  return rows;
}

TEST_F(EliminationTest, TheBoardShowsThreeLeadersAndThenTheFourthOrThePlayersOwnRow) {
  Enter();
  MatchInfo& match = mode->Match();
  for (const net::PlayerId extra : {70, 71}) {
    auto record = std::make_shared<MatchPlayerInfo>();
    record->playerId = extra;
    record->name = fmt::format("Guest {}", extra);
    record->controller = MatchPlayerInfo::ControllerType::Bot;
    match.SetPlayer(record);
  }
  int score = 600;
  for (const MatchInfo::Player& player : std::vector(match.Players())) {
    if (!net::Network::IsLocalHumanPlayer(player->playerId))
      match.SetPlayerScore(player.get(), score -= 50);
  }
  MatchPlayerInfo& me = *match.LocalPlayer();
  const Ref<OrderObjects> board = engine::FindComponent<OrderObjects>();

  match.SetPlayerScore(&me, 530);  // second
  std::vector<Ref<OrderScore>> rows = ShownRows(*board);
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[3]->Order(), 4);

  match.SetPlayerScore(&me, 10);  // sixth, shown in the fourth row once the places may change
  RunFor(board->PlacesStand() + 0.5);
  rows = ShownRows(*board);
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[3]->Order(), 6);
  EXPECT_EQ(rows[3]->Name(), me.name);
  const engine::Rect corner = board->GetComponent<engine::UiRect>()->ScreenRect();
  EXPECT_NEAR(rows[0]->GetComponent<engine::UiRect>()->ScreenRect().min.x, corner.min.x - 15, 0.5);
  EXPECT_NEAR(rows[0]->GetComponent<engine::UiRect>()->ScreenRect().max.y, corner.max.y, 0.5);
  for (size_t i = 1; i < rows.size(); ++i) {
    const engine::Rect above = rows[i - 1]->GetComponent<engine::UiRect>()->ScreenRect();
    const engine::Rect below = rows[i]->GetComponent<engine::UiRect>()->ScreenRect();
    EXPECT_NEAR(below.min.x - above.min.x, 11, 0.5);
    EXPECT_NEAR(above.min.y - below.max.y, board->pad, 0.5);
  }

  match.RemovePlayer(70);
  EXPECT_FALSE(board->rowCache.contains(70));
}

/// The board of a match of four a hundred points apart, settled.
class StandingsTest : public EliminationTest {
 protected:
  void EnterFourApart() {
    Enter();
    players = SpreadScores(mode->Match());
    ASSERT_EQ(players.size(), 4u);
    board = engine::FindComponent<OrderObjects>();
    RunFor(1);
  }

  std::vector<MatchInfo::Player> players;
  Ref<OrderObjects> board;
};

// Two rows that change places pass one over the other: neither leaves the board on the way, and
// the one that overtakes is the one that reads whole.
TEST_F(StandingsTest, RowsThatChangePlacesStayInSightWithTheOvertakerOnTop) {
  ASSERT_NO_FATAL_FAILURE(EnterFourApart());
  MatchInfo& match = mode->Match();
  const engine::Rect boardRect = board->GetComponent<engine::UiRect>()->ScreenRect();
  // Second and third swap, and swap back once the places may change again, as two cars side by
  // side do; then the last overtakes two at once.
  const std::vector<std::pair<int, int>> swaps = {{2, 1}, {1, 2}, {3, 1}};
  for (const auto& [rising, falling] : swaps) {
    match.SetPlayerScore(players[rising].get(), players[falling]->score + 5);
    const Ref<OrderScore> overtaker = board->rowCache.at(players[rising]->playerId);
    for (int frame = 0; frame < 15; ++frame) {
      RunFrames(1);
      SCOPED_TRACE(fmt::format("frame {} after {} passed {}", frame, players[rising]->name,
                               players[falling]->name));
      const std::vector<Ref<OrderScore>> rows = ShownRows(*board);
      ASSERT_EQ(rows.size(), 4u);
      const engine::Rect over = overtaker->GetComponent<engine::UiRect>()->ScreenRect();
      for (const Ref<OrderScore>& row : rows) {
        EXPECT_EQ(row->Alpha(), 1) << row->Name() << " left the board";
        const engine::Rect rect = row->GetComponent<engine::UiRect>()->ScreenRect();
        EXPECT_LT(std::abs(rect.Center().y - boardRect.max.y), boardRect.Size().y + 100)
            << row->Name() << " off the board";
        if (row != overtaker && rect.min.y < over.max.y && over.min.y < rect.max.y) {
          EXPECT_GT(overtaker->Object().SiblingIndex(), row->Object().SiblingIndex())
              << row->Name() << " drawn over the row that passes it";
        }
      }
    }
    RunFor(board->PlacesStand());
  }
  RunFor(1);
  EXPECT_EQ(ShownRows(*board).size(), 4u);
}

// While the places stand after a change, a car that passes back does not show a score out of
// order with its place: the board never reads "2. 130" over "3. 133".
TEST_F(StandingsTest, TheScoresOnTheBoardNeverContradictThePlaces) {
  ASSERT_NO_FATAL_FAILURE(EnterFourApart());
  MatchInfo& match = mode->Match();
  match.SetPlayerScore(players[2].get(), players[1]->score + 5);  // placed at once
  RunFrames(1);
  match.SetPlayerScore(players[1].get(), players[2]->score + 5);  // while the places stand
  for (int frame = 0; frame < engine::RoundToInt((board->PlacesStand() + 0.5) / Time::kFrame);
       ++frame) {
    const std::vector<Ref<OrderScore>> rows = ShownRows(*board);
    ASSERT_EQ(rows.size(), 4u);
    for (size_t i = 1; i < rows.size(); ++i) {
      ASSERT_GE(rows[i - 1]->Score(), rows[i]->Score())
          << "frame " << frame << ": " << rows[i - 1]->Name() << " above " << rows[i]->Name();
    }
    RunFrames(1);
  }
  const std::vector<Ref<OrderScore>> rows = ShownRows(*board);
  EXPECT_EQ(rows[1]->Name(), players[1]->name) << "the new order once the places may change";
  EXPECT_EQ(rows[1]->Score(), players[1]->score);
}

// A row has its score and the start of its name side by side, for the longest name a player can
// take and a score that a long match reaches.
TEST_F(StandingsTest, ANameNeverRunsIntoItsScore) {
  ASSERT_NO_FATAL_FAILURE(EnterFourApart());
  MatchInfo& match = mode->Match();
  MatchPlayerInfo& me = *match.LocalPlayer();
  const struct {
    std::string name;
    int score;
    bool whole;
  } cases[] = {
      {"Player 2391820", 1046, true},
      {"Player 2391820", 99'999, true},
      {"Wilhelmina Thundergas", 12'345, false},
      {"ÆØÅÆØÅÆØÅÆØÅÆØÅÆØÅÆØ", 10'460, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    me.name = c.name;
    match.SetPlayerScore(&me, c.score);
    RunFor(board->PlacesStand() + 0.5);
    const Ref<OrderScore> row = board->rowCache.at(me.playerId);
    EXPECT_THAT(test::InterfaceProblems(row->Object()), testing::IsEmpty());
    EXPECT_GE(SpaceBeforeScore(*row), 8);
    if (c.whole) {
      EXPECT_EQ(row->Name(), c.name);
    } else {
      EXPECT_THAT(row->Name(), testing::EndsWith("…"));
      EXPECT_TRUE(c.name.starts_with(row->Name().substr(0, row->Name().size() - 3)));
    }
  }
}

TEST_F(StandingsTest, TwoCarsThatSwapEveryFrameLeaveTheRowsTimeToLand) {
  ASSERT_NO_FATAL_FAILURE(EnterFourApart());
  MatchInfo& match = mode->Match();
  const auto shownOrder = [&] {
    std::vector<std::string> names;
    for (const Ref<OrderScore>& row : ShownRows(*board)) names.push_back(row->Name());
    return names;
  };
  const double seconds = 2;
  const int frames = engine::RoundToInt(seconds / Time::kFrame);
  int changes = 0;
  std::vector<std::string> last = shownOrder();
  for (int frame = 0; frame < frames; ++frame) {
    const int lead = frame % 2 == 0 ? 1 : 2;
    match.SetPlayerScore(players[lead].get(), 300 + frame + 1);
    RunFrames(1);
    if (const std::vector<std::string> now = shownOrder(); now != last) {
      ++changes;
      last = now;
    }
  }
  EXPECT_LE(changes, engine::RoundToInt(seconds / board->PlacesStand()) + 1);
  EXPECT_GE(changes, 2) << "the order still follows the race";

  RunFor(1);
  const std::vector<Ref<OrderScore>> rows = ShownRows(*board);
  for (size_t i = 1; i < rows.size(); ++i) {
    const engine::Rect above = rows[i - 1]->GetComponent<engine::UiRect>()->ScreenRect();
    const engine::Rect below = rows[i]->GetComponent<engine::UiRect>()->ScreenRect();
    EXPECT_NEAR(above.min.y - below.max.y, board->pad, 0.5) << "landed in their places";
  }
}

struct Pace {
  const char* arena;
  const char* car;
  PlayerVehicleController::CarStats garageCar;
};

class EliminationPaceTest : public EliminationTest, public testing::WithParamInterface<Pace> {};

TEST_P(EliminationPaceTest, ThePlayersGarageCarAndTheBestBotRaceAtOnePace) {
  Enter(1, GetParam().arena);
  RunUntil([&] { return mode->GetState() == State::Racing; }, 10);
  DriveWith(GetParam().garageCar);
  // Off the grid and up to speed, and not yet at the first arch.
  RunFor(1.5);
  std::map<net::PlayerId, int> before;
  for (const MatchInfo::Player& player : mode->Match().Players()) {
    before[player->playerId] = player->score;
  }
  RunFor(2);
  ASSERT_EQ(Racers().size(), 4u);
  const net::PlayerId me = *net::Network::playerId;
  const MatchInfo& match = mode->Match();
  const int mine = match.FindPlayer(me)->score - before[me];
  int bestBot = 0;
  for (const net::PlayerId bot : net::Network::LocalBotPlayers()) {
    bestBot = std::max(bestBot, match.FindPlayer(bot)->score - before[bot]);
  }
  EXPECT_GT(mine, 60);
  EXPECT_NEAR(bestBot, mine, mine * 0.15);
}

INSTANTIATE_TEST_SUITE_P(Arenas, EliminationPaceTest,
                         testing::Values(Pace{"Elimination_Quarry", "NewGame", kNewGameStinger},
                                         Pace{"Elimination_Quarry", "Upgraded", kUpgradedStinger},
                                         Pace{"Elimination_Glacier", "NewGame", kNewGameStinger},
                                         Pace{"Elimination_Glacier", "Upgraded", kUpgradedStinger}),
                         [](const auto& info) {
                           return fmt::format("{}{}", std::string_view(info.param.arena).substr(12),
                                              info.param.car);
                         });

class KnockoutLengthTest : public EliminationTest,
                           public testing::WithParamInterface<PlayerVehicleController::CarStats> {};

// The quarry's arches lie far enough apart that a knockout is a race: a player who drives the road
// in a new game's car is still in it a minute after the start, whoever drops out.
TEST_P(KnockoutLengthTest, APlayerWhoDrivesTheRoadRacesForAtLeastAMinute) {
  EnterAndStart();
  DriveWith(GetParam());
  RunUntil([&] { return mode->GetState() == State::GameOver; }, 300);
  EXPECT_GE(mode->RaceTime(), 60);
}

INSTANTIATE_TEST_SUITE_P(GarageCars, KnockoutLengthTest,
                         testing::Values(kNewGameStinger, kUpgradedStinger),
                         [](const auto& info) { return info.index == 0 ? "NewGame" : "Upgraded"; });

/// An arena, and how far off the road's line a car heads at the wall at its end.
using RoadEnd = std::pair<const char*, float>;

class RoadEndTest : public EliminationTest, public testing::WithParamInterface<RoadEnd> {};

// A car that reaches the end of the road with the throttle held, even after the match, drives into
// the wall there and stays on the road, whichever corner it heads for.
TEST_P(RoadEndTest, ACarAtFullThrottleStaysWithinTheWallsAtTheRoadsEnd) {
  const auto [arena, heading] = GetParam();
  Enter(1, arena);
  RunUntil([&] { return mode->GetState() == State::Racing; }, 10);
  const Ref<engine::Spline> road = engine::FindObject("Road")->GetComponent<engine::Spline>();
  const engine::SplineSample end = road->Evaluate(1);
  const Vec3 forward = engine::Normalized(engine::ProjectOnPlane(end.forward, {0, 1, 0}));
  const Vec3 right = engine::Cross({0, 1, 0}, forward);

  const Ref<VehicleController> car = Car(*net::Network::playerId);
  car->body->SetPosition(end.position - forward * 30.0f + Vec3{0, 1, 0});
  car->body->SetRotation(engine::AngleAxis(heading, Vec3{0, 1, 0}) * engine::LookRotation(forward));
  car->body->SetVelocity(car->body->Rotation() * Vec3{0, 0, 30});
  engine::Input::Get().Push(engine::PointerPressed{{360, 700}});
  RunFor(5);

  const Vec3 offset = car->body->Position() - end.position;
  EXPECT_LT(engine::Dot(offset, forward), 0) << "past the end wall";
  EXPECT_LT(std::abs(engine::Dot(offset, right)), 14) << "beside the road";
  EXPECT_GT(offset.y, -3) << "below the road";
}

INSTANTIATE_TEST_SUITE_P(
    Arenas, RoadEndTest,
    testing::Values(RoadEnd{"Elimination_Quarry", -30}, RoadEnd{"Elimination_Quarry", 30},
                    RoadEnd{"Elimination_Glacier", -30}, RoadEnd{"Elimination_Glacier", 30}),
    [](const auto& info) {
      return std::string(info.param.first).substr(12) + (info.param.second < 0 ? "Left" : "Right");
    });

TEST_F(EliminationTest, ByDistanceTheCloudLeavesOneCarBeforeAnyonePassesTheLastArch) {
  Enter(1, "Elimination_Glacier");
  RunUntil([&] { return mode->GetState() == State::Racing; }, 10);
  // The fastest car of the field, at full speed all the way.
  DriveWith(kUpgradedStinger);
  RunUntil([&] { return mode->PlayersAlive().size() <= 1 || mode->GetState() != State::Racing; },
           60);
  EXPECT_EQ(mode->PlayersAlive().size(), 1u);
  EXPECT_EQ(mode->checkpoints.back()->EnteredCount(), 0);
  EXPECT_EQ(std::string(mode->messageText->GetText()), "Victory!");
}

/// The event's knockout, entered from the online menu and raced against the bots.
class KnockoutFromTheMenuTest : public test::GameTest {};

TEST_F(KnockoutFromTheMenuTest, TheStartWordStandsClearOfThePlayersNameOnEveryScreen) {
  Play("include parts/into_city.play\nwait 1\ntap \"Online\"\nuntil \"RACE!\" 20\nwait 2.5");
  Play("tap \"RACE!\"\nuntil \"Race the bots\" 20\nwait 1.5\ntap \"Race the bots\"");
  Play("until \"GO!\" 20");
  const Ref<EliminationGameMode> mode = EliminationGameMode::Instance;
  const std::string own = mode->Match().LocalPlayer()->name;
  Ref<SceneObject> name;
  for (const Ref<SceneObject>& floater : mode->Object().Find("UI/Floaters")->Children()) {
    const Ref<SceneObject> label = floater->Find("Name");
    if (label && label->GetComponent<engine::Text>()->GetText() == own) name = label;
  }
  ASSERT_TRUE(name);
  test::OnEveryScreen([&](const std::string& where) {
    RunFrames(2);
    const engine::Rect word = test::TextInk(mode->messageText->Object());
    const engine::Rect label = test::TextInk(*name);
    EXPECT_FALSE(word.Overlaps(label))
        << where << ": the word from " << word.min.y << " to " << word.max.y << ", the name from "
        << label.min.y << " to " << label.max.y;
  });
}

TEST_F(KnockoutFromTheMenuTest, AfterARaceAgainstTheBotsTheMenusRaceLooksForPlayersAgain) {
  Play("include parts/into_city.play\nwait 1\ntap \"Online\"\nuntil \"RACE!\" 20\nwait 2.5");
  Play("tap \"RACE!\"\nuntil \"Race the bots\" 20\nwait 1.5\ntap \"Race the bots\"");
  Play("until \"GO!\" 20");
  ASSERT_TRUE(EliminationGameMode::Instance);
  ASSERT_FALSE(net::Network::LocalBotPlayers().empty());
  Play("tap Top/Quit\nuntil \"Leave\" 5\ntap \"Leave\"");
  Play("until \"RACE!\" 20\nwait 2.5\ntap \"RACE!\"\nuntil \"Waiting for players…\" 20\nwait 3");
  const Ref<EliminationGameMode> mode = EliminationGameMode::Instance;
  ASSERT_TRUE(mode);
  EXPECT_EQ(mode->GetState(), State::Waiting) << "no bots came without being asked for";
  EXPECT_TRUE(net::Network::LocalBotPlayers().empty());
}

}  // namespace
}  // namespace game
