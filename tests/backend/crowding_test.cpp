// Bad clients in numbers, on loopback and in real time, against the servers on their own threads:
// each test shortens the limits, and a player must still get in while the crowd is there.

#include <list>

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <openssl/pem.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "backend/backend.h"
#include "engine/core/log.h"
#include "net/wire/account_protocol.h"
#include "net/wire/frame_stream.h"
#include "net/wire/message_operation.h"
#include "net/wire/session_packets.h"
#include "net/wire/transport.h"
#include "platform/http/http_client.h"
#include "platform/services/local/local_sign_in.h"
#include "support/temporary_folder.h"

namespace backend {
namespace {

using namespace std::chrono_literals;
using engine::Bytes;
using engine::Json;
using Clock = std::chrono::steady_clock;

/// Another address of this machine, for the crowd, so that the player's own is not crowded.
constexpr const char* kCrowdHost = "127.0.0.2";
/// What a player may wait for while the crowd is there.
constexpr auto kPatience = 1s;

class CrowdingTest : public testing::Test {
 protected:
  void Start() {
    backend.emplace(BackendOptions{.clock = clock,
                                   .databaseFile = folder.Path() / "backend.sqlite",
                                   .accountApiKey = "key",
                                   .limits = limits});
  }

  engine::SystemClock clock;
  test::TemporaryFolder folder;
  ServerLimits limits;
  std::optional<Backend> backend;
};

// The relay.

/// Whether a player calling from `host` is placed in a session within `time`.
bool JoinsRelay(const platform::Endpoint& relay, const std::string& host,
                std::chrono::milliseconds time) {
  net::Transport player({.local = {host, 0}, .maxPeers = 1});
  player.Connect(relay, std::string(net::LinkSecrets::kDefaultKey));
  for (const Clock::time_point giveUp = Clock::now() + time; Clock::now() < giveUp;) {
    for (const net::TransportEvent& event : player.Poll(5ms)) {
      if (event.kind == net::TransportEvent::Kind::Connected) {
        player.SendToAll(net::PacketBytes(net::FindSession{.gameId = "game", .maxPlayers = 2}),
                         net::DeliveryMethod::ReliableOrdered);
        player.Flush();
      }
      if (event.kind == net::TransportEvent::Kind::Received &&
          net::NetworkReader(event.message).Get<net::PacketHash>() ==
              net::kHashOf<net::ConnectInfo>) {
        return true;
      }
    }
  }
  return false;
}

TEST_F(CrowdingTest, AFloodOfUnansweredHandshakesLeavesTheRelayOpen) {
  limits.relayHandshakeTime = 300ms;
  Start();
  // More callers than the relay has room for, all from one port, none of which ever answers.
  net::Transport flood({.local = {kCrowdHost, 0}, .maxPeers = 1100});
  for (int i = 0; i < 1100; ++i) flood.Connect(backend->RelayEndpoint(), "");
  flood.Flush();

  EXPECT_TRUE(
      JoinsRelay(backend->RelayEndpoint(), std::string(platform::kLoopbackHost), kPatience));
  // Once the flood's handshakes have run out, its own address has room again.
  std::this_thread::sleep_for(2 * limits.relayHandshakeTime);
  EXPECT_TRUE(JoinsRelay(backend->RelayEndpoint(), kCrowdHost, kPatience));
}

TEST_F(CrowdingTest, CallersWhoKnowTheKeyCannotTakeEverySlotFromOneAddress) {
  limits.relayPeersPerAddress = 24;
  Start();
  // Callers that finish their handshakes and then stay, answering the relay's pings.
  net::Transport holders({.local = {kCrowdHost, 0}, .maxPeers = 1100});
  for (int i = 0; i < 1100; ++i) {
    holders.Connect(backend->RelayEndpoint(), std::string(net::LinkSecrets::kDefaultKey));
  }
  const auto hold = [&](std::chrono::milliseconds time) {
    for (const Clock::time_point end = Clock::now() + time; Clock::now() < end;) holders.Poll(5ms);
  };
  hold(1500ms);
  EXPECT_EQ(holders.ConnectedPeers().size(), limits.relayPeersPerAddress);

  std::jthread holding([&](const std::stop_token& stop) {
    while (!stop.stop_requested()) holders.Poll(5ms);
  });
  EXPECT_TRUE(
      JoinsRelay(backend->RelayEndpoint(), std::string(platform::kLoopbackHost), kPatience));
}

// The game server.

/// A link whose frames the test writes by hand, so that it can leave one unfinished.
struct Link {
  explicit Link(const platform::Endpoint& server)
      : stream(Dial(server), secrets.scrambleTable), writer(secrets.scrambleTable) {}

  static platform::TcpSocket Dial(const platform::Endpoint& server) {
    auto socket = platform::TcpSocket::Connect(platform::SocketAddress::Resolve(server));
    while (!socket.HasConnected()) std::this_thread::yield();
    return socket;
  }

  /// Sends all of `bytes`, or throws once the server has gone.
  void Send(engine::ByteView bytes) {
    for (size_t sent = 0; sent < bytes.size();) {
      sent += stream.socket.Send(bytes.subspan(sent));
      if (sent < bytes.size()) std::this_thread::sleep_for(1ms);
    }
  }

  void SendFrame(const Json& document) { Send(writer.Frame(document.ToBson())); }

  /// The next reply, or null once the server has closed the link; throws after `time`.
  Json Reply(std::chrono::milliseconds time = kPatience) {
    for (const Clock::time_point giveUp = Clock::now() + time; Clock::now() < giveUp;) {
      try {
        if (!stream.Receive()) return nullptr;
      } catch (const platform::SocketError&) {
        return nullptr;
      }
      if (const auto document = stream.frames.Next()) return Json::FromBson(*document);
      stream.socket.WaitUntilReadable(5ms);
    }
    throw std::runtime_error("The server neither answers nor hangs up");
  }

  Json Ask(net::MessageOperation operation) {
    SendFrame(Json::Object({{"MessageId", ++messageId},
                            {"Operation", static_cast<int>(operation)},
                            {"GameId", secrets.sharedKey},
                            {"ClientTime", 0},
                            {"Version", "1"}}));
    return Reply();
  }

  inline static const net::LinkSecrets secrets = net::LinkSecrets::From();
  net::FrameStream stream;
  net::FrameWriter writer;
  std::int64_t messageId = 0;
};

TEST_F(CrowdingTest, HeldLinksGiveWayAndNoneParksARequest) {
  limits.gameServerLinks = 24;
  limits.linkStallTime = 500ms;
  limits.largestRequestBytes = 64 << 10;
  Start();
  const platform::Endpoint server = backend->GameServerEndpoint();

  // The crowd takes every link: the even ones fall quiet after the handshake, the odd ones leave a
  // request a byte short.
  std::list<Link> crowd;
  for (size_t i = 0; i < limits.gameServerLinks; ++i) {
    Link& link = crowd.emplace_back(server);
    ASSERT_TRUE(link.Ask(net::MessageOperation::Handshake).Contains("SessionToken"));
    if (i % 2 == 0) continue;
    const Bytes parked = link.writer.Frame(Bytes(limits.largestRequestBytes - 8, 0));
    link.Send(std::span(parked).first(parked.size() - 1));
  }

  // Each newcomer takes the place of the link that has waited longest.
  Link player(server);
  EXPECT_TRUE(player.Ask(net::MessageOperation::Handshake).Contains("SessionToken"));
  Link greedy(server);
  greedy.Send(greedy.writer.Frame(Bytes(limits.largestRequestBytes + 1, 0)));
  EXPECT_TRUE(greedy.Reply().IsNull()) << "a frame beyond the largest request ends the link";

  std::this_thread::sleep_for(2 * limits.linkStallTime);
  // The unfinished requests have been cut off; the quiet links are kept, but for the first, which
  // made room.
  int index = 0;
  for (Link& link : crowd) {
    if (index < 2 || index % 2 == 1) {
      EXPECT_TRUE(link.Reply(100ms).IsNull()) << index;
    } else {
      EXPECT_TRUE(link.Ask(net::MessageOperation::GetTimeOffset).Contains("TimeOffset")) << index;
    }
    ++index;
  }
  EXPECT_TRUE(player.Ask(net::MessageOperation::GetTimeOffset).Contains("TimeOffset"));
}

TEST_F(CrowdingTest, BadLinksInNumbersTakeAFewLinesOfTheLog) {
  limits.largestRequestBytes = 1 << 10;
  Start();
  engine::log::Recorder warnings(engine::log::Level::Warning);
  const platform::Endpoint server = backend->GameServerEndpoint();

  // Each kind of fault many times over: a frame beyond the largest request, which ends its link; a
  // frame that holds no document; a request that fails.
  constexpr int kTimes = 200;
  for (int i = 0; i < kTimes; ++i) {
    Link greedy(server);
    greedy.Send(greedy.writer.Frame(Bytes(limits.largestRequestBytes + 1, 0)));
    ASSERT_TRUE(greedy.Reply().IsNull());
  }
  Link faulty(server);
  ASSERT_TRUE(faulty.Ask(net::MessageOperation::Handshake).Contains("SessionToken"));
  for (int i = 0; i < kTimes; ++i) faulty.Send(faulty.writer.Frame(Bytes{1, 2, 3}));
  for (int i = 0; i < kTimes; ++i) {
    ASSERT_TRUE(faulty.Ask(net::MessageOperation::GetNextTracks).Contains("Error"));
  }

  Link player(server);
  EXPECT_TRUE(player.Ask(net::MessageOperation::Handshake).Contains("SessionToken"));
  EXPECT_THAT(warnings.Take(),
              testing::UnorderedElementsAre(testing::HasSubstr("closed a connection"),
                                            testing::HasSubstr("dropped a frame"),
                                            testing::HasSubstr("a request failed")));
}

// The web servers.

/// A connection from a chosen address of this machine, written and read by hand.
class WebClient {
 public:
  WebClient(const std::string& host, int port) : socket(::socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{.sin_family = AF_INET};
    inet_pton(AF_INET, host.c_str(), &address.sin_addr);
    if (bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
      throw std::runtime_error("cannot bind");
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    inet_pton(AF_INET, platform::kLoopbackHost.data(), &address.sin_addr);
    if (connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
      throw std::runtime_error("cannot connect");
  }
  ~WebClient() { close(socket); }
  WebClient(const WebClient&) = delete;
  WebClient& operator=(const WebClient&) = delete;

  /// False once the server has closed the connection.
  bool Send(std::string_view text) {
    return ::send(socket, text.data(), text.size(), MSG_NOSIGNAL) ==
           static_cast<ssize_t>(text.size());
  }

  /// All that comes until the server closes the connection, or until `time` is over.
  std::string ReadToEnd(std::chrono::milliseconds time) {
    std::string text;
    for (const Clock::time_point giveUp = Clock::now() + time; Clock::now() < giveUp;) {
      pollfd watch{.fd = socket, .events = POLLIN, .revents = 0};
      if (poll(&watch, 1, 5) <= 0) continue;
      char buffer[4096];
      const ssize_t count = recv(socket, buffer, sizeof buffer, 0);
      if (count <= 0) {
        isClosed = true;
        break;
      }
      text.append(buffer, static_cast<size_t>(count));
    }
    return text;
  }

  bool isClosed = false;

 private:
  int socket;
};

std::string Request(std::string_view method, std::string_view target, std::string_view body) {
  return fmt::format(
      "{} {} HTTP/1.1\r\nHost: localhost\r\nContent-Type: application/json\r\n"
      "Content-Length: {}\r\n\r\n{}",
      method, target, body.size(), body);
}

/// Whether the server answers a whole request from the player's own address within `time`.
bool IsServed(int port, const std::string& request, std::chrono::milliseconds time) {
  WebClient client(std::string(platform::kLoopbackHost), port);
  client.Send(request);
  return client.ReadToEnd(time).starts_with("HTTP/1.1 200");
}

TEST_F(CrowdingTest, SlowWebClientsAreCutOffAndHoldUpNoOne) {
  limits.web = {
      .connections = 8, .connectionsPerAddress = 4, .headerTime = 400ms, .bodyTime = 400ms};
  Start();
  const Json auth =
      Json::Object({{"fbtoken", platform::LocalSignIn::UserNamed("ada", "secret").token},
                    {"device_guid", "ada's phone"},
                    {"time", "1"},
                    {"keyhash", net::account::GetKeyHash("key", "1")}});
  const std::string signIn =
      Request("POST", "/api/register_fb", Json::Object({{"auth", auth}}).Dump());
  const std::string challenge = Request("GET", "/api/getChallengeId/daily?apiv=3&token=ada", "");

  for (const int port : {backend->AccountServer().Port(), backend->ChallengeServer().Port()}) {
    // Twice the connections that one address may hold: some send their head a line at a time,
    // the others a body that never ends.
    std::list<WebClient> crowd;
    for (size_t i = 0; i < 2 * limits.web.connectionsPerAddress; ++i) {
      WebClient& client = crowd.emplace_back(kCrowdHost, port);
      client.Send(i % 2 == 0 ? "POST /api/register_fb HTTP/1.1\r\n"
                             : "POST /api/register_fb HTTP/1.1\r\nContent-Length: 99\r\n\r\n{");
    }
    const Clock::time_point start = Clock::now();
    const std::string& request = port == backend->AccountServer().Port() ? signIn : challenge;
    EXPECT_TRUE(IsServed(port, request, kPatience));

    while (Clock::now() - start < 2 * limits.web.headerTime) {
      for (WebClient& client : crowd) client.Send(" ");
      std::this_thread::sleep_for(20ms);
    }
    for (WebClient& client : crowd) {
      client.ReadToEnd(200ms);
      EXPECT_TRUE(client.isClosed);
    }
    EXPECT_TRUE(IsServed(port, request, kPatience));
  }
}

/// A self-signed certificate for "localhost", and its key, in PEM files.
struct Identity {
  explicit Identity(const std::filesystem::path& folder)
      : files{folder / "certificate.pem", folder / "key.pem"} {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key{EVP_EC_gen("P-256"),
                                                                  EVP_PKEY_free};
    const std::unique_ptr<X509, decltype(&X509_free)> certificate{X509_new(), X509_free};
    X509* cert = certificate.get();
    X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
    X509_NAME_add_entry_by_txt(X509_get_subject_name(cert), "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("localhost"), -1, -1, 0);
    X509_set_issuer_name(cert, X509_get_subject_name(cert));
    X509_set_pubkey(cert, key.get());
    X509_sign(cert, key.get(), EVP_sha256());
    const auto write = [](const std::filesystem::path& file, auto put) {
      const std::unique_ptr<BIO, decltype(&BIO_free)> out(BIO_new_file(file.c_str(), "w"),
                                                          BIO_free);
      put(out.get());
    };
    write(files.chain, [&](BIO* out) { PEM_write_bio_X509(out, cert); });
    write(files.privateKey, [&](BIO* out) {
      PEM_write_bio_PrivateKey(out, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
    });
  }

  Certificate files;
};

TEST_F(CrowdingTest, ClientsThatStallTheEncryptionAreCutOffToo) {
  limits.web = {.connectionsPerAddress = 4, .headerTime = 400ms, .bodyTime = 400ms};
  const Identity identity(folder.Path());
  backend.emplace(BackendOptions{.clock = clock,
                                 .databaseFile = folder.Path() / "backend.sqlite",
                                 .certificate = identity.files,
                                 .limits = limits});
  const int port = backend->ChallengeServer().Port();
  std::list<WebClient> crowd;
  for (size_t i = 0; i < limits.web.connectionsPerAddress; ++i) {
    // Silent, or the first byte of a greeting and no more.
    crowd.emplace_back(kCrowdHost, port).Send(i % 2 == 0 ? "" : "\x16");
  }

  const platform::Faults noFaults;
  platform::HttpClient client(clock, noFaults);
  client.TrustCertificates(identity.files.chain);
  const auto served = [&] {
    const auto reply = client.Send(
        {.url = fmt::format("https://localhost:{}/api/getChallengeId/daily?apiv=3&token=ada", port),
         .timeout = engine::TimeSpan::FromSeconds(1)});
    client.Settle();
    client.Poll();
    return reply->has_value() ? (*reply)->status : -1;
  };
  EXPECT_EQ(served(), 200);
  for (WebClient& client : crowd) {
    client.ReadToEnd(2 * limits.web.headerTime);
    EXPECT_TRUE(client.isClosed);
  }
  EXPECT_EQ(served(), 200);
}

}  // namespace
}  // namespace backend
