#pragma once

#include "engine/scene/component.h"
#include "engine/scene/per_run.h"
#include "net/scene/network_prefabs.h"
#include "net/session/connection_status.h"
#include "net/session/network_mode.h"
#include "net/session/packet_handlers.h"
#include "net/session/reconnect_delay.h"
#include "net/wire/packet_processor.h"
#include "net/wire/session_packets.h"
#include "net/wire/transport.h"

namespace net {

class NetworkScene;

/// The game's end of the relay: the connection, the session, its packets and its clocks. The
/// operations act on the one persistent instance, and need it unless they say otherwise.
class Network : public engine::Component {
 public:
  using NetworkMode = net::NetworkMode;
  using NetworkConnectionStatus = net::NetworkConnectionStatus;

  /// It sends what a frame has changed, so it comes after every other late update.
  static constexpr int kOrder = 10'000;
  /// The most seconds by which a received body state is carried forward.
  static constexpr float MaxPredictionTime = 0.15f;

  static void Describe(engine::Schema<Network>& schema);

  void OnCreate() override;
  void OnLateUpdate() override;
  void OnApplicationQuit() override { Stop(); }
  void OnDestroy() override { Stop(); }

  // Connection

  static NetworkMode Mode() { return instance->mode; }
  static void SetMode(NetworkMode value);
  /// Connects to the relay at "host:port", and again whenever the connection is lost.
  static void ConnectToServer(std::string_view address);
  static void DisconnectRelay();
  /// Always true in `Local` mode.
  static bool IsRelayConnected();
  /// `Connected` only while both the game server and the relay are.
  static NetworkConnectionStatus ConnectionStatus();
  /// Raises `ConnectionStatusChanged` if the status is not the one last announced.
  static void UpdateConnectionStatus();
  static std::string SharedKey();
  /// The round trip to the relay in milliseconds, or 0.
  static int Ping();
  static void Simulate(NetworkFaults faults);
  static std::string DebugText();

  // Session

  /// Asks to be placed in a session, which `OnConnectedToSession` then reports: at once in `Local`
  /// mode, and never if the relay is not connected. The request's `gameId` is filled in here.
  static void FindGameSession(FindSession request);
  static void LeaveGameSession();
  /// False in `Local` mode, where the session is only faked.
  static bool IsConnectedToSession() { return instance && instance->connectedToSession; }
  static bool IsHelloSequenceCompleted(PlayerId player);
  static int SessionId() { return instance->sessionId; }

  // Clocks

  /// Unix time by the game server's clock, or the device's until that has answered.
  static int Time();
  static std::int64_t TimeMilliseconds();
  static int Day();
  static int DayTimeLeft();
  static bool IsTimeSyncDone();
  /// Unix time by the relay's clock.
  static int SessionTime();
  static std::int64_t SessionTimeMilliseconds();
  static int SessionCreateTime() { return instance->sessionCreateTime; }

  // Players

  /// At the player's spawn point unless given a position. Null, with a line in the log, on failure.
  static engine::Ref<engine::SceneObject> SpawnLocalPlayer(
      std::optional<engine::Vec3> position = {}, std::optional<engine::Quat> rotation = {},
      NetworkPrefabs::SerializeGenerated serializeParameters = {});
  static void AddLocalBot(PlayerId bot);
  static void RemoveLocalBot(PlayerId bot);
  static std::vector<PlayerId> LocalBotPlayers();
  static bool IsLocalPlayer(PlayerId id) { return IsLocalHumanPlayer(id) || IsLocalBotPlayer(id); }
  static bool IsLocalHumanPlayer(PlayerId id) { return id == *playerId; }
  static bool IsLocalBotPlayer(PlayerId id);
  /// Whether it is the lowest id of the roster, or there is no roster.
  static bool IsFirstPlayer(PlayerId id);

  // Objects

  /// Null while no loaded scene has one.
  static engine::Ref<NetworkScene> Scene();
  static NetworkPrefabs& Prefabs() { return instance->prefabs; }
  static PrefabId PlayerPrefabId() { return instance->playerPrefabId; }
  static void SetPlayerPrefabId(PrefabId id) { instance->playerPrefabId = id; }
  /// The id of `playerPrefab`, which a generated player template may have replaced since.
  static PrefabId DefaultPlayerPrefabId() {
    return instance->playerPrefab ? instance->prefabs.GetPrefabId(instance->playerPrefab)
                                  : kNoPrefab;
  }
  static bool EnableSmoothing() { return instance && instance->enableSmoothing; }

  // Packets

  /// To the other members of the session; outside of one it does nothing.
  template <Packet T>
  static void Send(const T& packet, DeliveryMethod method = DeliveryMethod::ReliableOrdered) {
    if (instance->connectedToSession) SendToServer(packet, method);
  }

  /// To the relay, in a session or not.
  template <Packet T>
  static void SendToServer(const T& packet, DeliveryMethod method) {
    if (instance->transport) instance->transport->SendToAll(instance->Frame(packet), method);
  }

  template <Packet T>
  static void SendToPeer(PeerId peer, const T& packet, DeliveryMethod method) {
    if (instance->transport) instance->transport->Send(peer, instance->Frame(packet), method);
  }

  /// Calls `handler` for each `T` that arrives in a session, until `owner` is destroyed. It is a
  /// method of the owner or a callable, and takes the packet and, if it likes, the delivery method.
  template <Packet T, class Owner, class Handler>
  static void SubscribePacket(Owner& owner, Handler handler) {
    Network& network = *instance;
    network.packetHandlers.Add<T>(owner, std::move(handler));
    network.packets.Subscribe<T>([&network](const T& packet) {
      if (!network.connectedToSession) return;
      network.packetHandlers.Dispatch(packet, network.currentPacketDeliveryMethod);
    });
  }

  template <Packet T, class Method>
  static void UnsubscribePacket(const engine::Entity& owner, Method method) {
    if (instance) instance->packetHandlers.Remove<T>(owner, method);
  }

  static inline engine::Ref<Network> instance;
  /// The local player. 0 before the first session, and kept after one.
  static inline engine::PerRun<PlayerId> playerId;

  /// `players` are all the members, the local player included.
  static inline engine::Event<bool /*connected*/, const std::vector<PlayerId>& /*players*/>
      OnConnectedToSession;
  static inline engine::Event<NetworkConnectionStatus> ConnectionStatusChanged;

 private:
  template <Packet T>
  engine::ByteView Frame(const T& packet) {
    packetWriter.Reset();
    WritePacket(packetWriter, packet);
    return packetWriter.Data();
  }

  void Stop();
  void SceneChanged(engine::Scene& loaded);
  void FindScene(const engine::Scene* newest);
  void MeasureByteRates();
  void EndLocalJoinWindow();

  void StartClient();
  void StartServer();
  void StartTransport(Transport::Options options);
  void InitializeRelayBrainHurts(std::string_view address);
  engine::Routine Connect();
  bool NeedsConnection() const;
  void PollTransport();
  void OnPeerConnected(const TransportEvent& event);
  void OnPeerDisconnected(const TransportEvent& event);
  void OnMessage(const TransportEvent& event);

  void SubscribeSessionPackets();
  void OnConnectInfo(const ConnectInfo& info);
  void OnBye(const Bye& bye);
  void OnSessionReady(const SessionReady& ready);
  void OnSessionUpdated(const SessionUpdated& update);
  void OnHello(const HelloPacket& hello);
  void OnHelloAck(const HelloPacketAck& acknowledgement);
  void AdmitPeer(PeerId peer);
  void LoseSession();

  NetworkMode mode = NetworkMode::Local;
  std::string serverAddress = "localhost";
  int port = kDefaultRelayPort;
  engine::Template<> playerPrefab;
  std::vector<engine::Template<>> gamePrefabs;
  bool enableSmoothing = false;
  int packetLoss = 0;
  int latency = 0;
  int jitter = 0;

  std::unique_ptr<Transport> transport;
  bool isRelayAddressKnown = false;
  ReconnectDelay reconnectDelay;
  NetworkConnectionStatus prevSignaledConnectionStatus = NetworkConnectionStatus::NotConnected;

  PacketProcessor packets;
  PacketHandlers packetHandlers;
  NetworkWriter packetWriter;
  DeliveryMethod currentPacketDeliveryMethod = DeliveryMethod::Unreliable;
  PeerId currentPacketPeer{};

  bool connectedToSession = false;
  int sessionId = 0;
  int sessionJoinWindow = 0;
  int sessionTimeOffset = 0;
  int sessionCreateTime = 0;
  std::vector<HelloPacketAck> helloPacketAcks;
  std::vector<PlayerId> localBotPlayers;
  /// In `Server` mode: the last id given out, of which the first is our own, and who holds each.
  PlayerId serverPlayerIdCounter = 1;
  std::map<PeerId, PlayerId> serverPlayers;

  engine::Ref<NetworkScene> scene;
  NetworkPrefabs prefabs;
  PrefabId playerPrefabId = kNoPrefab;

  std::uint64_t bytesInPrev = 0;
  std::uint64_t bytesOutPrev = 0;
  /// Bytes a second.
  float bytesIn = 0;
  float bytesOut = 0;
  float statsTimer = 0;
};

}  // namespace net
