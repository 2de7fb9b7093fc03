#include "modes/football/football.h"

#include <gmock/gmock.h>

#include "engine/physics/rigid_body.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "engine/ui/graphics/panel.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/interface.h"
#include "modes/football/football_game_mode.h"
#include "net/scene/network_scene.h"
#include "net/session/network.h"
#include "racing/vehicle/vehicle_controller.h"
#include "support/game_test.h"
#include "support/interface_check.h"
#include "support/join_as_peer.h"

namespace game {
namespace {

using engine::Ref;
using test::TestPeer;

/// The event's football match, entered from the online menu, alone in its session.
class FootballTest : public test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    Play("include parts/into_football.play");
    mode = FootballGameMode::Instance;
    ASSERT_TRUE(mode);
  }

  TestPeer& JoinPeer() {
    net::FindSession request{.filter = mode->GetSessionKey(),
                             .minPlayers = 1,
                             .maxPlayers = 8,
                             .gameMode = fmt::format("{}", static_cast<int>(mode->gameModeType)),
                             .level = std::string(engine::Scenes::Active().Name())};
    TestPeer& peer = test::JoinAsPeer(request);
    RunFrames(3);
    return peer;
  }

  void SendGoals(TestPeer& peer, std::int32_t goals, std::int32_t ownGoals) {
    net::NetworkWriter writer;
    writer.Put<std::int32_t>(goals);
    writer.Put<std::int32_t>(ownGoals);
    peer.SendUpdate(mode->id, writer.Data(), net::DeliveryMethod::ReliableOrdered);
    RunFrames(3);
  }

  std::string Message() const {
    return mode->messageText->Object().IsActiveInHierarchy() ? mode->messageText->GetText() : "";
  }

  static std::vector<Ref<Football>> Balls() { return engine::FindComponents<Football>(); }

  Ref<FootballGameMode> mode;
};

TEST_F(FootballTest, GoalsCountForTheScorersTeamAndOwnGoalsForTheOther) {
  const net::PlayerId blue = 3;
  mode->AddGoal(blue, 0);
  EXPECT_EQ(mode->GetPlayerStats(blue).goals, 1);
  EXPECT_EQ(Message(), "GOAL!");
  mode->AddGoal(blue, 1);
  EXPECT_EQ(mode->GetPlayerStats(blue).ownGoals, 1);
  EXPECT_EQ(Message(), "WRONG GOAL!");
  EXPECT_EQ(mode->GetTeamScore(1), 1);
  EXPECT_EQ(mode->GetTeamScore(0), 1);

  // A Red own goal alone is a point for Blue.
  const net::PlayerId red = 4;
  mode->AddGoal(red, 0);
  EXPECT_EQ(mode->GetTeamScore(0), 1);
  EXPECT_EQ(mode->GetTeamScore(1), 2);
  EXPECT_EQ(mode->scoreText->GetText(),
            "\uE001<color=#ff4040>1</color> - <color=#0080ff>2</color>\uE001");
}

TEST_F(FootballTest, APeersGoalsAreAnnouncedForItsTeamAndAnUnchangedCountSaysNothing) {
  TestPeer& peer = JoinPeer();
  ASSERT_EQ(peer.playerId, 2);
  SendGoals(peer, 1, 0);
  EXPECT_EQ(mode->GetPlayerStats(2).goals, 1);
  EXPECT_EQ(Message(), "Red scored!");
  EXPECT_EQ(mode->GetTeamScore(0), 1);

  Play("wait 2");
  SendGoals(peer, 1, 1);
  EXPECT_EQ(Message(), "Blue scored!") << "an own goal is the other team's";
  EXPECT_EQ(mode->GetTeamScore(1), 1);

  Play("wait 2");
  SendGoals(peer, 1, 1);
  EXPECT_EQ(Message(), "");
  EXPECT_EQ(mode->GetPlayerStats(2).goals, 1);
  EXPECT_EQ(mode->GetPlayerStats(2).ownGoals, 1);
}

TEST_F(FootballTest, TheShortListHoldsTheTopThreeAndTheLocalPlayerBelowThem) {
  Play("tap \"PLAY\"\nwait 1");
  const net::PlayerId local = *net::Network::playerId;
  for (const net::PlayerId other : {2, 3, 4, 5}) {
    for (int i = 0; i < other; ++i)
      mode->AddGoal(other, 1 - FootballGameMode::GetPlayerTeam(other));
  }
  mode->UpdateSessionResults();
  const std::string list = mode->resultText->GetText();
  EXPECT_THAT(list, testing::StartsWith("<nobr><color=#ffffff>1.<space=1em> (Blue)\t\t5\uE001"));
  EXPECT_THAT(list, testing::HasSubstr("3.<space=1em> (Blue)\t\t3\uE001"));
  EXPECT_THAT(list, testing::Not(testing::HasSubstr("4.<space=1em> (Red)")));
  EXPECT_THAT(list, testing::HasSubstr(
                        "<color=#ffdf0f>5.<space=1em>Player (Blue)\t\t0\uE001</color></nobr>\n"));
  EXPECT_EQ(local, 1);
  // All four lines lie on their dark box, which reads over the pitch.
  RunFrames(2);
  const Ref<engine::Panel> panel =
      engine::FindObject("UI/InGame/Standings")->GetComponent<engine::Panel>();
  ASSERT_TRUE(panel);
  const engine::Rect box = engine::Interface::Get().ScreenRect(panel->Object());
  const engine::Rect ink = test::TextInk(mode->resultText->Object());
  EXPECT_TRUE(box.Contains(ink.min) && box.Contains(ink.max))
      << "lines " << ink.min.y << ".." << ink.max.y << ", box " << box.min.y << ".." << box.max.y;
}

TEST_F(FootballTest, TheClockShowsMinutesAndSecondsAndStopsAtNothing) {
  EXPECT_EQ(FootballGameMode::FormatClock(299), "04:59");
  EXPECT_EQ(FootballGameMode::FormatClock(0), "00:00");
  EXPECT_EQ(FootballGameMode::FormatClock(-12), "00:00");
}

TEST_F(FootballTest, ABallKickedIntoAGoalScoresAndANewOneStartsOnTheCentreSpot) {
  Play("tap \"PLAY\"\nwait 1");
  ASSERT_EQ(Balls().size(), 1u) << "alone in the session, the first ball is there";
  const Ref<Football> ball = Balls().front();
  const Ref<engine::RigidBody> body = ball->Object().GetComponentInChildren<engine::RigidBody>();
  // Towards Red's goal, by the local Blue player.
  body->SetPosition({0, 0, 38});
  body->SetVelocity({0, 0, 20});
  RunUntil([&] { return mode->GetPlayerStats(1).goals == 1; }, 3);
  EXPECT_EQ(mode->GetTeamScore(1), 1);
  ASSERT_EQ(Balls().size(), 2u);
  const Ref<Football> fresh = Balls().back() == ball ? Balls().front() : Balls().back();
  EXPECT_LT(Length(fresh->Object().GetComponentInChildren<engine::RigidBody>()->Position()), 0.5f);
  EXPECT_GT(mode->roundStartTime, 0) << "the scorer is held back at the spawn point";

  Play("wait 1.7");
  EXPECT_FALSE(ball) << "the scored ball goes";
  EXPECT_EQ(Balls().size(), 1u);
  Play("until \"GO!\" 6");
}

// Pressed into a corner, where no car could get behind it, a ball would stay there for good.
TEST_F(FootballTest, ABallDrivenIntoACornerRollsBackOutOfIt) {
  Play("tap \"PLAY\"\nwait 1");
  const Ref<engine::RigidBody> body =
      Balls().front()->Object().GetComponentInChildren<engine::RigidBody>();
  // Kicked hard from the pitch, rolled in slowly, and left at rest in the corner itself.
  const struct {
    Vec3 from;
    float speed;
  } shots[] = {{{20, 0, 35}, 12}, {{26, 0, 41}, 2}, {{28.8f, 0.5f, 43.8f}, 0}};
  for (const Vec2 corner : {Vec2{1, 1}, Vec2{-1, 1}, Vec2{1, -1}, Vec2{-1, -1}})
    for (const auto& shot : shots) {
      SCOPED_TRACE(fmt::format("corner {} {}, {} m/s", corner.x, corner.y, shot.speed));
      body->SetPosition(shot.from * Vec3{corner.x, 1, corner.y});
      body->SetVelocity(Vec3{corner.x, 0, corner.y} * shot.speed);
      Play("wait 8");
      const Vec3 at = body->Position();
      const float fromSide = 30 - std::abs(at.x);
      const float fromEnd = 45 - std::abs(at.z);
      EXPECT_GT(std::max(fromSide, fromEnd), 5) << "held in the corner";
    }
}

TEST_F(FootballTest, TheRelaysSignalEndsTheRoundAndNextPlaysANewOne) {
  Play("tap \"PLAY\"\nwait 1");
  mode->AddGoal(1, 0);
  Play("until \"SESSION OVER!\" 160\nuntil \"NEXT\" 5");
  // The lobby says how the round ended, the score line above being under it.
  Play("expect \"Round over: Blue wins 1 - 0, well played!\"");
  EXPECT_FALSE(net::Network::Scene()->LocalPlayer());
  const Ref<engine::SceneObject> row = mode->AllPlayerStats().at(1).leaderboardItem;
  EXPECT_THAT(row->GetComponentInChildren<engine::Text>()->GetText(),
              testing::HasSubstr("1.<space=1em>Player (Blue)\t\t1\uE001"));
  const int firstSession = net::Network::SessionId();

  Play("tap \"NEXT\"\nuntil \"PLAY\" 20\nwait 1");
  ASSERT_TRUE(FootballGameMode::Instance);
  EXPECT_NE(FootballGameMode::Instance, mode);
  EXPECT_NE(net::Network::SessionId(), firstSession);
  EXPECT_EQ(FootballGameMode::Instance->GetTeamScore(1), 0);
  EXPECT_EQ(Balls().size(), 1u);
}

// Everyone drives the same car, so the team is told by the paint: the local player is Blue, and a
// car of an even id that joins is Red.
TEST_F(FootballTest, EachTeamsCarsWearItsOwnPaint) {
  Play("tap \"PLAY\"\nwait 1");
  ASSERT_EQ(mode->teamColors.size(), 2u);
  const auto paint = [](engine::SceneObject& car) {
    return car.GetComponent<VehicleController>()->bodyRenderer->OwnMaterial()->GetColor();
  };
  const Ref<engine::SceneObject> blue = net::Network::Scene()->LocalPlayer();
  ASSERT_TRUE(blue);
  EXPECT_EQ(paint(*blue), mode->teamColors[1]);

  const Ref<VehicleController> red = engine::Instantiate(
      engine::LoadTemplate<VehicleController>("arena/football/car"), {8, 1, 0}, {});
  mode->PlayerJoined(2, &red->Object(), true);
  EXPECT_EQ(paint(red->Object()), mode->teamColors[0]);
  EXPECT_NE(mode->teamColors[0], mode->teamColors[1]);
}

// Nothing on a pitch rights a car on its side: one driven into the end wall and then turned hard
// against it, as a player gets away from a wall, stays on its wheels and drives off.
TEST_F(FootballTest, ACarTurnedHardAgainstAWallStaysOnItsWheelsAndGetsAway) {
  Play("tap \"PLAY\"\nuntil Player/Body 5\nkey Up 8");
  const Ref<VehicleController> car =
      net::Network::Scene()->LocalPlayer()->GetComponent<VehicleController>();
  const float atWall = car->body->Position().z;
  ASSERT_GT(atWall, 40) << "short of the end wall";
  for (int second = 0; second < 6; ++second) {
    Play("hold Controls/LeftTurn 1");
    EXPECT_GT((car->body->Rotation() * engine::kUp).y, 0.8f)
        << "tipped after " << second + 1 << " s";
  }
  EXPECT_LT(car->body->Position().z, atWall - 4);
}

// Held against a wall, a turn can still lay the car on its side, where its wheels no longer reach
// the ground: before long it is back on them at its team's spot, so that the round goes on.
// A car that lies on its side or roof, as a turn held against a wall can leave it, does not steer:
// after a while it is put back on its wheels at its team's spot, so that the round goes on.
TEST_F(FootballTest, ACarOnItsRoofIsBackOnItsWheelsAtItsTeamsSpotAfterAWhile) {
  Play("tap \"PLAY\"\nuntil Player/Body 5\nwait 2");
  RigidBody& body = *net::Network::Scene()->LocalPlayer()->GetComponent<VehicleController>()->body;
  const Vec3 spot = body.Position();
  body.SetRotation(body.Rotation() * engine::FromEuler({0, 0, 180}));
  body.SetPosition(spot + Vec3{8, 1.2f, 8});
  RunFor(1.5);
  EXPECT_LT((body.Rotation() * engine::kUp).y, 0) << "a tumble may still land on its wheels";
  RunFor(1);
  EXPECT_GT((body.Rotation() * engine::kUp).y, 0.99f);
  EXPECT_LT(Distance(body.Position(), spot), 0.5f);
}

// A newcomer holds the throttle from wherever the car starts: it meets the ball, and never ends
// pinned on a goal post.
TEST_F(FootballTest, ACarDrivenStraightOnFromAnyPlaceEndsOnNoGoalPost) {
  Play("tap \"PLAY\"\nuntil Player/Body 5\nwait 1");
  const Ref<VehicleController> car =
      net::Network::Scene()->LocalPlayer()->GetComponent<VehicleController>();
  const std::vector<Ref<engine::SceneObject>> places = engine::FindObjectsWithTag("Respawn");
  ASSERT_EQ(places.size(), 8u);
  for (const Ref<engine::SceneObject>& place : places) {
    SCOPED_TRACE(place->Name());
    car->body->SetPosition(place->Position());
    car->body->SetRotation(place->Rotation());
    car->body->SetVelocity({0, 0, 0});
    car->body->SetAngularVelocity({0, 0, 0});
    Play("key Up 9");
    const engine::Vec3 at = car->body->Position();
    for (const float x : {-8.0f, 8.0f}) {
      for (const float z : {-45.3f, 45.3f}) {
        EXPECT_GT(engine::Length(engine::Vec3(at.x - x, 0, at.z - z)), 2.5f)
            << "on the post at " << x << ", " << z;
      }
    }
  }
}

}  // namespace
}  // namespace game
