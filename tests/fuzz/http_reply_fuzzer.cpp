/*
 * Runs the game's readers of web replies on raw bytes sent by a small HTTP server on loopback. For
 * each input the reply is stored first, then the client on a test device makes one request and
 * runs frames until it is answered. The server's thread and the client share only the stored
 * reply, which a mutex guards. Both live until the process ends, so state carries over from one
 * input to the next.
 */
#include <mutex>
#include <thread>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "accounts/challenge/leaderboard_data.h"
#include "accounts/library/account_system_api.h"
#include "accounts/library/messages/responses.h"
#include "engine/core/log.h"
#include "platform/http/http_client.h"
#include "platform/storage/settings.h"
#include "support/test_device.h"

namespace {

/// Answers every request on loopback with the bytes it was last given, as they are.
class Replier {
 public:
  Replier() {
    listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    bind(listener, reinterpret_cast<sockaddr*>(&address), length);
    listen(listener, 8);
    // The port was left at zero, so the system chose a free one, and only this call tells which.
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
    port = ntohs(address.sin_port);
    thread = std::jthread([this] {
      while (true) Answer(accept(listener, nullptr, nullptr));
    });
    // The loop never returns, so a destructor that joined the thread would wait forever. Once
    // detached, the thread keeps using this object, which therefore must never be destroyed.
    thread.detach();
  }

  void SetReply(engine::ByteView bytes) {
    const std::scoped_lock lock(mutex);
    reply.assign(bytes.begin(), bytes.end());
  }

  std::string Url() const { return fmt::format("http://127.0.0.1:{}/", port); }

 private:
  /// Reads the request whole first, so that the client does not find its connection reset.
  void Answer(int connection) {
    std::string request;
    char buffer[4096];
    ssize_t count = 0;
    size_t end = std::string::npos;
    while (end == std::string::npos && (count = recv(connection, buffer, sizeof buffer, 0)) > 0) {
      request.append(buffer, count);
      // Searches all that has come so far, as the blank line may be split between two reads.
      end = request.find("\r\n\r\n");
    }
    const size_t lengthAt = request.find("Content-Length: ");
    const size_t body =
        lengthAt == std::string::npos ? 0 : std::stoul(request.substr(lengthAt + 16));
    // The whole request is the head, the 4 bytes of the blank line and the body: with a head of
    // 120 bytes and a body of 30, reading goes on up to 154.
    while (request.size() < end + 4 + body &&
           (count = recv(connection, buffer, sizeof buffer, 0)) > 0) {
      request.append(buffer, count);
    }
    {
      const std::scoped_lock lock(mutex);
      for (size_t sent = 0; sent < reply.size();) {
        // One call may take only part of the reply, hence the loop. MSG_NOSIGNAL turns a
        // connection closed by the client into an error here, where SIGPIPE would end the process.
        count = send(connection, reply.data() + sent, reply.size() - sent, MSG_NOSIGNAL);
        if (count <= 0) break;
        sent += count;
      }
    }
    // Marks the end of the reply, which the client could not otherwise tell when the bytes give no
    // length or too large a one. The loop below then waits for the client to close, as closing
    // with unread data could reset the connection and lose the reply.
    shutdown(connection, SHUT_WR);
    while (recv(connection, buffer, sizeof buffer, 0) > 0) {
    }
    close(connection);
  }

  int listener = -1;
  int port = 0;
  std::mutex mutex;
  engine::Bytes reply;
  std::jthread thread;
};

struct Client : test::TestDevice {
  Client() {
    engine::log::SetTerminalLevel(engine::log::Level::EngineError);
    Start();
    platform::Settings::Get().SetAddress(kestrova::AccountSystemAPISettings::kProductionAddress,
                                         replier.Url());
    api.emplace(settings);
  }

  /// As the account library reads a reply of that kind.
  template <class Response>
  void AskAccountServer() {
    bool isDone = false;
    // Both callbacks end the wait, as most inputs are no valid reply. They write to a local
    // variable, so this method must not return before one of them has run.
    api->MakeRequest<Response>(
        "fuzz", kestrova::CommonRequest(), Response(), [&](const Response&) { isDone = true; },
        [&](const std::string&) { isDone = true; });
    RunUntil([&] { return isDone; });
  }

  /// As the daily challenge reads a reply of that kind.
  template <class Read>
  void AskChallengeApi(Read read) {
    const auto pending = platform::HttpClient::Get().Send({.url = replier.Url() + "api/fuzz"});
    RunUntil([&] { return pending->has_value(); });
    // Only a reply with status 200 gets to the reader, so the input has to start with a valid
    // status line to test it.
    if ((*pending)->status == 200) read((*pending)->body);
  }

  Replier replier;
  kestrova::AccountSystemAPISettings settings;
  /// Made once the world runs, as it is one of its entities.
  std::optional<kestrova::AccountSystemAPI> api;
};

}  // namespace

/// A web server's raw reply, after a first byte that picks what the game had asked for.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  static Client* const client = new Client;
  if (size == 0) return 0;
  client->replier.SetReply({data + 1, size - 1});
  // The remainder makes each first byte valid: 14 picks case 2, and 23 gives 11, the default.
  switch (data[0] % 12) {
    case 0:
      return client->AskAccountServer<kestrova::RegisterResponse>(), 0;
    case 1:
      return client->AskAccountServer<kestrova::FetchDataResponse>(), 0;
    case 2:
      return client->AskAccountServer<kestrova::GetFriendsResponse>(), 0;
    case 3:
      return client->AskAccountServer<kestrova::GetFacebookFriendsResponse>(), 0;
    case 4:
      return client->AskAccountServer<kestrova::GetFriendRequestsResponse>(), 0;
    case 5:
      return client->AskAccountServer<kestrova::GetRequestIdResponse>(), 0;
    case 6:
      return client->AskChallengeApi(game::ReadRaceInfo), 0;
    case 7:
      return client->AskChallengeApi(game::ReadRaceToken), 0;
    case 8:
      return client->AskChallengeApi(game::ReadRaceRanking), 0;
    case 9:
      return client->AskChallengeApi(game::ReadLeaderBoard), 0;
    case 10:
      return client->AskChallengeApi(game::ReadClaimablePrize), 0;
    default:
      return client->AskChallengeApi(game::ReadClaimStatus), 0;
  }
}
