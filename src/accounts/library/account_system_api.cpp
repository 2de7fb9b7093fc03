/*
 * Turns a request into an HTTP POST and its reply into one of two callbacks. The body is written
 * out before MakeRequest returns, so the request may be a temporary, while the callbacks are
 * copied into the reply handler. For typed replies ContentsOf finds the object to read, and its
 * JsonError becomes a failure.
 */
#include "accounts/library/account_system_api.h"

#include <fmt/format.h>

#include "engine/scene/ref.h"
#include "platform/http/http_client.h"

namespace kestrova {

void AccountSystemAPI::MakeRequest(std::string_view endpoint, const ISerialisableRequest& request,
                                   std::function<void(const std::string&)> onSuccess,
                                   FailureCallback onFailed) {
  const std::string server = m_settings.GetAPIStateURL();
  platform::HttpClient::Get().Send(
      {.method = platform::HttpRequest::Method::Post,
       .url = server.empty() ? "" : fmt::format("{}{}", server, endpoint),
       .contentType = "application/json",
       .body = request.ToJsonObject(m_settings).Dump()},
      [=, self = engine::Ref<AccountSystemAPI>(this)](const platform::HttpResponse& reply) {
        // AccountSystem owns this object and its callbacks capture it, so a reply that comes after
        // both are gone must be dropped.
        if (!self) return;
        if (reply.status == 200) return onSuccess(reply.body);
        CallIfGiven(onFailed, fmt::format("{} - {} - {}", reply.status, reply.error, reply.body));
      });
}

// With the application id "app", both {"app": {"n": 1}} and {"n": 1} yield {"n": 1}, while {"app":
// 5} throws.
Json AccountSystemAPI::ContentsOf(const std::string& replyText) const {
  const Json reply = Json::Parse(replyText);
  const Json* wrapped = reply.Find(m_settings.m_applicationId);
  const Json& contents = wrapped ? *wrapped : reply;
  if (!contents.IsObject()) throw engine::JsonError("expected an object");
  return contents;
}

}  // namespace kestrova
