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
/// Every player of these figures calls from this machine's one address, all at once.
constexpr backend::ServerLimits kOneAddressForAll{.relayHandshakesPerAddress = 1024,
                                                  .relayPeersPerAddress = 1024};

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

/// Plays one of `sessions` sessions for `frames` frames on the calling thread, and returns the age
/// of every update on its arrival.
std::vector<double> Play(const platform::Endpoint& relay, int session, int sessions, int frames,
                         Clock::time_point start) {
  std::vector<double> ages;
  std::list<Player> players;
  for (int i = 0; i < kPlayers; ++i) players.emplace_back(relay, session);
  while (!std::ranges::all_of(players, &Player::HasJoined) && Clock::now() < start) {
    for (Player& player : players) player.Receive(ages, std::chrono::milliseconds(1));
  }

  for (int frame = 0; frame < frames; ++frame) {
    const Clock::time_point due = start + frame * kFrameTime + session * kFrameTime / sessions;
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

/// The ages of all the updates of `sessions` full sessions that play at once, sorted.
std::vector<double> PlaySessions(const platform::Endpoint& relay, int sessions, int frames,
                                 std::chrono::milliseconds joinTime) {
  const Clock::time_point start = Clock::now() + joinTime;
  std::vector<std::future<std::vector<double>>> played;
  for (int session = 0; session < sessions; ++session) {
    played.push_back(std::async(std::launch::async, Play, relay, session, sessions, frames, start));
  }
  std::vector<double> ages;
  for (auto& session : played) std::ranges::copy(session.get(), std::back_inserter(ages));
  std::ranges::sort(ages);
  return ages;
}

double Percentile(const std::vector<double>& sorted, int percent) {
  return sorted.empty() ? 0 : sorted[sorted.size() * percent / 100];
}

/// From one player's send to another's receipt, with every player sending 60 updates a second.
void RelayForwarding(benchmark::State& state) {
  const engine::SystemClock clock;
  const backend::Backend servers(
      {.clock = clock, .databaseFile = ":memory:", .limits = kOneAddressForAll});
  std::vector<double> ages;
  for (auto _ : state) {
    ages = PlaySessions(servers.RelayEndpoint(), kSessions, kFrames, std::chrono::seconds(1));
  }
  if (ages.empty()) return state.SkipWithError("nothing was forwarded");

  state.counters["relay_forward_median ms"] = Percentile(ages, 50);
  state.counters["relay_forward_p99 ms"] = Percentile(ages, 99);
  state.counters["relay_forward_delivered %"] =
      100.0 * static_cast<double>(ages.size()) / (kSessions * kPlayers * (kPlayers - 1) * kFrames);
}
BENCHMARK(RelayForwarding)->Iterations(1);

/// The most full sessions that the relay carries at once with 99 of 100 updates through it in
/// under 50 ms and hardly any lost: twice as many each round, up to its 1,024 players, for two
/// seconds each, stopping at the first round that falls short.
void RelaySessionsHeld(benchmark::State& state) {
  constexpr double kMostMilliseconds = 50, kLeastDelivered = 0.99;
  constexpr int kFramesPerRound = 120, kMostSessions = 1024 / kPlayers;
  const engine::SystemClock clock;
  const backend::Backend servers(
      {.clock = clock, .databaseFile = ":memory:", .limits = kOneAddressForAll});
  int held = 0;
  double heldP99 = 0;
  for (auto _ : state) {
    for (int sessions = 8; sessions <= kMostSessions; sessions *= 2) {
      const std::vector<double> ages =
          PlaySessions(servers.RelayEndpoint(), sessions, kFramesPerRound, std::chrono::seconds(3));
      const double expected = sessions * kPlayers * (kPlayers - 1) * kFramesPerRound;
      const double p99 = Percentile(ages, 99);
      if (p99 >= kMostMilliseconds || static_cast<double>(ages.size()) < kLeastDelivered * expected)
        break;
      held = sessions;
      heldP99 = p99;
    }
  }
  state.counters["relay_sessions_held sessions"] = held;
  state.counters["relay_sessions_held_players players"] = held * kPlayers;
  state.counters["relay_sessions_held_p99 ms"] = heldP99;
}
BENCHMARK(RelaySessionsHeld)->Iterations(1);

}  // namespace
