#include <cstdlib>

#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include "backend/backend.h"
#include "engine/core/log.h"
#include "support/temporary_folder.h"

namespace {

/// The backend's web servers, each read by its own threads as in the program.
struct Servers {
  Servers() { engine::log::SetTerminalLevel(engine::log::Level::EngineError); }

  test::TemporaryFolder folder;
  engine::VirtualClock clock;
  net::Lockstep lockstep;
  backend::Backend backend{backend::BackendOptions{
      .clock = clock, .databaseFile = folder.Path() / "backend.sqlite", .lockstep = &lockstep}};
};

/// Sends the bytes as they are over a new connection, and gives all that came back.
std::string Exchange(int port, engine::ByteView request) {
  const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
  const timeval patience{.tv_sec = 20};
  setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
  sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port)};
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    std::abort();
  }
  for (size_t sent = 0; sent < request.size();) {
    const ssize_t count = send(socket, request.data() + sent, request.size() - sent, MSG_NOSIGNAL);
    if (count <= 0) break;  // the server may refuse before it has read it all
    sent += count;
  }
  shutdown(socket, SHUT_WR);
  std::string reply;
  char buffer[4096];
  ssize_t count;
  while ((count = recv(socket, buffer, sizeof buffer, 0)) > 0) reply.append(buffer, count);
  if (count < 0 && errno == EAGAIN) std::abort();  // the server hangs
  close(socket);
  return reply;
}

}  // namespace

/// A request as it reaches a web server of the backend: the first byte picks the account server or
/// the daily challenge's API. A request may be refused, but no request may make the server fail.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  static Servers* const servers = new Servers;
  if (size == 0) return 0;
  const backend::HttpServer& server =
      data[0] % 2 == 0 ? servers->backend.AccountServer() : servers->backend.ChallengeServer();
  const std::string reply = Exchange(server.Port(), {data + 1, size - 1});
  if (reply.starts_with("HTTP/1.1 500")) std::abort();
  return 0;
}
