/*
 * Runs web requests as coroutines on a host component and keeps a gate per URL in callsSent. A
 * call passes the gate, is tried until one response succeeds, and then closes the gate for the
 * interval.
 */
#include "accounts/challenge/api_caller.h"

#include "platform/http/http_client.h"

namespace game {

ApiCaller::ApiCaller(Component& mySingleton, float sendDelay, int tryCount)
    : canSendInterval(sendDelay), routineHost(mySingleton), myTryCount(tryCount) {}

bool ApiCaller::IsOpen(const std::string& address) const {
  const auto found = callsSent.find(address);
  return found == callsSent.end() || found->second;
}

// Adds an open entry for a new URL and leaves an existing one alone. Force skips the gate, but
// nothing is sent without a host.
bool ApiCaller::Admits(const std::string& address, bool force) {
  callsSent.try_emplace(address, true);
  return routineHost && (force || callsSent[address]);
}

void ApiCaller::Get(std::string address, DataProcess dataProcessMethod, Success successMethod,
                    bool force) {
  if (!Admits(address, force)) return;
  routineHost->StartRoutine(
      GetRequest(std::move(address), std::move(dataProcessMethod), std::move(successMethod)));
}

void ApiCaller::Post(std::string address, Success successMethod, bool force) {
  if (!Admits(address, force)) return;
  routineHost->StartRoutine(PostRequest(std::move(address), std::move(successMethod)));
}

void ApiCaller::DelayAfterCall(std::string address) {
  if (routineHost) routineHost->StartRoutine(ApiCallDelayer(std::move(address)));
}

// Strings and callbacks go by value, since the coroutine outlives this call.
Routine ApiCaller::GetRequest(std::string address, DataProcess dataProcessMethod,
                              Success successMethod) {
  return Request(false, std::move(address), std::move(dataProcessMethod), std::move(successMethod));
}

Routine ApiCaller::PostRequest(std::string address, Success successMethod) {
  return Request(true, std::move(address), {}, std::move(successMethod));
}

// The URL carries the player's token, so it is never logged.
Routine ApiCaller::Request(bool isPost, std::string address, DataProcess dataProcessMethod,
                           Success successMethod) {
  using Method = platform::HttpRequest::Method;
  // With a count of 3, two failures and a success make three sends; three failures end silently
  // with the gate untouched. Retries follow without a pause.
  for (int i = 0; i < myTryCount; ++i) {
    const platform::HttpClient::PendingResponse pending = platform::HttpClient::Get().Send(
        {.method = isPost ? Method::Post : Method::Get, .url = address});
    co_await Until([pending] { return pending->has_value(); });
    // Refers into pending, which keeps the response alive through the callbacks.
    const platform::HttpResponse& response = **pending;
    if (response.IsNetworkError()) {
      log::Warning("Network error");
    } else if (response.IsHttpError() || response.status != 200) {
      log::Warning("HTTP error");
    } else {
      if (dataProcessMethod) dataProcessMethod(response.body);
      if (successMethod) successMethod();
      // Runs after the callbacks, so the gate is not yet closed by this success while they run.
      DelayAfterCall(address);
      co_return;
    }
  }
}

Routine ApiCaller::ApiCallDelayer(std::string address) {
  callsSent[address] = false;
  co_await Seconds(canSendInterval);
  callsSent[address] = true;
}

}  // namespace game
