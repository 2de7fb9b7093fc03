/*
 * Tests the link to the game server from both ends. ServerApiTest uses the local servers and
 * checks queued requests and the state of the time sync. ServerLinkTest plays the server by hand:
 * Accept takes the client's connection and first request, Reply answers a request under its
 * MessageId, and NextRequest waits for the following one, so a test has to take the requests in
 * the order in which the client sends them.
 */
#include "app/local_servers.h"
#include "net/link/server_api.h"
#include "net/link/server_messages.h"
#include "net/network_environment.h"
#include "net/wire/frame_stream.h"
#include "net/wire/public_player_key.h"
#include "support/network_fixture.h"

namespace net {
namespace {

using engine::Bytes;
using engine::Json;
using testing::ElementsAre;
using Status = NetworkConnectionStatus;

using ServerApiTest = test::NetworkTest;

TEST_F(ServerApiTest, RequestsMadeOfflineAreAnsweredInOrderOnceConnected) {
  app::LocalServers::Get().Stop();
  ServerAPI& api = *ServerAPI::Instance;
  Json board, position, profile;
  api.UpdatePlayerName("p1", "Ann");
  api.UpdatePlayerData("p1", "{}");
  api.SendLeaderboardScore("rank", "p1", 10);
  api.SendLeaderboardScore("rank", "p2", 20);
  // Lets time pass without a server, so the requests above have to outlast the wait as well as
  // those made just before the connection.
  RunFor(2);
  api.FetchRankLeaderboard(1, 1, true, [&](const Json& reply) { board = reply["Lb"]; });
  api.FetchRankLeaderboardPosition("p1", true,
                                   [&](const Json& reply) { position = reply["Position"]; });
  ServerLink::Instance().SendMessage(StoreProfileMessage("p1", Json::Object({{"coins", 3}})), {});
  ServerLink::Instance().SendMessage(FetchProfileMessage("p1"),
                                     [&](const Json& reply) { profile = reply["Profile"]; });
  app::LocalServers::Get().Start();
  GoOnline();
  // Positions count from 0: p2 leads with 20 points, so the range 1 to 1 holds p1 alone. The entry
  // shows the key derived from the player's id, not the id itself.
  EXPECT_EQ(board, Json::Array({Json::Object({{"position", 1},
                                              {"playerKey", PublicPlayerKey("p1")},
                                              {"name", "Ann"},
                                              {"score", 10},
                                              {"data", "{}"}})}));
  EXPECT_EQ(position, 1);
  // The profile was stored just before it was fetched, so finding 3 coins proves that the order
  // was kept.
  EXPECT_EQ(profile["coins"], 3);
}

TEST_F(ServerApiTest, TimeIsInDoubtFromLosingTheFocusUntilTheNextReply) {
  GoOnline();
  EXPECT_TRUE(Network::IsTimeSyncDone());
  world->SetFocused(false);
  RunFor(1);
  world->SetFocused(true);
  // Having the focus back is not enough: the time counts as synced only after Deliver has let a
  // reply through.
  EXPECT_FALSE(Network::IsTimeSyncDone());
  Deliver();
  EXPECT_TRUE(Network::IsTimeSyncDone());
}

/// The link on its reader thread, against a server that the test plays by hand.
class ServerLinkTest : public test::PlatformTest {
 protected:
  ServerLinkTest() {
    // The listener already has its port, since members are initialised before this body runs. The
    // address must be in place before the template brings up the Network that connects to it.
    NetworkEnvironment::Get().gameServer = platform::Endpoint{.port = listener.Port()};
    engine::Instantiate(engine::LoadTemplate("net/network"));
  }

  /// The reader is another thread, so each frame leaves it a moment.
  void Await(const std::function<bool()>& condition) {
    RunUntil(
        [&] {
          std::this_thread::sleep_for(std::chrono::microseconds(200));
          return condition();
        },
        600);
  }

  Json NextRequest() {
    std::optional<Bytes> document;
    // A frame may arrive in pieces, so this goes on receiving until `frames` yields a whole
    // document.
    Await([&] { return server->Receive() && (document = server->frames.Next()); });
    return Json::FromBson(*document);
  }

  void Reply(const Json& request, Json reply) {
    // The client matches a reply to its request by this id, so a reply may be sent for an older
    // request, or twice for the same one.
    reply.Set("MessageId", request["MessageId"]);
    server->Queue(reply);
    server->Flush();
  }

  /// Takes the next connection and returns its first request.
  Json Accept() {
    std::optional<platform::TcpSocket> socket;
    Await([&] { return bool(socket = listener.Accept()); });
    // Replaces the stream of an earlier connection, so Reply and NextRequest now speak to the
    // newest one.
    server.emplace(std::move(*socket), table);
    return NextRequest();
  }

  const ScrambleTable table = LinkSecrets::From().scrambleTable;
  platform::TcpListener listener{platform::Endpoint()};
  std::optional<FrameStream> server;
  engine::log::Recorder log;
};

TEST_F(ServerLinkTest, ShakesHandsThenKeepsTheServersTime) {
  const Json greeting = Accept();
  EXPECT_EQ(greeting["MessageId"], 0);
  EXPECT_EQ(greeting["GameId"], LinkSecrets::kDefaultKey);
  Reply(greeting, Json::Object({{"SessionToken", 7}}));
  // Once the greeting is answered, a request with Operation 1 comes before the first request for
  // the time.
  EXPECT_EQ(NextRequest()["Operation"], 1);
  const Json poll = NextRequest();

  std::vector<Json> strays;
  const auto watch = ServerLink::Instance().OnMessageReceived.Subscribe(
      [&](const Json& document) { strays.push_back(document["TimeOffset"]); });
  Reply(poll, Json::Object({{"TimeOffset", -1999}}));
  // The first reply has used up the request, so this second one under the same id goes to
  // OnMessageReceived and must leave the clock alone.
  Reply(poll, Json::Object({{"TimeOffset", 5}}));
  Await([&] { return !strays.empty(); });
  EXPECT_THAT(strays, ElementsAre(5));
  EXPECT_EQ(Network::TimeMilliseconds(), clock.UnixMilliseconds() - 1999);
  // Whole seconds are cut toward zero: -1999 ms counts as -1 s, not -2.
  EXPECT_EQ(Network::Time(), clock.UnixSeconds() - 1);
}

TEST_F(ServerLinkTest, ATimeThatTheClocksCannotHoldIsRefused) {
  Reply(Accept(), Json::Object({{"SessionToken", 7}}));
  // Skips the request that comes between the greeting and the time poll.
  NextRequest();
  // Fuzzing found 2^59 ms, whose seconds wrapped round as the clock added them up.
  for (const std::int64_t offset : {std::int64_t{1} << 59, std::numeric_limits<std::int64_t>::max(),
                                    -2 * clock.UnixMilliseconds()}) {
    // Tries a huge offset, one that overflows as soon as the present time is added, and one that
    // would put the clock as far before 1970 as it now is after it. The clock must stay as it was
    // each time.
    Reply(NextRequest(), Json::Object({{"TimeOffset", offset}}));
    Await([&] { return log.Contains("The game server's time is out of reach"); });
    // Removes the complaint, so that the next round has to produce its own.
    log.Take();
    EXPECT_FALSE(Network::IsTimeSyncDone()) << offset;
    EXPECT_EQ(Network::Time(), clock.UnixSeconds()) << offset;
    // Asks for the time again, which supplies the request that the next round, or the good reply
    // after the loop, answers.
    ServerAPI::TimeSync();
  }
  Reply(NextRequest(), Json::Object({{"TimeOffset", 3000}}));
  Await([] { return Network::IsTimeSyncDone(); });
  EXPECT_EQ(Network::Time(), clock.UnixSeconds() + 3);
}

TEST_F(ServerLinkTest, DemandForAnUpdateIsFinal) {
  Reply(Accept(), Json::Object({{"SessionToken", 7}}));
  Reply(NextRequest(), Json::Object({{"SessionToken", 7}, {"ForceUpdate", true}}));
  Await([] { return Network::ConnectionStatus() == Status::UpdateRequired; });
  RunFor(30);
  EXPECT_EQ(Network::ConnectionStatus(), Status::UpdateRequired);
  // No connection is waiting after 30 s, so the client has really stopped trying and not just kept
  // its status.
  EXPECT_FALSE(listener.Accept());
}

TEST_F(ServerLinkTest, BrokenFrameCostsItsConnectionButNotTheNext) {
  // The length prefix has four bytes, highest first. The cases are a prefix cut off after two
  // bytes, a promise of 9 bytes with 1 sent, a length that cannot be met, and a complete frame of
  // 2 bytes that is no document.
  const std::pair<Bytes, const char*> faults[] = {
      {{0, 0}, "Could not read message length prefix!"},
      {{0, 0, 0, 9, 1}, "Could not read message!"},
      {{0xFF, 0xFF, 0xFF, 0xFF}, "Could not read message!"},
      {{0, 0, 0, 2, 0xEE, 0xEE}, "Deserialize error: "}};
  // Takes a copy of the bytes, as the scrambler changes them in place.
  for (auto [bytes, complaint] : faults) {
    Accept();
    log.Take();
    // Nothing has been sent to the client on this connection yet, so a new Scrambler starts where
    // the client's reader does.
    Scrambler(table).Apply(bytes);
    server->socket.Send(bytes);
    // Closing the socket tells the reader that no more bytes will come; with a short frame it
    // would otherwise go on waiting.
    server.reset();
    Await([&] { return log.Contains("SOCKET ERROR, disconnecting"); });
    EXPECT_TRUE(log.Contains(complaint)) << complaint;
  }
  // After four broken connections the next one must still complete its greeting.
  Reply(Accept(), Json::Object({{"SessionToken", 7}}));
  Await([] { return ServerLink::Instance().SessionToken() == 7; });
}

}  // namespace
}  // namespace net
