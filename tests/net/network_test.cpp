/*
 * Drives a client through the static Network interface and checks what its subscribers, log and
 * remote peers get to see. SessionTest records log lines and connection statuses from its
 * construction on. A test sets up peers, mode or servers, lets time pass with RunFor, RunUntil,
 * RunFrames or Deliver, and then compares the records. Player ids follow the order of joining, so
 * a peer added before JoinSession is 1 and the client 2.
 */
#include "app/local_servers.h"
#include "engine/ui/graphics/text.h"
#include "net/link/server_api.h"
#include "net/network_environment.h"
#include "net/session/network_debugger.h"
#include "platform/device_info.h"
#include "platform/storage/settings.h"
#include "support/network_fixture.h"

namespace net {
namespace {

using engine::Time;
using test::TestPeer;
using testing::DoubleNear;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pointwise;
using Status = NetworkConnectionStatus;

// A game packet that exists for these tests alone. The assertions compare just the tune, so the
// position is left unset.
struct HonkPacket {
  static constexpr std::string_view kName = "HonkPacket";
  std::string tune;
  engine::Vec3 position;
};

class Ear : public engine::Component {
 public:
  void OnHonk(const HonkPacket& honk) { heard.push_back(honk.tune); }

  std::vector<std::string> heard;
};

class SessionTest : public test::NetworkTest {
 protected:
  /// The seconds from now to each of the next lines of the log that hold `text`, and between them.
  std::vector<double> Waits(std::string_view text, size_t count) {
    std::vector<double> waits;
    while (waits.size() < count) {
      const double start = Time::RealNow();
      // Emptying the log makes Contains wait for a new line. Otherwise the line that ended the
      // previous wait would still be there and end this one at once, with 0 s.
      log.Take();
      RunUntil([&] { return log.Contains(text); });
      waits.push_back(Time::RealNow() - start);
    }
    return waits;
  }

  // Matches element by element and demands equal counts: a wait of 2.2 s passes for 2, one of 2.4
  // s does not.
  static auto Near(std::vector<double> seconds) { return Pointwise(DoubleNear(0.3), seconds); }

  engine::log::Recorder log;
  std::vector<Status> statuses;
  // Declared after `statuses`, so it is destroyed first and the callback's vector outlives it.
  engine::Subscription watch = Network::ConnectionStatusChanged.Subscribe(
      [&](Status status) { statuses.push_back(status); });
};

TEST_F(SessionTest, ConnectsJoinsAndStartsWhenTheRelaySaysSo) {
  request.joinWindow = 5;
  AddPeer();
  // Read as the peer joins, 2 s before the client does. The create time must equal this and not
  // `opened + 2`, which shows that it belongs to the session and not to the client's own arrival.
  const int opened = static_cast<int>(clock.UnixSeconds());
  RunFor(2);
  std::vector<PlayerId> members;
  const auto joined = Network::OnConnectedToSession.Subscribe(
      [&](bool, const std::vector<PlayerId>& players) { members = players; });
  JoinSession();
  EXPECT_THAT(statuses, ElementsAre(Status::Connected));
  EXPECT_THAT(members, ElementsAre(1, 2));
  EXPECT_EQ(Network::SessionCreateTime(), opened);
  EXPECT_TRUE(Network::IsHelloSequenceCompleted(1));
  EXPECT_FALSE(Network::IsFirstPlayer(2));

  bool isReady = false;
  Network::Scene()->sessionReady.Subscribe(*Network::Scene(), [&] { isReady = true; });
  RunUntil([&] { return isReady; });
  // The window of 5 s counts from the session's creation, so a client that comes 2 s late waits
  // for just the remaining 3.
  EXPECT_EQ(Network::SessionTime(), opened + 5);
  EXPECT_THAT(Network::DebugText(), testing::HasSubstr("Player: 2\nPeers connected: 1\n"));
  EXPECT_FALSE(log.Contains(Network::SharedKey()));
  EXPECT_FALSE(log.Contains("did not arrive"));
}

TEST_F(SessionTest, GamePacketsReachSubscribersOnlyWhileInASession) {
  const engine::Ref<Ear> ear = Spawn<Ear>();
  Network::SubscribePacket<HonkPacket>(*ear, &Ear::OnHonk);
  // Two subscriptions less one leave one. "theirs" must therefore be heard exactly once: twice
  // would mean that the removal did nothing, and not at all that it took both.
  Network::SubscribePacket<HonkPacket>(*ear, &Ear::OnHonk);
  Network::UnsubscribePacket<HonkPacket>(*ear, &Ear::OnHonk);
  JoinSession();
  TestPeer& peer = AddPeer();
  Network::Send(HonkPacket{"ours"});
  peer.Send(HonkPacket{"theirs"});
  Deliver();
  EXPECT_EQ(peer.Received<HonkPacket>().at(0).tune, "ours");

  peer.Send(HonkPacket{"too late"});
  RunFrames();
  // The peer has sent its packet by now, but it must not reach the Ear once the client has left,
  // even though Deliver gives it time to arrive.
  Network::LeaveGameSession();
  Deliver();
  EXPECT_THAT(ear->heard, ElementsAre("theirs"));
  EXPECT_EQ(peer.Received<Bye>().size(), 1u);
}

TEST_F(SessionTest, OfflineSessionIsFakedAndStartsOnceAfterItsWindow) {
  Network::SetMode(NetworkMode::Local);
  NetworkScene& scene = LoadTrack();
  std::vector<std::int64_t> starts;
  scene.sessionReady.Subscribe(scene, [&](std::int64_t time) { starts.push_back(time); });
  request.joinWindow = 5;
  Network::FindGameSession(request);
  RunFor(20);
  // Offline the client plays as player 1 and still does not count as connected to a session.
  EXPECT_EQ(*Network::playerId, 1);
  EXPECT_FALSE(Network::IsConnectedToSession());
  // A window of 5 starts the race at create time + 6, the first second past it. The 20 s run
  // leaves room for a second start, which the single expected element rules out.
  EXPECT_THAT(starts, ElementsAre(Network::SessionCreateTime() + 6));
}

// The window of an online session that was left must not start the next race, an offline one.
TEST_F(SessionTest, JoinWindowOfALeftSessionStartsNoLaterOfflineRace) {
  JoinSession();
  Network::LeaveGameSession();
  Network::SetMode(NetworkMode::Local);
  NetworkScene& scene = LoadTrack();
  bool isReady = false;
  scene.sessionReady.Subscribe(scene, [&] { isReady = true; });
  // FindGameSession is not called for the offline race, so the window of the left session is the
  // one that could fire. The run outlasts it by 10 s.
  RunFor(request.joinWindow + 10);
  EXPECT_FALSE(isReady);
}

TEST_F(SessionTest, ReturnsOnlineAfterAnOfflineRaceWithOneConnection) {
  JoinSession();
  Network::SetMode(NetworkMode::Local);
  Network::DisconnectRelay();
  RunFor(5);
  // Drops the lines of the first connection, so that the count below covers the return alone.
  log.Take();
  Network::SetMode(NetworkMode::Client);
  // The repeated call must not open a second connection: one "Connecting to 127" line and one more
  // Connected are expected.
  Network::SetMode(NetworkMode::Client);
  EXPECT_FALSE(Network::IsConnectedToSession());
  RunFor(10);
  EXPECT_THAT(statuses, ElementsAre(Status::Connected, Status::NotConnected, Status::Connected));
  EXPECT_THAT(log.Take(), testing::Contains(testing::StartsWith("Connecting to 127")).Times(1));
}

// An online race that the player turns into one against bots cuts the relay while offline.
TEST_F(SessionTest, GoingOfflineEndsTheSessionAndKeepsOnlyTheLocalPlayers) {
  AddPeer();
  JoinSession();
  Network::AddLocalBot(9);
  // An entry without an object is enough here, since the check below reads the ids alone.
  Network::Scene()->SetPlayerObject(9, {});
  Network::SetMode(NetworkMode::Local);
  Network::DisconnectRelay();
  RunFrames();
  EXPECT_FALSE(Network::IsConnectedToSession());
  EXPECT_FALSE(Network::IsHelloSequenceCompleted(1));
  std::vector<PlayerId> players;
  for (const auto& [id, object] : Network::Scene()->Players()) players.push_back(id);
  // Peer 1 is gone, while the client itself (2) and its bot (9) stay.
  EXPECT_THAT(players, ElementsAre(2, 9));
}

TEST_F(SessionTest, OutageEndsTheSessionAndBothLinksBackOff) {
  AddPeer();
  JoinSession();
  app::LocalServers::Get().Stop();
  // After a lost connection the delays begin at 2 s and grow by one until they stay at 4.
  EXPECT_THAT(Waits("Connecting to server link", 4), Near({2, 3, 4, 4}));
  EXPECT_FALSE(Network::IsConnectedToSession());
  EXPECT_EQ(Network::Scene()->Players().size(), 1u);
  // The result is dropped: the call just runs until the loss of the relay is logged, so that the
  // next 4 s count from there.
  Waits("Peer disconnected", 1);
  EXPECT_THAT(Waits("Connecting to 127", 1), Near({4}));

  app::LocalServers::Get().Start();
  GoOnline();
  Network::DisconnectRelay();
  // Being online again has reset the delay: 2 s after the cut, not 4.
  EXPECT_THAT(Waits("Connecting to 127", 1), Near({2}));
}

TEST_F(SessionTest, FirstAttemptsWaitLongerEachTime) {
  app::LocalServers::Get().Stop();
  // Without an earlier connection the first attempt comes at once, then the delay grows by a
  // second up to 4.
  EXPECT_THAT(Waits("Connecting to server link", 6), Near({0, 1, 2, 3, 4, 4}));
  // One address has no port, one has a colon too many and one a port that is no number; each must
  // be refused with its own log line.
  for (const char* address : {"relay", "a:1:2", "relay:port"}) Network::ConnectToServer(address);
  EXPECT_THAT(log.Take(), testing::Contains(testing::StartsWith("Could not parse relay")).Times(3));
  // The form is right, so parsing succeeds, but 99999 exceeds 65535, the highest port. The
  // attempts themselves fail and back off.
  Network::ConnectToServer("127.0.0.1:99999");
  EXPECT_THAT(Waits("Error connecting: ", 3), Near({0, 1, 2}));
  EXPECT_THAT(statuses, IsEmpty());
}

TEST_F(SessionTest, MatchServerTakesItsRelayFromTheCommandLineAndQuitsWithoutIt) {
  platform::DeviceInfo::Get().isBatchMode = true;
  platform::DeviceInfo::Get().arguments = {"-batchmode"};
  GoOnline();
  // The relay's address appears only after the first login, so the server link is dropped and
  // brought up again to have it used.
  platform::DeviceInfo::Get().arguments = {"127.0.0.2:9", "-batchmode"};
  ServerLink::Instance().Disconnect();
  GoOnline();
  // Checked before the cut, to show that the server keeps running until its relay is dropped.
  EXPECT_FALSE(world->QuitStatus());
  Network::DisconnectRelay();
  RunFor(3);
  EXPECT_TRUE(world->QuitStatus());
  EXPECT_TRUE(log.Contains("Connecting to 127.0.0.2:9"));
}

TEST_F(SessionTest, DebugBoxShowsTheNetworkAndTheNewestLogFirst) {
  platform::Settings::Get().SetDebug(true);
  const auto debugger = engine::FindComponent<NetworkDebugger>();
  debugger->SetEnabled(false);
  // Switching off and on must not make the box take log lines twice: a doubled "newest" would
  // break the expected ending.
  debugger->SetEnabled(true);
  JoinSession();
  EXPECT_FALSE(engine::FindComponent<engine::Text>());

  debugger->SetVisible(true);
  engine::log::Info("{}", std::string(6000, 'x'));
  engine::log::Info("newest");
  RunFrames();
  EXPECT_THAT(engine::FindComponent<engine::Text>()->GetText(),
              AllOf(testing::StartsWith("Frame="),
                    testing::EndsWith("\n\nnewest\n" + std::string(4993, 'x'))));
}

TEST_F(SessionTest, ServerModeStandsInForTheRelay) {
  Lockstep& lockstep = *NetworkEnvironment::Get().lockstep;
  const platform::Endpoint address = app::LocalServers::Get().RelayEndpoint();
  // The port has to be free before the spawned Network can listen on it, and the old Network
  // object goes before its successor comes.
  app::LocalServers::Get().Stop();
  Network::instance->Object().DestroyNow();
  Spawn(fmt::format(R"({{"components": [{{"type": "Network", "mode": "Server", "port": {}}}]}})",
                    address.port));
  LoadTrack();
  TestPeer first(lockstep, address), intruder(lockstep, address, "guess");
  // Lets the first peer in before the second one connects, which settles their ids.
  Deliver();
  TestPeer second(lockstep, address);
  RunFrames(5);
  // The second peer is 3, which leaves 1 and 2 to the host and the first peer. The rejected
  // intruder came earlier but used up no id.
  EXPECT_THAT(second.Received<ConnectInfo>().at(0).players, ElementsAre(1, 2, 3));
  EXPECT_EQ(first.Received<HelloPacket>().at(0).playerId, 3);
  EXPECT_TRUE(Network::IsHelloSequenceCompleted(3));
  EXPECT_EQ(intruder.disconnectReason, DisconnectReason::ConnectionRejected);
}

}  // namespace
}  // namespace net
