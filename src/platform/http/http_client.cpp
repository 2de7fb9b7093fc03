/*
 * Queues web requests and drives them from the frame loop. `Send` only stores a call with its
 * deadline; `Poll` starts what is new, lets libcurl work, and then calls back for the calls that
 * have a response. `Settle` does the starting and waiting ahead of `Poll` but never calls back.
 */
#include "platform/http/http_client.h"

#include <chrono>

#include "engine/scene/entity.h"
#include "platform/http/http_transfer.h"

namespace platform {
namespace {

constexpr std::chrono::seconds kSettlePatience(5);
constexpr int kWaitStepMilliseconds = 50;

HttpResponse Failure(CURLcode code) { return {.error = curl_easy_strerror(code)}; }

}  // namespace

HttpClient::HttpClient(const engine::WallClock& clock, const Faults& faults)
    : clock(clock),
      faults(faults),
      multi(nullptr, [](void* multi) { curl_multi_cleanup(multi); }) {}

// Members go in reverse order, so the calls leave `multi` before it is cleaned up itself.
HttpClient::~HttpClient() = default;

void HttpClient::Send(HttpRequest request, Callback onDone) {
  // The time-out counts from here, not from the `Poll` that starts the transfer.
  const engine::DateTime deadline = clock.UtcNow() + request.timeout;
  calls.push_back({std::move(request), std::move(onDone), deadline});
}

HttpClient::PendingResponse HttpClient::Send(HttpRequest request) {
  auto pending = std::make_shared<std::optional<HttpResponse>>();
  Send(std::move(request), [pending](const HttpResponse& response) { *pending = response; });
  return pending;
}

void HttpClient::Poll() {
  if (calls.empty()) return;
  for (Call& call : calls) {
    if (!call.transfer) Start(call);
  }
  HttpTransfer::Perform(multi.get());

  // Taken out first, since a callback may send again.
  std::list<Call> ended;
  for (auto next = calls.begin(); next != calls.end();) {
    // Steps on before the splice, which moves this node into the other list.
    const auto call = next++;
    std::optional<HttpResponse>& response = call->transfer->response;
    // A reply that is already in wins over a deadline that has passed.
    if (!response && clock.UtcNow() > call->deadline) response = Failure(CURLE_OPERATION_TIMEDOUT);
    if (response) ended.splice(ended.end(), calls, call);
  }
  for (const Call& call : ended) {
    if (!call.onDone) continue;
    engine::Guarded(nullptr, "a web reply", [&] { call.onDone(*call.transfer->response); });
  }
}

void HttpClient::Settle() {
  for (Call& call : calls) {
    // A call is waited for once. If its server stays silent, it keeps its transfer and later calls
    // skip it here.
    if (call.transfer) continue;
    Start(call);
    WaitFor(*call.transfer);
  }
}

void HttpClient::Start(Call& call) {
  if (!multi) multi.reset(curl_multi_init());
  // A request without a URL is refused before it touches the network.
  call.transfer = std::make_unique<HttpTransfer>(
      multi.get(), faults.http ? HttpRequest() : call.request, trustedCertificates);
  // Replaces the refusal that the empty URL has just caused.
  if (faults.http) call.transfer->response = Failure(CURLE_COULDNT_CONNECT);
}

void HttpClient::WaitFor(const HttpTransfer& transfer) {
  // Real time, because `clock` may be the virtual one.
  const auto end = std::chrono::steady_clock::now() + kSettlePatience;
  HttpTransfer::Perform(multi.get());
  while (!transfer.response && std::chrono::steady_clock::now() < end) {
    curl_multi_poll(multi.get(), nullptr, 0, kWaitStepMilliseconds, nullptr);
    HttpTransfer::Perform(multi.get());
  }
}

}  // namespace platform
