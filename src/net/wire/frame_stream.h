#pragma once

#include "engine/core/json.h"
#include "net/wire/link_frames.h"
#include "platform/sockets/tcp_socket.h"

namespace net {

/// Either end of a game-server link: documents over a connected socket. Nothing blocks, and one
/// thread may send while another receives. A failure of the socket is a `platform::SocketError`.
class FrameStream {
 public:
  /// Takes no document longer than `largestIncoming`.
  FrameStream(platform::TcpSocket socket, const ScrambleTable& table,
              size_t largestIncoming = kMaxDocumentBytes);

  void Queue(const engine::Json& document);
  /// Sends as much as the socket takes, and tells whether all has gone out.
  bool Flush();
  bool HasUnsent() const { return !unsent.empty(); }
  size_t UnsentBytes() const { return unsent.size(); }

  /// Feeds `frames` with some of what has arrived. False once the connection is closed.
  bool Receive();

  platform::TcpSocket socket;
  FrameReader frames;

 private:
  FrameWriter writer;
  engine::Bytes unsent;
};

}  // namespace net
