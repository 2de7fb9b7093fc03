#include "app/local_servers.h"
#include "engine/scene/scenes.h"
#include "fuzz/fuzz_device.h"
#include "fuzz/fuzz_input.h"
#include "net/network_environment.h"
#include "net/scene/network_scene.h"
#include "net/session/network.h"
#include "net/wire/scene_packets.h"

namespace {

using engine::ByteView;
using net::Network;

constexpr std::string_view kTrack = "fuzzed_track";

/// The game's network object on a track, talking to a relay that says whatever the fuzzer says.
class Client : public test::FuzzDevice {
 public:
  Client() {
    engine::Instantiate(engine::LoadTemplate("net/network"));
    AddFile("scenes/" + std::string(kTrack),
            R"({"children": [{"name": "Net", "components": [{"type": "NetworkScene"}]}]})");
    RunUntil([] { return Network::ConnectionStatus() == net::NetworkConnectionStatus::Connected; });

    relay.emplace(
        net::Transport::Options{.local = {std::string(platform::kLoopbackHost), 0},
                                .acceptedKey = net::NetworkEnvironment::Get().secrets.sharedKey,
                                .lockstep = app::LocalServers::Get().GetLockstep()});
    Network::DisconnectRelay();
    Network::ConnectToServer(platform::Endpoint{"127.0.0.1", relay->Port()}.ToString());
    RunUntil([&] { return !relay->ConnectedPeers().empty(); });
  }

  /// Begins each input afresh: a newly loaded track, and a session of three.
  void Join() {
    if (engine::Scenes::Find(kTrack)) engine::Scenes::UnloadNow(kTrack);
    engine::Scenes::LoadNow(kTrack);
    Send(net::PacketBytes(net::ConnectInfo{.playerId = 1, .players = {1, 2, 3}, .sessionId = 1}),
         net::DeliveryMethod::ReliableOrdered);
  }

  void Send(ByteView message, net::DeliveryMethod method) {
    relay->SendToAll(message, method);
    RunFrames(1);
    relay->Poll();
  }

 private:
  std::optional<net::Transport> relay;
};

}  // namespace

/// The relay's messages to a client in a session, each as three bytes and a body: a packet type
/// to put in front, the delivery method and the body's length.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  static Client* const client = new Client;
  client->Join();
  ByteView input(data, size);
  while (input.size() >= 3) {
    const ByteView head = test::TakeFront(input, 3);
    const engine::Bytes message =
        test::MessageOf<net::ConnectInfo, net::Bye, net::SessionReady, net::SessionUpdated,
                        net::HelloPacket, net::HelloPacketAck, net::CreateObjectPacket,
                        net::DestroyObjectPacket, net::SceneUpdatePacket>(
            head[0], test::TakeFront(input, head[2]));
    client->Send(message, static_cast<net::DeliveryMethod>(head[1] % net::kDeliveryMethodCount));
  }
  client->RunFrames(2);
  return 0;
}
