/*
 * Matches requests with their replies over a connection that may come and go. `Connect` only
 * begins an attempt; repeated calls of `ProcessMessages` finish it, drop a broken connection,
 * dispatch what has arrived and then send the queue. The queue waits until the link's own
 * handshake has been answered. Queued messages and reply handlers are kept when a connection ends.
 */
#include "net/link/server_link.h"

#include "engine/core/log.h"
#include "net/link/link_connection.h"
#include "net/link/server_messages.h"
#include "net/network_environment.h"

namespace net {
namespace {

using engine::Json;
namespace log = engine::log;

constexpr std::int64_t kLinkHandshakeId = 0;

engine::PerRun<std::shared_ptr<ServerLink>> current;

}  // namespace

ServerLink& ServerLink::Instance() {
  if (!*current) *current = std::make_shared<ServerLink>();
  return **current;
}

ServerLink::ServerLink() = default;
ServerLink::~ServerLink() = default;

void ServerLink::Connect(const platform::Endpoint& server, std::string gid) {
  // Stored even if the link is already up, so messages written from now on carry the new id.
  gameId = std::move(gid);
  if (IsConnected()) return log::Info("Already connected.");
  if (std::exchange(connecting, true)) return;
  // Holds the queue back until this connection's own handshake is answered.
  handshakeReady = false;
  const NetworkEnvironment& environment = NetworkEnvironment::Get();
  connection = std::make_unique<LinkConnection>(server, environment.secrets.scrambleTable,
                                                environment.lockstep);
}

void ServerLink::CompleteConnect() {
  const LinkConnection::State state = connection->Advance();
  if (state == LinkConnection::State::Connecting) return;
  // Cleared before the event below, or a listener that calls `Connect` in answer to a failure
  // would be turned away.
  connecting = false;
  isOpen = state == LinkConnection::State::Open;
  if (isOpen) {
    // Set for each connection, because `Dispatch` removes a handler as it uses it. This handshake
    // skips the queue, which cannot move before the reply.
    msgHandlers[kLinkHandshakeId] = std::bind_front(&ServerLink::OnHandshakeReply, this);
    Write(HandshakeMessage());
  }
  ConnectionStatusChanged.Raise(isOpen);
}

void ServerLink::OnHandshakeReply(const Json& reply) {
  handshakeReady = true;
  log::Info("Handshake response");
  sessionToken = reply["SessionToken"].AsInt64();
}

void ServerLink::Disconnect() {
  if (!connection) return;
  // Saves the decoded replies before the connection is destroyed. They are dispatched once the
  // link is connected again.
  CollectReceived();
  connection.reset();
  connecting = false;
  ConnectionStatusChanged.Raise(false);
}

void ServerLink::Shutdown() {
  // `current` may hold the last other reference, and resetting it would destroy this object in the
  // middle of the call.
  const std::shared_ptr<ServerLink> self = shared_from_this();
  log::Info("Shutting down");
  Disconnect();
  if (*current == self) current->reset();
}

void ServerLink::SendMessage(Message message, MessageReceived callback) {
  message.MessageId = messageId++;
  msgHandlers[message.MessageId] = std::move(callback);
  SendMessage(std::move(message));
}

void ServerLink::ProcessMessages() {
  if (connecting) CompleteConnect();
  // Tested before the dispatch, so replies that came in just ahead of the break are put by in
  // `Disconnect`.
  if (connection && connection->HasSocketError()) {
    log::Info("SOCKET ERROR, disconnecting");
    Disconnect();
  }
  if (!IsConnected()) return;

  CollectReceived();
  while (!receivedMessages.empty()) {
    const Json document = std::move(receivedMessages.front());
    // Removed before the dispatch, because a callback may disconnect, and that appends to this
    // same queue.
    receivedMessages.pop_front();
    Dispatch(document);
  }
  // Asked again, since a callback may have closed the connection.
  if (handshakeReady && IsConnected()) SendQueued();
}

void ServerLink::CollectReceived() {
  std::ranges::move(connection->TakeReceived(), std::back_inserter(receivedMessages));
}

void ServerLink::Dispatch(const Json& document) {
  if (!document["MessageId"].IsInteger()) return;
  if (document.Contains("Error")) log::Error("The game server says: {}", document["Error"].Dump());
  // Taken out before the call, so a handler runs once and may itself send new messages. A document
  // whose id has no handler goes to `OnMessageReceived`; one without an integer id is dropped
  // above.
  const auto handler = msgHandlers.extract(document["MessageId"].AsInt64());
  if (!handler) return OnMessageReceived.Raise(document);
  try {
    if (handler.mapped()) handler.mapped()(document);
  } catch (const engine::JsonError& error) {
    log::Error("A reply of the game server is malformed: {}", error.what());
  } catch (...) {
    engine::ReportException(nullptr, "a reply callback");
  }
}

void ServerLink::SendQueued() {
  // `Flush` is asked before each message, so what the socket cannot take yet stays queued for a
  // later call.
  while (connection->Flush() && !messageQueue.empty()) {
    Write(messageQueue.front());
    messageQueue.pop_front();
  }
}

void ServerLink::Write(const Message& message) {
  Json document = message.fields;
  document.Set("MessageId", message.MessageId);
  document.Set("Operation", static_cast<std::int32_t>(message.Operation));
  document.Set("GameId", gameId);
  try {
    connection->Send(document);
  } catch (const std::runtime_error& error) {
    // The message is not tried again: `SendQueued` removes it either way.
    log::Error("A message to the game server is lost: {}", error.what());
  }
}

}  // namespace net
