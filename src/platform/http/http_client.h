#pragma once

#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/wall_clock.h"
#include "platform/faults.h"
#include "platform/http/http_message.h"

namespace platform {

class HttpTransfer;

/// Sends web requests without blocking the game. Certificates are verified and redirects are not
/// followed. Every request ends exactly once, in `Poll`: on the main thread, never inside `Send`.
class HttpClient {
 public:
  using Callback = std::function<void(const HttpResponse&)>;
  /// Empty until the request has ended.
  using PendingResponse = std::shared_ptr<const std::optional<HttpResponse>>;

  static HttpClient& Get();

  HttpClient(const engine::WallClock& clock, const Faults& faults);
  /// Drops the requests under way, without calling back.
  ~HttpClient();

  /// A component wraps its callback in `WhileAlive`.
  void Send(HttpRequest request, Callback onDone);
  /// For a routine to wait on.
  [[nodiscard]] PendingResponse Send(HttpRequest request);

  /// Trusts the certificates of a PEM file, as for a server of one's own.
  void TrustCertificates(std::string file) { trustedCertificates = std::move(file); }

  /// Moves the requests on, and calls back for those that have ended.
  void Poll();
  /// For the virtual clock: sends the new requests one by one and waits for each reply, so that
  /// the next `Poll` ends them. A server that stays silent for seconds is left to the time-out.
  void Settle();

 private:
  struct Call {
    HttpRequest request;
    Callback onDone;
    engine::DateTime deadline;
    std::unique_ptr<HttpTransfer> transfer;
  };

  void Start(Call& call);
  void WaitFor(const HttpTransfer& transfer);

  const engine::WallClock& clock;
  const Faults& faults;
  std::string trustedCertificates;
  std::unique_ptr<void, void (*)(void*)> multi;
  std::list<Call> calls;
};

}  // namespace platform
