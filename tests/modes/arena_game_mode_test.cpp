/*
 * Runs an arena mode against a simulated network session and checks its player records, cars,
 * bots, scores and clean-up. A minimal concrete mode is loaded from an inline track description,
 * and the fixture waits for the session before a test body starts, so the local player has already
 * joined by then. Tests then call the mode directly, or send it hand-written score updates from a
 * simulated peer, and read the result from the match records and the network scene. Both hold
 * players by id: a record says who controls a player, while the scene holds its car, and either
 * can exist without the other.
 */
#include "modes/arena/arena_game_mode.h"

#include "engine/content/schema.h"
#include "engine/scene/scenes.h"
#include "engine/ui/graphics/text.h"
#include "net/wire/network_writer.h"
#include "online/items/vehicle_definition.h"
#include "racing/bots/vehicle_ai.h"
#include "racing/controls/player_vehicle_controller.h"
#include "racing/vehicle/vehicle_controller.h"
#include "support/network_fixture.h"

namespace game {
namespace {

using engine::Ref;
using engine::SceneObject;

/// The least of an arena mode: it spawns the local player once the session is joined, and its
/// bots at their spawn points.
class ProbeArena : public ArenaGameMode {
 public:
  static void Describe(Schema<ProbeArena>& schema) { schema.Extends<ArenaGameMode>(); }

  void ConnectedToSession(bool /*connected*/, const std::vector<net::PlayerId>& players) override {
    // The start-up call is passed over, so the join is noted and the car spawned only by a later
    // call. The player id is dereferenced below and must be set by then.
    if (IsStartUpCall(players)) return;
    NoteSessionJoined();
    // This comes before the spawn, which takes the local player's record from the match.
    UpdateLocalMatchPlayer();
    const Ref<SceneObject> place =
        net::Network::Scene()->GetPlayerSpawnPoint(*net::Network::playerId);
    SpawnPlayer(match.LocalPlayer(), place->Position(), place->Rotation());
  }
  void SessionReady() override {}
  void SessionOver() override {}
  bool NeedsOvertime() override { return false; }
  void OvertimeStarted() override {}
  void OnUpdate() override {
    GameModeBase::OnUpdate();
    UpdateActionButton();
  }

  int left = 0;

 protected:
  // The spawn point is chosen by the record's player id, not by the index given to SpawnBot.
  void SpawnBotRecord(const MatchInfo::Player& record) override {
    const Ref<SceneObject> place = net::Network::Scene()->GetPlayerSpawnPoint(record->playerId);
    SpawnPlayer(record, place->Position(), place->Rotation());
  }
  // Counts the call and does nothing else, so the test scene stays as it is.
  void LeaveMatch() override { ++left; }
};

class ArenaModeTest : public test::NetworkTest {
 protected:
  ArenaModeTest() {
    // The type must be registered before LoadTrack, whose text names ProbeArena as a component.
    AddTypes<ProbeArena>();
    GoOnline();
    // The ground box is 2 high and centred at -1, so its top lies at height 0, and the four spawn
    // points sit 0.4 above it.
    LoadTrack(R"({"name": "Yard", "layer": "Ground", "components": [
        {"type": "BoxCollider", "size": [300, 2, 300], "center": [0, -1, 0]}]},
      {"name": "Spawn${number}", "tag": "Respawn", "position": "$item",
       "repeat": {"each": [[-6, 0.4, 0], [-2, 0.4, 0], [2, 0.4, 0], [6, 0.4, 0]]}},
      {"name": "Mode", "components": [{"type": "ProbeArena", "maxNumPlayers": 4, "minNumPlayers": 2,
        "sessionLength": 120, "joinWindow": 30, "botNames": ["Ace", "Blaze"]}],
       "children": [{"name": "Message", "components": [{"type": "Text"}]}]})");
    mode = engine::FindComponent<ProbeArena>();
    // The track text gives the mode no message line, so it is wired up by hand.
    mode->messageText = engine::FindObject("Message")->GetComponent<engine::Text>();
    RunUntil(net::Network::IsConnectedToSession);
    Deliver();
    // The request repeats the mode's own key, type and level and the figures of the track text: 2
    // to 4 players and a join window of 30.
    request.filter = mode->GetSessionKey();
    request.gameMode = fmt::format("{}", static_cast<int>(mode->gameModeType));
    request.level = std::string(engine::Scenes::Active().Name());
    request.minPlayers = 2;
    request.maxPlayers = 4;
    request.joinWindow = 30;
  }

  // Builds a record without adding it to the match. Its vehicle is left unset, so a caller that
  // wants a car must fill that in.
  static MatchInfo::Player Record(net::PlayerId id, MatchPlayerInfo::ControllerType controller,
                                  net::PlayerId controllerId) {
    auto record = std::make_shared<MatchPlayerInfo>();
    record->playerId = id;
    record->controller = controller;
    record->controllerPlayerId = controllerId;
    return record;
  }

  Ref<ProbeArena> mode;
};

TEST_F(ArenaModeTest, IdsAboveTheRosterSizeFoldIntoThePaletteAndZeroTakesTheFirstColour) {
  const std::pair<net::PlayerId, net::PlayerId> kSameColour[] = {{0, 1}, {8, 2}, {9, 3}, {10, 4}};
  for (const auto& [id, as] : kSameColour) {
    SCOPED_TRACE(id);
    EXPECT_EQ(mode->GetPlayerColor(id), mode->GetPlayerColor(as));
  }
  // Hue 35, saturation 0.8, value 0.6, brightened by two to the power 0.75, alpha too.
  const Color first = mode->GetPlayerColor(1);
  // Red is 0.6 * 1.6818 = 1.0091. Blue is the low end, 0.6 * (1 - 0.8) = 0.12, which becomes
  // 0.2018. Green lies 35/60 of the way from 0.12 to 0.6, at 0.4, which becomes 0.6727.
  EXPECT_NEAR(first.r, 1.0091f, 1e-3);
  EXPECT_NEAR(first.g, 0.6727f, 1e-3);
  EXPECT_NEAR(first.b, 0.2018f, 1e-3);
  EXPECT_NEAR(first.a, 1.6818f, 1e-3);
}

TEST_F(ArenaModeTest, TheLocalPlayerDrivesTheCarOfItsProfileAndBotsGetIdsAboveTheHumans) {
  const Ref<SceneObject> local = net::Network::Scene()->LocalPlayer();
  ASSERT_TRUE(local);
  EXPECT_TRUE(local->GetComponent<PlayerVehicleController>());
  const MatchInfo::Player record = mode->Match().LocalPlayer();
  ASSERT_TRUE(record);
  EXPECT_EQ(local->GetComponent<VehicleController>()->definition->id, record->vehicle);

  mode->SpawnBot(0);
  mode->SpawnBot(1);
  const net::PlayerId me = *net::Network::playerId;
  const std::vector<net::PlayerId> bots = net::Network::LocalBotPlayers();
  ASSERT_EQ(bots.size(), 2u);
  // Each player id has a block of four bot ids: player 1 would get 8 and 9 here, and player 2's
  // block would start at 12.
  EXPECT_EQ(bots[0], 4 * (me + 1));
  EXPECT_EQ(bots[1], 4 * (me + 1) + 1);
  for (const net::PlayerId bot : bots) {
    const Ref<SceneObject> car = net::Network::Scene()->Players().at(bot);
    ASSERT_TRUE(car);
    EXPECT_TRUE(car->GetComponent<VehicleAI>());
    EXPECT_EQ(mode->Match().FindPlayer(bot)->controllerPlayerId, me);
  }
}

TEST_F(ArenaModeTest, ARecordWithAnUnknownVehicleStaysInTheMatchButGetsNoCar) {
  const MatchInfo::Player ghost = Record(40, MatchPlayerInfo::ControllerType::Bot, 1);
  ghost->vehicle = "no such car";
  net::Network::AddLocalBot(40);
  // SpawnPlayer returns nothing, yet the record is found afterwards although the test never calls
  // SetPlayer: the spawn itself enters it, before the missing vehicle matters.
  EXPECT_FALSE(mode->SpawnPlayer(ghost, {}, {}));
  EXPECT_TRUE(mode->Match().FindPlayer(40));
}

TEST_F(ArenaModeTest, APeerScoresItsHumanAndOnlyTheBotsItHosts) {
  test::TestPeer& peer = AddPeer();
  const net::PlayerId other = 60;
  mode->Match().SetPlayer(
      Record(peer.playerId, MatchPlayerInfo::ControllerType::Player, peer.playerId));
  mode->Match().SetPlayer(Record(50, MatchPlayerInfo::ControllerType::Bot, peer.playerId));
  mode->Match().SetPlayer(
      Record(other, MatchPlayerInfo::ControllerType::Bot, *net::Network::playerId));

  // The update holds a byte with the number of bots, the sender's own score as 32 bits, then an id
  // byte and a 32-bit score for each bot.
  net::NetworkWriter state;
  state.Put<std::uint8_t>(3);
  state.Put<std::int32_t>(120);
  // Bot 50 is hosted by the peer and takes its 70. Bot 60 is hosted by the local player, so 999 is
  // ignored, and 77 has no record and must not gain one.
  for (const auto& [id, score] : {std::pair{50, 70}, {other, 999}, {77, 5}}) {
    state.Put<std::uint8_t>(static_cast<std::uint8_t>(id));
    state.Put<std::int32_t>(score);
  }
  peer.SendUpdate(mode->id, state.Data(), net::DeliveryMethod::ReliableOrdered);
  Deliver();

  EXPECT_EQ(mode->Match().FindPlayer(peer.playerId)->score, 120);
  EXPECT_EQ(mode->Match().FindPlayer(50)->score, 70);
  EXPECT_EQ(mode->Match().FindPlayer(other)->score, 0);
  EXPECT_FALSE(mode->Match().FindPlayer(77));
}

TEST_F(ArenaModeTest, AScoreRecordFromAPeerWithoutARecordIsReadThroughToItsBots) {
  test::TestPeer& peer = AddPeer();
  // Only the bot gets a record. The peer's own score, 33, has nowhere to go but must still be
  // consumed, or its bytes would be read as the bot's id and score.
  mode->Match().SetPlayer(Record(50, MatchPlayerInfo::ControllerType::Bot, peer.playerId));
  net::NetworkWriter state;
  state.Put<std::uint8_t>(1);
  state.Put<std::int32_t>(33);
  state.Put<std::uint8_t>(50);
  state.Put<std::int32_t>(12);
  peer.SendUpdate(mode->id, state.Data(), net::DeliveryMethod::ReliableOrdered);
  Deliver();
  EXPECT_EQ(mode->Match().FindPlayer(50)->score, 12);
}

TEST_F(ArenaModeTest, ADepartedPeersBotsGoWithItButThoseWithoutACarStay) {
  test::TestPeer& peer = AddPeer();
  net::NetworkScene& scene = *net::Network::Scene();
  mode->Match().SetPlayer(
      Record(peer.playerId, MatchPlayerInfo::ControllerType::Player, peer.playerId));
  const MatchInfo::Player driven = Record(50, MatchPlayerInfo::ControllerType::Bot, peer.playerId);
  // Borrowing the local player's vehicle gives the bot a definition that is known to exist, so a
  // car can be spawned.
  driven->vehicle = mode->Match().LocalPlayer()->vehicle;
  mode->Match().SetPlayer(Record(51, MatchPlayerInfo::ControllerType::Bot, peer.playerId));
  // The bot counts as local just for the spawn. Once it is removed from the local bots, its record
  // alone ties it to the peer.
  net::Network::AddLocalBot(50);
  const Ref<SceneObject> car = mode->SpawnPlayer(driven, {0, 0.4f, 8}, {});
  ASSERT_TRUE(car);
  net::Network::RemoveLocalBot(50);

  mode->PlayerLeft(peer.playerId, nullptr);
  // The car's destruction is checked after a frame has run. Bot 51 never had a car, so its record
  // stays.
  RunFrames(1);
  EXPECT_FALSE(car);
  EXPECT_FALSE(mode->Match().FindPlayer(peer.playerId));
  EXPECT_FALSE(mode->Match().FindPlayer(50));
  EXPECT_TRUE(mode->Match().FindPlayer(51));
  EXPECT_FALSE(scene.Players().at(50));
}

TEST_F(ArenaModeTest, TheMessageLineStaysQuietOnceTheSessionIsOver) {
  mode->ShowMessage("GO!");
  EXPECT_TRUE(mode->messageText->Object().IsActive());
  // The line hides itself within 2.5 seconds. It has to be hidden before the second half, which
  // checks that a new message doesn't bring it back.
  RunFor(2.5);
  EXPECT_FALSE(mode->messageText->Object().IsActive());

  mode->sessionActive = false;
  mode->ShowMessage("Too late");
  EXPECT_FALSE(mode->messageText->Object().IsActive());
}

TEST_F(ArenaModeTest, LeavingTheArenaTakesItsBotsOffTheNetworkAndLeavesTheSession) {
  mode->SpawnBot(0);
  // Without a bot present first, the empty list checked at the end would prove nothing.
  ASSERT_FALSE(net::Network::LocalBotPlayers().empty());
  // Destroying the mode's object is enough to drop the bots and leave the session; the test makes
  // no separate call to leave.
  mode->Object().Destroy();
  RunFrames(2);
  EXPECT_TRUE(net::Network::LocalBotPlayers().empty());
  EXPECT_FALSE(net::Network::IsConnectedToSession());
}

}  // namespace
}  // namespace game
