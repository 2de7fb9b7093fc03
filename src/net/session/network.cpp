/*
 * Drives the networking of the running game. On creation it registers prefabs, binds to a
 * `NetworkScene` and starts a client or server if the mode asks for one; after that, each late
 * update sends scene state, polls the transport and measures traffic. The static functions reach
 * the current object through `instance` and answer questions about time, players and spawning.
 * Player id 0 stands for not being in a session.
 */
#include "net/session/network.h"

#include "engine/content/schema.h"
#include "engine/core/log.h"
#include "engine/core/number_text.h"
#include "engine/scene/find.h"
#include "engine/scene/time.h"
#include "net/device_time.h"
#include "net/link/server_api.h"
#include "net/scene/network_scene.h"

namespace net {
namespace {

using engine::Ref;
using engine::SceneObject;
namespace log = engine::log;

constexpr int kSecondsPerDay = 86'400;
constexpr PlayerId kHostPlayer = 1;
// Peer-to-peer ids are the device seconds modulo this, plus 1, so they run from 1 to 254 and miss
// 0: second 1000 gives 238 + 1 = 239.
constexpr int kPeerToPeerIds = 254;

/// A track may be loaded before the last one has gone, and then the newer one counts.
Ref<NetworkScene> PickScene(const engine::Scene* newest) {
  const std::vector<Ref<NetworkScene>> found = engine::FindComponents<NetworkScene>();
  for (const Ref<NetworkScene>& candidate : found) {
    if (&candidate->Object().GetScene() == newest) return candidate;
  }
  // Reached when `newest` is null, as at creation, or holds no such component.
  return found.empty() ? nullptr : found.back();
}

}  // namespace

void Network::Describe(engine::Schema<Network>& schema) {
  schema.Field("mode", &Network::mode);
  schema.Field("serverAddress", &Network::serverAddress);
  schema.Field("port", &Network::port);
  schema.Field("playerPrefab", &Network::playerPrefab);
  schema.Field("gamePrefabs", &Network::gamePrefabs);
  schema.Field("enableSmoothing", &Network::enableSmoothing);
  schema.Field("packetLoss", &Network::packetLoss);
  schema.Field("latency", &Network::latency);
  schema.Field("jitter", &Network::jitter);
  schema.Readout("status", [](Network&) { return ConnectionStatus(); });
  schema.Readout("playerId", [](Network&) { return *playerId; });
  schema.Readout("connectedToSession", &Network::connectedToSession);
  schema.Readout("localBots", [](Network&) { return static_cast<int>(LocalBotPlayers().size()); });
}

void Network::OnCreate() {
  instance = this;
  Object().MakePersistent();
  ListenWhileAlive(engine::Scenes::OnLoaded, &Network::SceneChanged);
  SubscribeSessionPackets();
  // Prefabs are registered and the scene is bound before a client or server starts, so that
  // incoming packets find both in place.
  if (playerPrefab) playerPrefabId = prefabs.RegisterPrefab(playerPrefab);
  for (const engine::Template<>& prefab : gamePrefabs) prefabs.RegisterPrefab(prefab);
  FindScene(nullptr);

  if (mode == NetworkMode::Client) StartClient();
  if (mode == NetworkMode::Server) StartServer();
}

void Network::OnLateUpdate() {
  if (instance != this) return;
  // Without a player id there is no sender to put in an update, so nothing is sent until one is
  // assigned.
  if (*playerId != 0 && scene) scene->SendUpdate();
  if (transport) PollTransport();
  MeasureByteRates();
  EndLocalJoinWindow();
}

void Network::Stop() {
  engine::Scenes::OnLoaded.Unsubscribe(*this);
  transport.reset();
  connectedToSession = false;
  isRelayAddressKnown = false;
  // What follows is shared, so an instance that has been replaced leaves the server link running.
  if (instance != this) return;
  // The game may go on asking about players and packets from its own last hooks, so the instance
  // stays until it is gone. It only announces nothing any more.
  prevSignaledConnectionStatus = NetworkConnectionStatus::NotConnected;
  ServerLink::Instance().Shutdown();
}

void Network::SceneChanged(engine::Scene& loaded) {
  log::Info("SceneChanged");
  if (instance == this) FindScene(&loaded);
}

// The old scene is unregistered before the new one is picked, even if none is found.
void Network::FindScene(const engine::Scene* newest) {
  if (scene) scene->UnregisterNetwork();
  scene = PickScene(newest);
  if (!scene) return;
  scene->RegisterNetwork();

  // Local and server modes fix the id at 1. Peer-to-peer draws one just while it is 0, so the id
  // survives a change of scene. In client mode the id is left alone here.
  if (mode == NetworkMode::Local || mode == NetworkMode::Server) {
    *playerId = kHostPlayer;
    scene->SetOwner(kHostPlayer);
  } else if (mode == NetworkMode::PeerToPeer && *playerId == 0) {
    *playerId = static_cast<PlayerId>(DeviceSeconds() % kPeerToPeerIds + 1);
  }
  // Last, so that whatever it starts finds the scene registered and the id from above set.
  scene->Activate();
}

Ref<NetworkScene> Network::Scene() { return instance ? instance->scene : nullptr; }

void Network::MeasureByteRates() {
  statsTimer += engine::Time::UnscaledDelta();
  if (statsTimer <= 1 || !transport) return;
  // Divides by the time that really passed, since the timer overshoots the second: 3000 new bytes
  // after 1.5 seconds give 2000. `std::exchange` stores the new total for the next round.
  const auto rate = [&](std::uint64_t total, std::uint64_t& previous) {
    return static_cast<float>(total - std::exchange(previous, total)) / statsTimer;
  };
  bytesIn = rate(transport->BytesReceived(), bytesInPrev);
  bytesOut = rate(transport->BytesSent(), bytesOutPrev);
  statsTimer = 0;
}

std::string Network::DebugText() {
  // A scene implies an instance, so `instance` can be used without a test below.
  if (!Scene()) return "";
  const Transport* transport = instance->transport.get();
  const std::vector<PeerId> peers = transport ? transport->ConnectedPeers() : std::vector<PeerId>();
  std::string text = fmt::format("Frame={}\nIN: {}  OUT: {}\n\nPlayer: {}\nPeers connected: {}\n",
                                 Scene()->Frame(), engine::ToText(instance->bytesIn),
                                 engine::ToText(instance->bytesOut), *playerId, peers.size());
  for (const PeerId peer : peers) {
    text += fmt::format("{} --- Ping: {}", transport->AddressOf(peer).host, transport->Ping(peer));
  }
  return text;
}

int Network::Time() { return DeviceSeconds() + ServerAPI::TimeOffsetSeconds(); }
std::int64_t Network::TimeMilliseconds() { return DeviceMilliseconds() + ServerAPI::TimeOffset(); }
int Network::Day() { return Time() / kSecondsPerDay; }
// Runs from 86400 down to 1 and does not reach 0: at time 172,800 day 2 begins with a full day
// left, and one second earlier 1 is left.
int Network::DayTimeLeft() { return kSecondsPerDay - Time() % kSecondsPerDay; }
bool Network::IsTimeSyncDone() { return ServerAPI::IsTimeSyncDone(); }
int Network::SessionTime() { return static_cast<int>(SessionTimeMilliseconds() / 1000); }

std::int64_t Network::SessionTimeMilliseconds() {
  // Needs a live instance. The offset is in seconds and is widened before the multiplication,
  // which would overflow 32 bits from about 2.1 million seconds.
  return DeviceMilliseconds() + std::int64_t{instance->sessionTimeOffset} * 1000;
}

Ref<SceneObject> Network::SpawnLocalPlayer(std::optional<engine::Vec3> position,
                                           std::optional<engine::Quat> rotation,
                                           NetworkPrefabs::SerializeGenerated serializeParameters) {
  if (*playerId == 0) {
    log::Error("Not connected to session, playerId = 0");
    return {};
  }
  if (!Scene()) {
    log::Error("NetworkScene not found");
    return {};
  }
  log::Info("Spawn local player: {}", *playerId);
  if (PlayerPrefabId() == kNoPrefab || !Prefabs().IsValid(PlayerPrefabId())) {
    log::Info("Invalid player prefab: {}", PlayerPrefabId());
    return {};
  }
  // Keeps a player to one live object. An entry whose object is null doesn't count, so a dead
  // player can spawn again.
  if (Scene()->LocalPlayer()) {
    log::Error("Player already spawned!");
    return {};
  }
  // The spawn position is worked out just when none was given, as the search for points logs an
  // error if it finds none.
  return Scene()->Instantiate(
      *playerId, PlayerPrefabId(),
      {.position = position ? *position : Scene()->GetPlayerSpawnPosition(*playerId),
       .rotation = rotation.value_or(engine::Quat()),
       .serializeParameters = std::move(serializeParameters)});
}

void Network::AddLocalBot(PlayerId bot) {
  if (instance) instance->localBotPlayers.push_back(bot);
}

// Takes out one entry. `AddLocalBot` doesn't look for duplicates, so a bot added twice stays local
// until it is removed twice.
void Network::RemoveLocalBot(PlayerId bot) {
  if (!instance) return;
  std::vector<PlayerId>& bots = instance->localBotPlayers;
  if (const auto found = std::ranges::find(bots, bot); found != bots.end()) bots.erase(found);
}

std::vector<PlayerId> Network::LocalBotPlayers() {
  return instance ? instance->localBotPlayers : std::vector<PlayerId>();
}

bool Network::IsLocalBotPlayer(PlayerId id) {
  return instance && std::ranges::count(instance->localBotPlayers, id) > 0;
}

// `PlayerDisconnected` uses this to choose the heir. With no scene or an empty table the answer is
// true for any id.
bool Network::IsFirstPlayer(PlayerId id) {
  return !Scene() || Scene()->Players().empty() || Scene()->Players().begin()->first == id;
}

}  // namespace net
