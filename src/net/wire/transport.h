#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/bytes.h"
#include "net/wire/delivery_method.h"
#include "net/wire/lockstep.h"
#include "net/wire/network_faults.h"
#include "platform/sockets/endpoint.h"

namespace net {

/// One connection of a transport. A number is never used twice.
enum class PeerId : std::uint32_t {};

enum class DisconnectReason {
  ConnectionFailed,
  ConnectionRejected,
  Timeout,
  RemoteConnectionClose,
  DisconnectPeerCalled,
};

struct TransportEvent {
  enum class Kind { Connected, Disconnected, Received, Error };

  Kind kind = Kind::Error;
  PeerId peer{};
  /// Of `Connected` and `Disconnected`.
  platform::Endpoint address;
  DisconnectReason reason = DisconnectReason::Timeout;
  /// The system's code for the last failure of the socket, or 0.
  int socketError = 0;
  DeliveryMethod method = DeliveryMethod::Unreliable;
  engine::Bytes message;
};

/// Messages over UDP by the five delivery methods, between peers that share a key.
class Transport {
 public:
  static constexpr size_t kMaxMessageBytes = 64 * 1024;
  /// A peer that is silent for this long is dropped, and so is one that does not show the key.
  static constexpr std::chrono::milliseconds kTimeout{5000};

  struct Options {
    platform::Endpoint local{std::string(platform::kAnyHost), 0};
    /// Incoming connections are accepted with this key only, and without one not at all.
    std::optional<std::string> acceptedKey;
    size_t maxPeers = 4;
    /// Callers from one address that have yet to finish the handshake and show the key. Any more
    /// are turned away, so that one sender cannot take every slot.
    size_t maxHandshakesPerAddress = 16;
    /// Peers from one address in any state, so that callers who know the key and finish their
    /// handshakes cannot take every slot either. Any more are turned away without an answer.
    size_t maxPeersPerAddress = 4095;
    /// How long a caller may take from its first datagram to showing the key.
    std::chrono::milliseconds handshakeTimeout = kTimeout;
    Lockstep* lockstep = nullptr;
  };

  /// Throws `platform::SocketError` when the local endpoint cannot be had.
  explicit Transport(Options options);
  /// Tells the peers that it is gone.
  ~Transport();

  /// Begins an attempt, which ends in a `Connected` or a `Disconnected` event. One that fails at
  /// once throws `platform::SocketError` and leaves an `Error` event.
  void Connect(const platform::Endpoint& remote, std::string key);
  void DisconnectAll();

  /// Queues a message for the next `Flush` or `Poll`. A peer that is not connected is skipped.
  void Send(PeerId peer, engine::ByteView message, DeliveryMethod method);
  void SendToAll(engine::ByteView message, DeliveryMethod method);
  void Flush();

  /// Serves the socket, waiting up to `wait` for something to arrive, and hands over all that has
  /// happened since the last call, in order.
  std::vector<TransportEvent> Poll(std::chrono::milliseconds wait = {});
  bool HasEvents() const;

  std::vector<PeerId> ConnectedPeers() const;
  bool IsConnected() const;
  /// Whether an attempt, outgoing or incoming, is under way.
  bool IsConnecting() const;
  platform::Endpoint AddressOf(PeerId peer) const;
  /// The round trip in milliseconds.
  int Ping(PeerId peer) const;
  /// That of the first connected peer, or 0.
  int FirstPing() const;

  int Port() const;
  std::uint64_t BytesSent() const;
  std::uint64_t BytesReceived() const;
  void Simulate(NetworkFaults faults);

 private:
  class State;
  std::unique_ptr<State> state;
};

}  // namespace net
