#include "accounts/events/leaderboard.h"
#include "accounts/profile/player_profile.h"
#include "accounts/profile/player_public_data.h"
#include "app/local_servers.h"
#include "engine/content/load.h"
#include "engine/scene/instantiate.h"
#include "fuzz/fuzz_device.h"
#include "fuzz/fuzz_input.h"
#include "net/link/server_api.h"
#include "net/network_environment.h"
#include "net/session/network.h"
#include "net/wire/frame_stream.h"
#include "net/wire/wire_error.h"

namespace {

using engine::Bytes;
using engine::ByteView;
using engine::Json;

/// Plays the game server: answers each request with the next reply of the input, and closes the
/// connection once there is none. It is served in lockstep with the game's end of the link.
class FakeServer : private net::Lockstep::Party {
 public:
  FakeServer(net::Lockstep* lockstep, platform::Endpoint relay)
      : Party(lockstep), relay(std::move(relay)) {}

  platform::Endpoint Endpoint() const {
    return {std::string(platform::kLoopbackHost), listener.Port()};
  }

  void Begin(ByteView replies) {
    input = replies;
    Close();
  }

  bool IsDone() const { return input.empty() && !stream; }

 private:
  bool IsBusy() const override { return !unsent.empty(); }

  void Exchange() override {
    if (!stream) {
      std::optional<platform::TcpSocket> socket = listener.Accept();
      if (!socket) return;
      stream.emplace(std::move(*socket), table);
      writer.emplace(table);
    }
    try {
      if (!stream->Receive()) return Close();
      while (stream) {
        const std::optional<Bytes> request = stream->frames.Next();
        if (!request) break;
        Answer(Json::FromBson(*request));
      }
      if (stream && !unsent.empty()) {
        unsent.erase(unsent.begin(), unsent.begin() + stream->socket.Send(unsent));
      }
      if (input.empty() && unsent.empty()) Close();
    } catch (const platform::SocketError&) {
      Close();
    } catch (const net::WireError&) {
      Close();
    }
  }

  /// A reply is a byte of flags, a length of two bytes and the document. Unless the first flag is
  /// set, a document that can be read gets the request's number, so that a callback takes it.
  void Answer(const Json& request) {
    if (input.size() < 3) {
      input = {};
      return Close();
    }
    const ByteView head = test::TakeFront(input, 3);
    const ByteView document = test::TakeFront(input, head[1] | head[2] << 8);
    Bytes reply(document.begin(), document.end());
    try {
      Json decoded = Json::FromBson(document);
      if (head[0] % 2 == 0) decoded.Set("MessageId", request["MessageId"]);
      KeepRelayHere(decoded);
      reply = decoded.ToBson();
    } catch (const engine::JsonError&) {
    }
    const Bytes frame = writer->Frame(reply);
    unsent.insert(unsent.end(), frame.begin(), frame.end());
  }

  /// The game would reach for any relay named, so one elsewhere on this machine or beyond becomes
  /// ours; a port that none could have is left to see what the game makes of it.
  void KeepRelayHere(Json& reply) const {
    if (!reply["RelayServer"].IsString()) return;
    const std::optional<platform::Endpoint> named =
        platform::Endpoint::Parse(reply["RelayServer"].AsString());
    if (!named || (named->host == relay.host &&
                   (named->port == relay.port || named->port <= 0 || named->port > 65535))) {
      return;
    }
    reply.Set("RelayServer", relay.ToString());
  }

  void Close() {
    stream.reset();
    unsent.clear();
  }

  const net::ScrambleTable table = net::NetworkEnvironment::Get().secrets.scrambleTable;
  const platform::Endpoint relay;
  platform::TcpListener listener{platform::Endpoint{std::string(platform::kLoopbackHost), 0}};
  std::optional<net::FrameStream> stream;
  std::optional<net::FrameWriter> writer;
  Bytes unsent;
  ByteView input;
};

/// The game's network object, whose link reaches the fake server.
class Client : public test::FuzzDevice {
 public:
  Client() {
    server.emplace(app::LocalServers::Get().GetLockstep(),
                   app::LocalServers::Get().RelayEndpoint());
    net::NetworkEnvironment::Get().gameServer = server->Endpoint();
    game::PlayerProfile::Load();
  }

  /// A new link, which shakes hands and asks what the game asks.
  void Play(ByteView replies) {
    server->Begin(replies);
    const engine::Ref<engine::SceneObject> network =
        engine::Instantiate(engine::LoadTemplate("net/network"));
    RunAtMost(kFrames, [] {
      return net::ServerAPI::Instance->ServerLinkConnectionStatus() ==
             net::NetworkConnectionStatus::Connected;
    });
    Ask();
    RunAtMost(kFrames, [&] { return server->IsDone(); });
    RunFrames(2);
    // The game's clocks, which follow the server's time.
    net::Network::TimeMilliseconds();
    net::Network::Time();
    network->DestroyNow();
    net::ServerLink::Instance().Shutdown();
    *game::PlayerProfile::saveMethod = game::PlayerProfile::SaveMethod::Local;
    RunFrames(1);
  }

 private:
  /// A few seconds of the game's time.
  static constexpr int kFrames = 200;

  void RunAtMost(int frames, const std::function<bool()>& condition) {
    for (int frame = 0; frame < frames && !condition(); ++frame) RunFrames();
  }

  /// Every request whose reply the game reads, in the order of the seeds.
  static void Ask() {
    *game::PlayerProfile::saveMethod = game::PlayerProfile::SaveMethod::Server;
    game::PlayerProfile::Load({}, "0123456789abcdef");
    game::Leaderboard::Fetch("board", 0, 9, true, [](auto rows) {
      for (const game::LeaderboardItem& row : rows.value_or(std::vector<game::LeaderboardItem>{})) {
        game::PlayerPublicData::Create(row.data);
      }
    });
    game::Leaderboard::FetchPosition("board", true);
    net::ServerAPI::Instance->SendLeaderboardScore("board", "0123456789abcdef", 42);
    net::ServerAPI::Instance->UpdatePlayerName("0123456789abcdef", "Ada");
  }

  std::optional<FakeServer> server;
};

}  // namespace

/// The game server's replies, one for each request in turn (see `FakeServer::Answer`).
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  static Client* const client = new Client;
  client->Play({data, size});
  return 0;
}
