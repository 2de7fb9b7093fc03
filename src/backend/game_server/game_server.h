#pragma once

#include <list>

#include "backend/backend.h"
#include "backend/game_server/game_operations.h"
#include "net/wire/frame_stream.h"

namespace backend {

/// The far end of the game-server link: accepts connections and answers their requests in order.
class GameServer : public Server {
 public:
  GameServer(const BackendOptions& options, int relayPort);

  void Poll(std::chrono::milliseconds wait) override;

  int Port() const { return listener.Port(); }

 private:
  struct Client {
    net::FrameStream stream;
    GameOperations::Caller caller;
    std::int64_t connectTime = 0;
    /// When it last sent a whole request, took some of a reply, or began a request after a pause.
    std::int64_t lastActive = 0;
    bool hasShownKey = false;
  };

  /// A kind of warning about what clients send, which the log tells of at most once every ten
  /// seconds, with how often it came, so that a flood of bad links cannot flood the log too.
  struct Digest {
    std::string_view what;
    int count = 0;
    std::string last;
    std::int64_t lastReport = 0;
  };

  void AcceptClients();
  /// Closes a link to make room for a new one.
  void MakeRoom();
  /// False when the connection is over.
  bool Serve(Client& client);
  void Answer(Client& client, engine::ByteView document);
  bool HasExpired(const Client& client) const;
  void Note(Digest& digest, std::string_view detail);
  void Report(Digest& digest);

  BackendOptions options;
  int relayPort;
  GameOperations operations;
  platform::TcpListener listener;
  std::list<Client> clients;
  std::int64_t lastSessionToken = 0;
  /// Links closed to make room since the log last told of it.
  int closedForRoom = 0;
  std::int64_t lastRoomReport = 0;
  Digest closedLinks{"closed a connection"};
  Digest droppedFrames{"dropped a frame"};
  Digest failedRequests{"a request failed"};
};

}  // namespace backend
