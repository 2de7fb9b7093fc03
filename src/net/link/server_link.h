#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>

#include "engine/core/json.h"
#include "engine/scene/event.h"
#include "net/wire/message_operation.h"
#include "platform/sockets/endpoint.h"

namespace net {

class LinkConnection;

/// Gets the reply to one request, on the main thread. A component wraps its own in `WhileAlive`.
/// A reply with an "Error" member says that the server could not carry the request out.
using MessageReceived = std::function<void(const engine::Json& reply)>;

/// The game's end of the TCP link to the game server. Requests wait in a queue until a connection's
/// handshake is done, and each reply finds its callback by the request's number.
class ServerLink : public std::enable_shared_from_this<ServerLink> {
 public:
  struct Message {
    MessageOperation Operation;
    /// The members that the operation adds.
    engine::Json fields = engine::Json::Object();
    std::int64_t MessageId = 0;
  };

  /// Creates the link when there is none.
  static ServerLink& Instance();

  ServerLink();
  ~ServerLink();

  /// Begins an attempt, whose outcome `ConnectionStatusChanged` reports.
  void Connect(const platform::Endpoint& server, std::string gid);
  /// Keeps the queue and the callbacks; those of requests already sent are never called.
  void Disconnect();
  /// Disconnects, and has the next `Instance` make a new link.
  void Shutdown();
  bool IsConnected() const { return connection && !connecting && isOpen; }
  std::int64_t SessionToken() const { return sessionToken; }

  void SendMessage(Message message, MessageReceived callback);
  void SendMessage(Message message) { messageQueue.push_back(std::move(message)); }
  /// Once a frame: completes a connect, hands out the replies and sends what is queued.
  void ProcessMessages();

  engine::Event<bool /*connected*/> ConnectionStatusChanged;
  /// The documents whose number no callback waits for.
  engine::Event<const engine::Json&> OnMessageReceived;

 private:
  void CompleteConnect();
  void OnHandshakeReply(const engine::Json& reply);
  void CollectReceived();
  void Dispatch(const engine::Json& document);
  void SendQueued();
  void Write(const Message& message);

  std::unique_ptr<LinkConnection> connection;
  bool connecting = false;
  bool isOpen = false;
  bool handshakeReady = false;
  std::string gameId;
  std::int64_t sessionToken = 0;

  std::int64_t messageId = 1;
  std::map<std::int64_t, MessageReceived> msgHandlers;
  std::deque<Message> messageQueue;
  std::deque<engine::Json> receivedMessages;
};

}  // namespace net
