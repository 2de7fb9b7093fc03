/*
 * Queued documents become scrambled bytes that wait in one buffer until the socket takes them,
 * while received bytes go to the frame reader, whose `Next` yields the documents.
 */
#include "net/wire/frame_stream.h"

namespace net {

FrameStream::FrameStream(platform::TcpSocket socket, const ScrambleTable& table,
                         size_t largestIncoming)
    : socket(std::move(socket)), frames(table, largestIncoming), writer(table) {}

void FrameStream::Queue(const engine::Json& document) {
  const engine::Bytes frame = writer.Frame(document.ToBson());
  unsent.insert(unsent.end(), frame.begin(), frame.end());
}

bool FrameStream::Flush() {
  // The socket may take only a part; the rest stays in front for the next call.
  if (HasUnsent()) unsent.erase(unsent.begin(), unsent.begin() + socket.Send(unsent));
  return !HasUnsent();
}

bool FrameStream::Receive() {
  std::array<std::uint8_t, 32 * 1024> buffer;
  const std::optional<size_t> count = socket.Receive(buffer);
  if (count) frames.Feed(std::span(buffer).first(*count));
  return count.has_value();
}

}  // namespace net
