#include <list>

#include "backend/relay/relay.h"
#include "engine/core/log.h"
#include "fuzz/fuzz_input.h"
#include "support/test_peer.h"

namespace {

using engine::ByteView;

/// Serves the relay in lockstep, as the backend does, but with nothing to catch what it throws.
class Serving : private net::Lockstep::Party {
 public:
  Serving(net::Lockstep& lockstep, backend::Relay& relay) : Party(&lockstep), relay(relay) {}

 private:
  bool IsBusy() const override { return relay.HasWork(); }
  void Exchange() override { relay.Poll({}); }

  backend::Relay& relay;
};

struct RelayInLockstep {
  net::Lockstep lockstep;
  engine::VirtualClock clock;
  backend::Relay relay{backend::BackendOptions{.clock = clock, .lockstep = &lockstep}};
  Serving serving{lockstep, relay};
};

constexpr int kPeers = 3;

}  // namespace

/// Three players' messages to the relay, each as four bytes and a body: the sender (3 lets some
/// seconds pass instead), a packet type to put in front, the delivery method and the body's length.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  static RelayInLockstep* const server = [] {
    engine::log::SetTerminalLevel(engine::log::Level::EngineError);
    return new RelayInLockstep;
  }();
  std::list<test::TestPeer> peers;
  for (int i = 0; i < kPeers; ++i) {
    peers.emplace_back(server->lockstep, platform::Endpoint{"127.0.0.1", server->relay.Port()});
  }
  server->lockstep.EndFrame(0);

  ByteView input(data, size);
  while (input.size() >= 4) {
    const ByteView head = test::TakeFront(input, 4);
    const ByteView body = test::TakeFront(input, head[3]);
    if (head[0] % (kPeers + 1) == kPeers) {
      server->clock.Advance(engine::TimeSpan::FromSeconds(head[3]));
    } else {
      const engine::Bytes message =
          test::MessageOf<net::FindSession, net::LeaveSessionPacket, net::ConnectInfo,
                          net::HelloPacket, net::HelloPacketAck, net::Bye, net::SessionReady,
                          net::SessionUpdated, net::CreateObjectPacket, net::DestroyObjectPacket,
                          net::SceneUpdatePacket>(head[1], body);
      std::next(peers.begin(), head[0] % (kPeers + 1))
          ->transport.SendToAll(
              message, static_cast<net::DeliveryMethod>(head[2] % net::kDeliveryMethodCount));
    }
    server->lockstep.EndFrame(0);
  }
  peers.clear();
  server->lockstep.EndFrame(0);
  return 0;
}
