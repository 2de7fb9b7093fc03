#include <list>

#include "backend_fixture.h"
#include "support/test_peer.h"

namespace backend {
namespace {

using engine::Bytes;
using net::ConnectInfo;
using net::DeliveryMethod;
using net::PacketBytes;
using test::TestPeer;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

struct Honk {
  static constexpr std::string_view kName = "Honk";
  std::int32_t pitch = 0;
};

class RelayTest : public BackendTest {
 protected:
  TestPeer& Connect() {
    TestPeer& peer = peers.emplace_back(lockstep, backend->RelayEndpoint());
    peer.greets = false;
    Run();
    return peer;
  }

  ConnectInfo Find(TestPeer& peer) {
    peer.Send(request);
    Run();
    return peer.Received<ConnectInfo>().back();
  }

  TestPeer& Join() {
    TestPeer& peer = Connect();
    Find(peer);
    peer.inbox.clear();
    return peer;
  }

  net::FindSession request{.gameId = "game",
                           .filter = "race",
                           .minPlayers = 2,
                           .maxPlayers = 3,
                           .joinWindow = 10,
                           .gameMode = "2",
                           .level = "track"};
  std::list<TestPeer> peers;
};

TEST_F(RelayTest, PlacesPlayersTogetherUntilTheSessionIsFull) {
  const std::int64_t created = clock.UnixSeconds();
  const ConnectInfo first = Find(Connect());
  EXPECT_THAT(first.players, ElementsAre(1));
  Run(2);
  Find(Connect());
  const ConnectInfo third = Find(Connect());
  EXPECT_EQ(third.playerId, 3);
  EXPECT_THAT(third.players, ElementsAre(1, 2, 3));
  EXPECT_EQ(third.sessionId, first.sessionId);
  EXPECT_EQ(third.sessionCreateTime, created);
  EXPECT_EQ(third.serverTime, created + 2);
  EXPECT_NE(Find(Connect()).sessionId, first.sessionId);
}

TEST_F(RelayTest, KeepsApartThoseWhoAskForDifferentThings) {
  request.maxPlayers = 8;
  const net::FindSession usual = request;
  Join();
  request.filter = "tag";
  EXPECT_EQ(Find(Connect()).playerId, 1);
  (request = usual).gameId = "another game";
  EXPECT_EQ(Find(Connect()).playerId, 1);
  // A time trial on the race's own track, under the race's key.
  (request = usual).gameMode = "1";
  EXPECT_EQ(Find(Connect()).playerId, 1);
  (request = usual).level = "another track";
  EXPECT_EQ(Find(Connect()).playerId, 1);
  (request = usual).sessionId = 77;
  EXPECT_EQ(Find(Connect()).sessionId, 77);
  EXPECT_EQ(Find(Connect()).playerId, 2);
}

TEST_F(RelayTest, NeverReusesAnIdNorReachesThoseOfBots) {
  TestPeer& stayer = Join();
  TestPeer& restless = Connect();
  std::vector<int> ids;
  for (int i = 0; i < 5; ++i) ids.push_back(Find(restless).playerId);
  EXPECT_THAT(ids, ElementsAre(2, 3, 4, 5, 1));
  EXPECT_EQ(stayer.Received<net::Bye>().size(), 4u);
}

TEST_F(RelayTest, ForwardsUnchangedAndOnlyWithinTheSession) {
  TestPeer& sender = Join();
  TestPeer& member = Join();
  request.filter = "tag";
  TestPeer& outsider = Join();
  Connect().Send(Honk{1});
  sender.Send(Honk{2}, DeliveryMethod::Sequenced);
  Run();
  ASSERT_EQ(member.inbox.size(), 1u);
  EXPECT_EQ(member.inbox[0].bytes, PacketBytes(Honk{2}));
  EXPECT_EQ(member.inbox[0].method, DeliveryMethod::Sequenced);
  EXPECT_THAT(sender.inbox, IsEmpty());
  EXPECT_THAT(outsider.inbox, IsEmpty());
}

TEST_F(RelayTest, DropsForgedPaddedAndTruncatedMessages) {
  TestPeer& victim = Join();
  TestPeer& forger = Join();
  const auto send = [&](const Bytes& message) {
    forger.transport.SendToAll(message, DeliveryMethod::ReliableOrdered);
  };
  for (const Bytes& forged :
       {PacketBytes(ConnectInfo{}), PacketBytes(net::Bye{1}), PacketBytes(net::SessionReady{}),
        PacketBytes(net::SessionUpdated{}), PacketBytes(net::HelloPacket{3}),
        PacketBytes(net::HelloPacketAck{2, 3}), PacketBytes(net::SceneUpdatePacket{.sender = 3}),
        Bytes{1, 2, 3}, Bytes{}}) {
    send(forged);
  }
  const std::vector<Bytes> honest = {
      PacketBytes(net::HelloPacket{2}), PacketBytes(net::HelloPacketAck{1, 2}),
      PacketBytes(net::CreateObjectPacket{}), PacketBytes(net::DestroyObjectPacket{}),
      PacketBytes(net::SceneUpdatePacket{.sender = 2})};
  for (Bytes message : honest) {
    send({message.begin(), message.end() - 1});
    send(message);
    message.push_back(0);
    send(message);
  }
  Run();

  std::vector<Bytes> forwarded;
  for (const TestPeer::Message& message : victim.inbox) forwarded.push_back(message.bytes);
  EXPECT_EQ(forwarded, honest);
}

TEST_F(RelayTest, SaysByeForWhoeverReallyLeft) {
  request.maxPlayers = 8;
  TestPeer& stayer = Join();
  TestPeer& liar = Join();
  TestPeer& quitter = Join();
  TestPeer& silent = Join();
  liar.Send(net::LeaveSessionPacket{1});
  Run();
  quitter.transport.DisconnectAll();
  silent.transport.Simulate({.packetLoss = 100});
  Run(6);
  const auto id = &net::Bye::playerId;
  EXPECT_THAT(stayer.Received<net::Bye>(), ElementsAre(Field(id, 2), Field(id, 3), Field(id, 4)));
}

TEST_F(RelayTest, StartsOnceWhenTheWindowHasPassedAndEnoughHaveCome) {
  request.maxPlayers = 2;
  TestPeer& full = Join();
  Join();
  request.maxPlayers = 3;
  TestPeer& lonely = Join();
  Run(9.9);
  EXPECT_THAT(full.Received<net::SessionReady>(), IsEmpty());
  Run(5);
  EXPECT_EQ(full.Received<net::SessionReady>().size(), 1u);
  EXPECT_THAT(lonely.Received<net::SessionReady>(), IsEmpty());

  Join();
  EXPECT_EQ(lonely.Received<net::SessionReady>().size(), 1u);
  EXPECT_EQ(Find(Connect()).playerId, 1) << "a started session is closed";
}

}  // namespace
}  // namespace backend
