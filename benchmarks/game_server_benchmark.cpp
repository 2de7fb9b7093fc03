#include <list>

#include <benchmark/benchmark.h>

#include "backend/backend.h"
#include "net/wire/frame_stream.h"
#include "net/wire/message_operation.h"

namespace {

using Clock = std::chrono::steady_clock;
using engine::Json;

/// Each client asks the time once a second, spread evenly, which is far more than a game does.
constexpr auto kAskInterval = std::chrono::seconds(1);
constexpr auto kRoundTime = std::chrono::seconds(3);
constexpr auto kConnectTime = std::chrono::seconds(5);

/// One link to the game server, which notes how long each of its requests took to be answered.
class Client {
 public:
  Client(const platform::Endpoint& server, const net::LinkSecrets& secrets)
      : stream(platform::TcpSocket::Connect(platform::SocketAddress::Resolve(server)),
               secrets.scrambleTable),
        gameId(secrets.sharedKey) {}

  bool HasConnected() const { return stream.socket.HasConnected(); }

  void Ask(net::MessageOperation operation) {
    stream.Queue(Json::Object({{"MessageId", ++messageId},
                               {"Operation", static_cast<int>(operation)},
                               {"GameId", gameId},
                               {"ClientTime", 0},
                               {"SessionToken", 0}}));
    sentAt = Clock::now();
    isWaiting = true;
    stream.Flush();
  }

  /// Reads what has come, and adds the time of a request that it answers.
  void Receive(std::vector<double>& milliseconds) {
    stream.Flush();
    if (!stream.Receive()) throw std::runtime_error("The game server closed a link");
    while (const auto document = stream.frames.Next()) {
      if (!isWaiting) continue;
      isWaiting = false;
      milliseconds.push_back(
          std::chrono::duration<double, std::milli>(Clock::now() - sentAt).count());
    }
  }

  net::FrameStream stream;
  Clock::time_point nextAsk;
  bool isWaiting = false;

 private:
  std::string gameId;
  std::int64_t messageId = 0;
  Clock::time_point sentAt;
};

/// Serves the clients' sockets until `end`, each asking once every `kAskInterval`.
void Run(std::list<Client>& clients, Clock::time_point end, std::vector<double>& milliseconds) {
  std::vector<platform::SocketWatch> watches;
  while (Clock::now() < end) {
    const Clock::time_point now = Clock::now();
    watches.clear();
    for (Client& client : clients) {
      if (!client.isWaiting && now >= client.nextAsk) {
        client.Ask(net::MessageOperation::GetTimeOffset);
        client.nextAsk += kAskInterval;
      }
      watches.push_back({client.stream.socket.Descriptor()});
    }
    platform::WaitForSockets(watches, std::chrono::milliseconds(1));
    auto watch = watches.begin();
    for (Client& client : clients) {
      if ((watch++)->isReady) client.Receive(milliseconds);
    }
  }
}

/// Opens `count` more links, each of which shakes hands; false when they cannot all be had in time.
bool Connect(std::list<Client>& clients, size_t count, const backend::Backend& servers,
             const net::LinkSecrets& secrets) {
  const Clock::time_point giveUp = Clock::now() + kConnectTime;
  std::vector<double> ignored;
  const size_t before = clients.size();
  for (size_t i = 0; i < count; ++i) clients.emplace_back(servers.GameServerEndpoint(), secrets);
  const auto added = std::ranges::subrange(std::next(clients.begin(), before), clients.end());
  for (Client& client : added) {
    while (!client.HasConnected()) {
      if (Clock::now() > giveUp) return false;
      std::this_thread::yield();
    }
    client.Ask(net::MessageOperation::Handshake);
    client.nextAsk = Clock::time_point::max();
  }
  while (std::ranges::any_of(added, &Client::isWaiting)) {
    if (Clock::now() > giveUp) return false;
    Run(clients, Clock::now() + std::chrono::milliseconds(10), ignored);
  }
  // Spread the requests of the coming rounds evenly over the interval.
  const Clock::time_point start = Clock::now();
  int index = 0;
  for (Client& client : clients) {
    client.nextAsk = start + kAskInterval * index++ / static_cast<int>(clients.size());
  }
  return true;
}

/// The most links that the game server holds at once with 99 of 100 requests answered in under
/// 50 ms: twice as many each round, up to all that it allows, for three seconds each, stopping at
/// the first round that falls short.
void GameServerClientsHeld(benchmark::State& state) {
  constexpr double kMostMilliseconds = 50;
  const engine::SystemClock clock;
  const backend::Backend servers({.clock = clock, .databaseFile = ":memory:"});
  const net::LinkSecrets secrets = net::LinkSecrets::From();
  const size_t most = backend::ServerLimits().gameServerLinks;
  size_t held = 0;
  double heldP99 = 0;
  for (auto _ : state) {
    std::list<Client> clients;
    for (size_t count = 100; count <= most; count = std::min(2 * count, most)) {
      if (!Connect(clients, count - clients.size(), servers, secrets)) break;
      std::vector<double> milliseconds;
      Run(clients, Clock::now() + kRoundTime, milliseconds);
      std::ranges::sort(milliseconds);
      if (milliseconds.empty()) break;
      const double p99 = milliseconds[milliseconds.size() * 99 / 100];
      if (p99 >= kMostMilliseconds) break;
      held = count;
      heldP99 = p99;
      if (count == most) break;
    }
  }
  state.counters["game_server_clients_held clients"] = static_cast<double>(held);
  state.counters["game_server_clients_held_p99 ms"] = heldP99;
}
BENCHMARK(GameServerClientsHeld)->Iterations(1);

}  // namespace
