/*
 * Drives a network scene through sessions with scripted peers and checks how networked objects are
 * numbered, created, updated, handed over and destroyed. Outgoing behaviour is read from the
 * packets in a peer's inbox; incoming behaviour is provoked by packets the peer sends, followed by
 * Deliver(). The fixture registers a crate of Counters and a player prefab for the tests to build.
 * Whether a peer is added before or after JoinSession() decides the player ids, and with them the
 * ids and owners expected.
 */
#include "counter.h"
#include "net/scene/network_component_instance.h"
#include "net/scene/network_player.h"
#include "support/network_fixture.h"

namespace net {
namespace {

using engine::Bytes;
using engine::Ref;
using engine::SceneObject;
using engine::Vec3;
using test::TestPeer;
using testing::ElementsAre;
using testing::Field;
using testing::SizeIs;

// Must equal the id under which "Player" is registered, because tests write it into packets by
// hand. The cast makes it -9372640, so kPlayerId + 1 is the -9372639 expected in a log message
// below.
constexpr PrefabId kPlayerId = static_cast<PrefabId>(0xFF70FC20);

class NetworkSceneTest : public test::NetworkTest {
 protected:
  NetworkSceneTest() {
    AddTypes<Counter>();
    // Of the three Counters only two get ids and data, because "Spare" is inactive. Only the root
    // one allows its owner to change.
    AddFile("templates/crate",
            R"({"components": [{"type": "Counter", "allowOwnershipTransfer": true}],
      "children": [{"name": "Lid", "components": [{"type": "Counter"}]},
                   {"name": "Spare", "active": false, "components": [{"type": "Counter"}]}]})");
    crate = Network::Prefabs().RegisterPrefab(engine::LoadTemplate("crate"));
    Network::SetPlayerPrefabId(Network::Prefabs().RegisterPrefab("Player", BuildPlayer));
  }

  // The object exists before its name is read, so a packet without parameters fails with a
  // half-built player that must not stay in the scene.
  static Ref<SceneObject> BuildPlayer(Vec3 position, engine::Quat, NetworkReader& reader) {
    const Ref<SceneObject> player = SceneObject::Create("Unnamed");
    player->SetPosition(position);
    player->AddComponent<NetworkPlayer>();
    player->SetName(reader.Get<std::string>());
    return player;
  }

  static NetworkScene& Scene() { return *Network::Scene(); }
  static Ref<Counter> Find(ComponentId id) {
    return Scene().GetNetworkComponentById(id).As<Counter>();
  }

  Ref<Counter> MakeCrate(const Creation& creation = {}) {
    return Scene().Instantiate(*Network::playerId, crate, creation)->GetComponent<Counter>();
  }

  /// A crate of that player, whose components are `first` and the id after it.
  CreateObjectPacket Crate(const TestPeer& peer, ComponentId first) const {
    // A crate takes three consecutive ids: with `first` = 100, the components are 100 and 101 and
    // the object is 102. The data bytes become the values 5 and 6.
    return {.id = first + 2,
            .owner = peer.playerId,
            .prefab = crate,
            .componentIds = {first, first + 1},
            .data = {5, 6}};
  }

  PrefabId crate;
  engine::log::Recorder log;
};

TEST_F(NetworkSceneTest, PlacedComponentsAreNumberedInOrderAndGoToTheFirstPlayer) {
  LoadTrack(R"({"template": "crate"})");
  JoinSession();
  EXPECT_EQ(Find(1)->owner, 1);
  EXPECT_EQ(Find(2)->Object().Name(), "Lid");
  // The lid allows no transfer, so unlike the root it is not given to player 1.
  EXPECT_EQ(Find(2)->owner, 0);
}

TEST_F(NetworkSceneTest, CreationCarriesTheCreatorsIdsAndTheOwnersName) {
  TestPeer& peer = AddPeer();
  JoinSession();
  Network::AddLocalBot(7);
  Scene().Instantiate(7, crate,
                      {.position = {1, 2, 3}, .onBeforeSerialize = [](SceneObject& object) {
                         object.GetComponent<Counter>()->value = 9;
                       }});
  Deliver();
  const CreateObjectPacket sent = peer.Received<CreateObjectPacket>().at(0);
  // The top byte is a player: the component ids carry the local player 2, the object id the bot 7
  // it was created for. The low part counts on through all three: 1, 2, 3.
  EXPECT_THAT(sent.componentIds, ElementsAre(0x02000001, 0x02000002));
  EXPECT_EQ(sent.id, 0x07000003);
  EXPECT_EQ(sent.position, Vec3(1, 2, 3));
  EXPECT_THAT(sent.data, ElementsAre(9, 0));

  Scene().DestroyNetworkObject(Find(0x02000001)->Object());
  Deliver();
  EXPECT_THAT(peer.Received<DestroyObjectPacket>(),
              ElementsAre(Field(&DestroyObjectPacket::id, sent.id)));
}

TEST_F(NetworkSceneTest, ReceivedObjectIsBuiltOnceBelowItsParentAndDestroyedOnRequest) {
  JoinSession();
  const Ref<Counter> parent = MakeCrate({.position = {10, 0, 0}});
  NetworkComponentInstance<Counter> handle;
  handle.SetComponentId(100);
  TestPeer& peer = AddPeer();
  CreateObjectPacket packet = Crate(peer, 100);
  packet.parentId = parent->id;
  packet.position = {1, 0, 0};
  packet.data.push_back(8);  // an update record for the first component
  peer.Send(packet);
  // The duplicate must not build a second crate: two active Counters in the parent and two in this
  // one make four.
  peer.Send(packet);
  Deliver();
  EXPECT_THAT(engine::FindComponents<Counter>(), SizeIs(4));
  EXPECT_EQ(handle.Component()->Object().Position(), Vec3(11, 0, 0));
  EXPECT_EQ(Find(100)->value, 8);
  EXPECT_EQ(Find(101)->value, 6);
  EXPECT_EQ(Find(101)->owner, peer.playerId);

  // Without an object id the crate has to be found by its components, and the unknown 999 must not
  // stop the search.
  peer.Send(DestroyObjectPacket{0, {999, 100, 101}});
  Deliver();
  EXPECT_FALSE(handle.Component());
}

TEST_F(NetworkSceneTest, FaultyCreationLeavesNothingBehind) {
  JoinSession();
  TestPeer& peer = AddPeer();
  // Each entry spoils one valid packet and names the complaint it must cause. 3e38 is finite but
  // still out of range, and the player prefab fails because the crate packet has no parameters to
  // read a name from.
  const std::pair<std::function<void(CreateObjectPacket&)>, const char*> faults[] = {
      {[](auto& packet) { packet.data.pop_back(); }, "The data ends early"},
      {[](auto& packet) { packet.componentIds.pop_back(); }, "Prefab components don't match"},
      {[](auto& packet) { packet.position.x = engine::kInfinity; }, "not finite"},
      {[](auto& packet) { packet.position.x = 3e38f; }, "out of range"},
      {[](auto& packet) { packet.prefab = kPlayerId; }, "The data ends early"},
      {[](auto& packet) { packet.prefab = kPlayerId + 1; }, "object with prefab: -9372639"}};
  const size_t objectCount = engine::Scenes::Active().Roots().size();
  for (const auto& [spoil, complaint] : faults) {
    // Two faults share a complaint, so a message left from an earlier round could satisfy a later
    // one.
    log.Take();
    CreateObjectPacket packet = Crate(peer, 100);
    spoil(packet);
    peer.Send(packet);
    Deliver();
    EXPECT_TRUE(log.Contains(complaint)) << complaint;
    EXPECT_THAT(engine::Scenes::Active().Roots(), SizeIs(objectCount)) << complaint;
  }
  // Reuses the ids of the failed attempts, which must not have kept them taken.
  peer.Send(Crate(peer, 100));
  Deliver();
  EXPECT_TRUE(Find(100));
}

TEST_F(NetworkSceneTest, LateJoinerGetsWhatStillExistsInItsPresentState) {
  JoinSession();
  TestPeer& early = AddPeer();
  // Three crates must not reach the late peer: this one, the one destroyed here and the one the
  // early peer destroys.
  MakeCrate({.flags = GameObjectFlag::CreateAndForget});
  MakeCrate()->Object().Destroy();
  const ComponentId takenId = MakeCrate()->id;
  const Ref<Counter> kept = MakeCrate();
  // Assigned without Set(), so the counter is not marked dirty; the late peer's creation data has
  // to be written from the present value.
  kept->value = 42;
  early.Send(DestroyObjectPacket{0, {takenId, takenId + 1}});
  Deliver();

  TestPeer& late = AddPeer();
  EXPECT_THAT(late.Received<CreateObjectPacket>(),
              ElementsAre(Field(&CreateObjectPacket::data, ElementsAre(42, 0))));
  EXPECT_THAT(late.Received<SceneUpdatePacket>(), SizeIs(1));
  EXPECT_THAT(late.Received<HelloPacketAck>(), SizeIs(2));
  EXPECT_TRUE(log.Contains("Owned network component"));
  EXPECT_FALSE(log.Contains(fmt::format("component {} not found", takenId)));
}

TEST_F(NetworkSceneTest, OnlyTheLowestRemainingPlayerAdoptsWhatALeaverOwned) {
  // The order of joining makes these players 1 and 2 and us player 3.
  TestPeer& first = AddPeer();
  TestPeer& second = AddPeer();
  JoinSession();
  for (const auto& [peer, id] : {std::pair{&first, 100}, {&second, 200}}) {
    CreateObjectPacket packet = Crate(*peer, id);
    packet.flags = GameObjectFlag::Transferrable;
    peer->Send(packet);
  }
  Deliver();
  first.Send(LeaveSessionPacket{});
  Deliver();
  // Player 2 is now the lowest one left, so adopting crate 100 is its task and we leave the owner
  // alone.
  EXPECT_EQ(Find(100)->owner, 1);
  second.Send(LeaveSessionPacket{});
  Deliver();
  EXPECT_EQ(Find(200)->owner, 3);
  EXPECT_EQ(Find(201)->owner, 2) << "it allows no transfer";
  // The newcomer hears from us only about the crate we adopted, whose object id is 202. Crate 100
  // still counts as player 1's here and is left out.
  EXPECT_THAT(AddPeer().Received<CreateObjectPacket>(),
              ElementsAre(AllOf(Field(&CreateObjectPacket::id, 202),
                                Field(&CreateObjectPacket::owner, 3))));
}

TEST_F(NetworkSceneTest, PlayersJoinWithTheirObjectsAndLeaveWithThem) {
  LoadTrack(
      R"({"name": "A", "tag": "Respawn"}, {"name": "B", "tag": "Respawn", "position": [4, 0, 0]})");
  TestPeer& peer = AddPeer();
  JoinSession();
  std::vector<std::string> story;
  Scene().playerJoined.Subscribe(Scene(), [&](PlayerId id, Ref<SceneObject> object, bool isNew) {
    story.push_back(fmt::format("{} {} {}", id, object->Name(), isNew ? "new" : "known"));
  });
  Scene().playerLeft.Subscribe(
      Scene(), [&](PlayerId id, Ref<SceneObject>) { story.push_back(fmt::format("{} left", id)); });

  const auto name = [](NetworkWriter& writer) { writer.Put<std::string>("Ann"); };
  // With no position given, a respawn point is chosen by player id: 2 gets B and 7 gets A, which
  // fits (id - 1) modulo 2.
  EXPECT_EQ(Network::SpawnLocalPlayer({}, {}, name)->Position(), Vec3(4, 0, 0));
  EXPECT_FALSE(Network::SpawnLocalPlayer({}, {}, name));
  EXPECT_EQ(Scene().GetPlayerSpawnPoint(7)->Name(), "A");

  // The parameters hold the string BuildPlayer() reads: a length of 1 in four bytes, low byte
  // first, then the letter.
  peer.Send(CreateObjectPacket{
      .owner = 1, .prefab = kPlayerId, .componentIds = {50}, .parameters = {1, 0, 0, 0, 'B'}});
  const Ref<SceneObject> sleeper = SceneObject::Create("Bot");
  sleeper->SetActive(false);
  Scene().SetPlayerObject(9, sleeper);
  Deliver();
  EXPECT_EQ(Scene().DebugNetworkStats(), "2: Ann (me): 0ms\n");
  sleeper->SetActive(true);
  peer.transport.DisconnectAll();
  Deliver();
  // Player 9 comes after player 1 although its object was set before the peer's packet was
  // delivered, so SetPlayerObject() itself does not report the join.
  EXPECT_THAT(story, ElementsAre("2 Ann known", "1 B known", "9 Bot new", "1 left"));
  EXPECT_THAT(engine::FindComponents<NetworkPlayer>(), SizeIs(1));
}

TEST_F(NetworkSceneTest, SendsOnlyDirtyActiveLocalComponentsOnTheirChannels) {
  JoinSession();
  TestPeer& peer = AddPeer();
  // The order of creation fixes the ids, three to a crate: `plain` starts at 0x01000001 and
  // `reliable` at 0x01000004, seen below as four bytes, low byte first, before the value 7.
  const Ref<Counter> plain = MakeCrate(), reliable = MakeCrate(), asleep = MakeCrate(),
                     mute = MakeCrate(), foreign = MakeCrate();
  reliable->preferredNetworkChannel = DeliveryMethod::ReliableOrdered;
  asleep->Object().SetActive(false);
  mute->isMute = true;
  foreign->owner = peer.playerId;
  Deliver();
  peer.inbox.clear();
  for (const Ref<Counter>& counter : {plain, reliable, asleep, mute, foreign}) counter->Set(7);
  RunFrames(5);

  const auto updates = peer.Received<SceneUpdatePacket>();
  ASSERT_THAT(updates, SizeIs(2));
  EXPECT_THAT(updates[0].data, ElementsAre(1, 0, 0, 1, 7));
  EXPECT_THAT(updates[1].data, ElementsAre(4, 0, 0, 1, 7));
  EXPECT_EQ(peer.inbox[1].method, DeliveryMethod::ReliableOrdered);
  // An inactive counter keeps its dirty bits, while a mute one loses them even though it wrote
  // nothing.
  EXPECT_NE(asleep->networkBitsDirty, 0u);
  EXPECT_EQ(mute->networkBitsDirty, 0u);
}

TEST_F(NetworkSceneTest, UnreliableUpdateThatIsTooBigSpillsIntoLaterFrames) {
  JoinSession();
  TestPeer& peer = AddPeer();
  for (int i = 0; i < 40; ++i) {
    const Ref<Counter> counter = MakeCrate();
    // A record is 4 id bytes, 1 value byte and 25 of padding, 30 in all. The 40 records leave as
    // 17, 17 and 6, which is 510, 510 and 180 bytes, with none cut in two.
    counter->padding = 25;
    counter->Set(1);
  }
  RunFrames(5);
  const auto data = &SceneUpdatePacket::data;
  EXPECT_THAT(
      peer.Received<SceneUpdatePacket>(),
      ElementsAre(Field(data, SizeIs(510)), Field(data, SizeIs(510)), Field(data, SizeIs(180))));
}

TEST_F(NetworkSceneTest, ReceivedUpdatesNeedAHelloANewerFrameAndKnownComponents) {
  TestPeer& peer = AddPeer();
  peer.greets = false;
  JoinSession();
  peer.Send(Crate(peer, 100));
  const auto update = [&](std::uint32_t frame, Bytes records) {
    SceneUpdatePacket packet;
    packet.Init(peer.playerId, frame, 60, records);
    peer.Send(packet, DeliveryMethod::Unreliable);
    Deliver();
    return Find(100)->value;
  };
  EXPECT_EQ(update(500, {100, 0, 0, 0, 1}), 5);
  peer.Send(HelloPacketAck{.targetPlayer = 9, .playerId = 1});
  EXPECT_EQ(update(501, {100, 0, 0, 0, 1}), 5);
  peer.Send(HelloPacketAck{.targetPlayer = 2, .playerId = 1});
  // Refused although the hello now counts: the frame was noted when the first 501 was dropped, so
  // this one is not newer.
  EXPECT_EQ(update(501, {100, 0, 0, 0, 2}), 5);
  // Component 100 takes its 3 before the unknown 77 ends the reading. Records carry no length, so
  // the one for 101 cannot be found behind it.
  EXPECT_EQ(update(600, {100, 0, 0, 0, 3, 77, 0, 0, 0, 0, 101, 0, 0, 0, 4}), 3);
  EXPECT_EQ(Find(101)->value, 6);
  EXPECT_TRUE(log.Contains("Unkown component id (77): whole update packet lost!"));

  // Stops game time, yet the age of the last packet must go on growing.
  engine::Time::SetScale(0);
  RunFor(0.51);
  const PlayerNetworkInfo& link = Find(100)->NetworkInfo();
  EXPECT_EQ(link.LatencyDeltaFrames(), 25);
  // Three samples of 0.03, each moving the average a tenth of the way from 0, give 0.03 * 0.271 =
  // 0.00813.
  EXPECT_NEAR(link.AvgLatency, 0.03 * (1 - 0.9 * 0.9 * 0.9), 1e-6);
  EXPECT_NEAR(link.EstimatedLastPacketAge(), 0.5 + link.AvgLatency, 1e-6);
}

TEST_F(NetworkSceneTest, ControlsTravelWhenTheyChangeAndACommandOnlyOnce) {
  JoinSession();
  TestPeer& peer = AddPeer();
  const Ref<NetworkPlayer> player =
      Network::SpawnLocalPlayer(Vec3(0), {}, [](NetworkWriter& writer) {
        writer.Put<std::string>("Ann");
      })->GetComponent<NetworkPlayer>();
  player->SetControl(1, true);
  player->SetControl(2, true);
  EXPECT_TRUE(player->HandleCommand(2));
  EXPECT_FALSE(player->GetControl(2));
  Deliver();
  player->SetControl(1, true);
  Deliver();
  player->SetControl(1, false);
  Deliver();
  std::vector<int> sent;
  for (const auto& update : peer.Received<SceneUpdatePacket>()) sent.push_back(update.data.back());
  // 3 is controls 1 and 2 together: the command still goes out although HandleCommand() has
  // cleared it here. Setting control 1 again sends nothing, and releasing it sends 0, without the
  // command.
  EXPECT_THAT(sent, ElementsAre(3, 0));
}

}  // namespace
}  // namespace net
