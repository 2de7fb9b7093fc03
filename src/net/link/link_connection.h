#pragma once

#include <atomic>
#include <future>
#include <mutex>
#include <thread>

#include "net/wire/frame_stream.h"
#include "net/wire/lockstep.h"

namespace net {

/// One connection of the game-server link, from the look-up of the host to its end. A reader thread
/// decodes what arrives; in lockstep the frame's end does that instead.
class LinkConnection : private Lockstep::Party {
 public:
  enum class State { Connecting, Open, Failed };

  LinkConnection(const platform::Endpoint& server, const ScrambleTable& table, Lockstep* lockstep);
  /// Closes the socket and waits for the reader to end.
  ~LinkConnection() override;

  /// Carries the attempt to connect forward, and tells how it stands.
  State Advance();
  /// Whether an open connection has broken.
  bool HasSocketError() const { return socketError; }

  /// Throws `WireError` or `JsonError` for a document that has no frame.
  void Send(const engine::Json& document);
  /// Sends what the socket had no room for, and tells whether it can take another document.
  bool Flush();
  std::vector<engine::Json> TakeReceived();

 private:
  bool IsBusy() const override;
  void Exchange() override;

  void TryToOpen();
  void RunReader();
  void Read();
  void Decode(engine::ByteView document);
  void GiveUp();

  std::future<platform::SocketAddress> address;
  ScrambleTable table;
  std::optional<FrameStream> stream;
  State state = State::Connecting;

  std::atomic<bool> running = true;
  std::atomic<bool> socketError = false;
  /// The server answers every request.
  std::atomic<int> unanswered = 0;
  std::mutex receivedLock;
  std::vector<engine::Json> receivedMessages;
  std::thread asyncRead;
};

}  // namespace net
