#pragma once

#include "accounts/library/messages/requests.h"
#include "engine/scene/entity.h"

namespace kestrova {

/// Posts requests to the account server. None is queued or retried; each ends in exactly one of its
/// callbacks, in a later frame, unless this is gone by then. Only a status of 200 is a success.
class AccountSystemAPI : public engine::Entity {
 public:
  explicit AccountSystemAPI(const AccountSystemAPISettings& settings) : m_settings(settings) {}

  /// `onSuccess` gets the reply's text. A failure reads "status - error - reply".
  void MakeRequest(std::string_view endpoint, const ISerialisableRequest& request,
                   std::function<void(const std::string&)> onSuccess, FailureCallback onFailed);

  /// Reads the reply into `response`. One of the wrong shape is a failure.
  template <class Response>
  void MakeRequest(std::string_view endpoint, const ISerialisableRequest& request,
                   Response response,
                   std::type_identity_t<std::function<void(const Response&)>> onSuccess,
                   FailureCallback onFailed) {
    const auto read = [=, this](const std::string& text) mutable {
      try {
        response.Deserialise(ContentsOf(text));
      } catch (const engine::JsonError&) {
        // Not quoted, as it may hold a token.
        return CallIfGiven(onFailed, "200 - The reply is not of the expected form - ");
      }
      onSuccess(response);
    };
    MakeRequest(endpoint, request, read, onFailed);
  }

 private:
  /// The object under the application's id, or else the whole reply.
  Json ContentsOf(const std::string& replyText) const;

  const AccountSystemAPISettings& m_settings;
};

}  // namespace kestrova
