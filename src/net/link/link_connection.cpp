/*
 * Opens a TCP connection in steps that do not wait, then trades framed BSON documents over it.
 * `Advance` drives the opening and a thread started at its end does the reading; in lockstep
 * `Exchange` does both. The reader shares only atomics, the stream and the locked list of messages
 * with the side that calls `Send` and `TakeReceived`.
 */
#include "net/link/link_connection.h"

#include "engine/core/log.h"
#include "net/wire/wire_error.h"

namespace net {
namespace {

namespace log = engine::log;

/// Closing the socket wakes the reader at once, so this only bounds a missed wake-up.
constexpr std::chrono::milliseconds kReaderWait{500};

}  // namespace

LinkConnection::LinkConnection(const platform::Endpoint& server, const ScrambleTable& table,
                               Lockstep* lockstep)
    : Party(lockstep),
      address(platform::SocketAddress::ResolveInBackground(server)),
      table(table) {}

LinkConnection::~LinkConnection() {
  // Cleared before the shutdown, so that the reader it wakes leaves its loop and `GiveUp` logs no
  // error. The join must come before the members that the reader uses are destroyed.
  running = false;
  if (stream) stream->socket.Shutdown();
  if (asyncRead.joinable()) asyncRead.join();
}

LinkConnection::State LinkConnection::Advance() {
  if (state == State::Connecting && !lockstep) TryToOpen();
  return state;
}

void LinkConnection::TryToOpen() {
  try {
    if (!stream) {
      // `get` would block before this, and may be called only once. It is: afterwards either
      // `stream` is set, or a `SocketError` has made the state `Failed`.
      if (address.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
      stream.emplace(platform::TcpSocket::Connect(address.get()), table);
    }
    if (!stream->socket.HasConnected()) return;
    state = State::Open;
    // Started last, because the reader uses `stream` without a lock.
    if (!lockstep) asyncRead = std::thread(&LinkConnection::RunReader, this);
  } catch (const platform::SocketError& error) {
    log::Info("Server link: {}", error.what());
    state = State::Failed;
  }
}

void LinkConnection::Send(const engine::Json& document) {
  stream->Queue(document);
  // Counted after `Queue`, which may throw, and before `Flush`, so that the reader cannot count
  // the answer off first.
  ++unanswered;
  Flush();
}

bool LinkConnection::Flush() {
  try {
    return !socketError && stream->Flush();
  } catch (const platform::SocketError&) {
    socketError = true;
    return false;
  }
}

std::vector<engine::Json> LinkConnection::TakeReceived() {
  const std::scoped_lock lock(receivedLock);
  return std::exchange(receivedMessages, {});
}

bool LinkConnection::IsBusy() const {
  return state == State::Connecting || (unanswered > 0 && !socketError);
}

void LinkConnection::Exchange() {
  if (state == State::Connecting) TryToOpen();
  if (state != State::Open || socketError) return;
  Flush();
  Read();
}

void LinkConnection::RunReader() {
  while (running && !socketError) {
    if (stream->socket.WaitUntilReadable(kReaderWait)) Read();
  }
}

void LinkConnection::Read() {
  try {
    if (!stream->Receive()) return GiveUp();
    while (const std::optional<engine::Bytes> document = stream->frames.Next()) Decode(*document);
  } catch (const WireError&) {
    GiveUp();
  } catch (const std::exception&) {
    socketError = true;
  }
}

void LinkConnection::GiveUp() {
  // While the destructor runs, the end of the stream is expected.
  if (!running) return;
  log::Error("{}", stream->frames.HasLength() ? "Could not read message!"
                                              : "Could not read message length prefix!");
  socketError = true;
}

void LinkConnection::Decode(engine::ByteView document) {
  // A document that fails to decode is still an answer, so it is counted off first.
  --unanswered;
  try {
    engine::Json decoded = engine::Json::FromBson(document);
    // Taken only after decoding, so `TakeReceived` waits for no more than the push.
    const std::scoped_lock lock(receivedLock);
    receivedMessages.push_back(std::move(decoded));
  } catch (const engine::JsonError& error) {
    log::Info("Deserialize error: {}", error.what());
  }
}

}  // namespace net
