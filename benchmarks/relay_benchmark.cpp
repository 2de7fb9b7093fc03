#include <future>
#include <list>

#include <benchmark/benchmark.h>

#include "backend/backend.h"
#include "net/wire/scene_packets.h"
#include "net/wire/transport.h"

namespace {

using Clock = std::chrono::steady_clock;
using Kind = net::TransportEvent::Kind;

constexpr int kSessions = 25;
constexpr int kPlayers = 8;
constexpr int kFrames = 300;
constexpr auto kFrameTime = std::chrono::microseconds(16'667);
constexpr size_t kRecordBytes = 43;

/// A player who sends its clock with every update, and notes the age of each that it receives.
class Player {
 public:
  Player(const platform::Endpoint& relay, int session) : session(session) {
    transport.Connect(relay, std::string(net::LinkSecrets::kDefaultKey));
  }

  bool HasJoined() const { return id != 0; }

  void SendUpdate() {
    net::NetworkWriter record;
    record.Put<std::int64_t>(Clock::now().time_since_epoch().count());
    record.PutRaw(engine::Bytes(kRecordBytes - record.Length()));
    Send(net::SceneUpdatePacket{.sender = id, .data = record.Data()},
         net::DeliveryMethod::Unreliable);
  }

  /// Returns how many updates had arrived.
  int Receive(std::vector<double>& milliseconds, std::chrono::milliseconds wait) {
    const size_t before = milliseconds.size();
    for (const net::TransportEvent& event : transport.Poll(wait)) {
      if (event.kind == Kind::Connected) FindSession();
      if (event.kind == Kind::Received) Read(net::NetworkReader(event.message), milliseconds);
    }
    return static_cast<int>(milliseconds.size() - before);
  }

 private:
  template <class T>
  void Send(const T& packet, net::DeliveryMethod method) {
    transport.SendToAll(net::PacketBytes(packet), method);
    transport.Flush();
  }

  void FindSession() {
    Send(
        net::FindSession{
            .filter = std::to_string(session), .maxPlayers = kPlayers, .joinWindow = 600},
        net::DeliveryMethod::ReliableOrdered);
  }

  void Read(net::NetworkReader reader, std::vector<double>& milliseconds) {
    if (reader.Get<net::PacketHash>() == net::kHashOf<net::ConnectInfo>) {
      id = net::ReadPacket<net::ConnectInfo>(reader).playerId;
      return;
    }
    const auto update = net::ReadPacket<net::SceneUpdatePacket>(reader);
    const Clock::duration sent(net::NetworkReader(update.data).Get<std::int64_t>());
    milliseconds.push_back(
        std::chrono::duration<double, std::milli>(Clock::now().time_since_epoch() - sent).count());
  }

  net::Transport transport{{.maxPeers = 1}};
  int session;
  net::PlayerId id = 0;
};

/// Plays one session on the calling thread, and returns the age of every update on its arrival.
std::vector<double> Play(const platform::Endpoint& relay, int session, Clock::time_point start) {
  std::vector<double> ages;
  std::list<Player> players;
  for (int i = 0; i < kPlayers; ++i) players.emplace_back(relay, session);
  while (!std::ranges::all_of(players, &Player::HasJoined) && Clock::now() < start) {
    for (Player& player : players) player.Receive(ages, std::chrono::milliseconds(1));
  }

  for (int frame = 0; frame < kFrames; ++frame) {
    const Clock::time_point due = start + frame * kFrameTime + session * kFrameTime / kSessions;
    std::this_thread::sleep_until(due);
    for (Player& player : players) player.SendUpdate();
    const Clock::time_point giveUp = Clock::now() + 10 * kFrameTime;
    for (Player& player : players) {
      for (int count = 0; count < kPlayers - 1 && Clock::now() < giveUp;) {
        count += player.Receive(ages, std::chrono::milliseconds(1));
      }
    }
  }
  return ages;
}

/// From one player's send to another's receipt, with every player sending 60 updates a second.
void RelayForwarding(benchmark::State& state) {
  const engine::SystemClock clock;
  const backend::Backend servers({.clock = clock, .databaseFile = ":memory:"});
  std::vector<double> ages;
  for (auto _ : state) {
    const Clock::time_point start = Clock::now() + std::chrono::seconds(1);
    std::vector<std::future<std::vector<double>>> sessions;
    for (int session = 0; session < kSessions; ++session) {
      sessions.push_back(
          std::async(std::launch::async, Play, servers.RelayEndpoint(), session, start));
    }
    for (auto& session : sessions) std::ranges::copy(session.get(), std::back_inserter(ages));
  }
  if (ages.empty()) return state.SkipWithError("nothing was forwarded");

  std::ranges::sort(ages);
  state.counters["relay_forward_median ms"] = ages[ages.size() / 2];
  state.counters["relay_forward_p99 ms"] = ages[ages.size() * 99 / 100];
  state.counters["relay_forward_delivered %"] =
      100.0 * static_cast<double>(ages.size()) / (kSessions * kPlayers * (kPlayers - 1) * kFrames);
}
BENCHMARK(RelayForwarding)->Iterations(1);

}  // namespace
