/*
 * Sets up the one AccountSystem of the scene and holds the plumbing that its operations share.
 * OnCreate claims Instance and creates CurrentUser, on which OnStart and the operations then rely.
 * An operation typically checks RequireLogIn first, after which Post joins the payload to the
 * credentials from Sender and sends both.
 */
#include "accounts/library/account_system.h"

#include "engine/content/schema.h"
#include "engine/core/log.h"

namespace kestrova {

void AccountSystem::Describe(engine::Schema<AccountSystem>& schema) {
  schema.Field("apiSettings", &AccountSystem::m_apiSettings);
}

void AccountSystem::OnCreate() {
  if (Instance) {
    engine::log::Error(
        "Multiple AccountSystem components are in the scene - there should only be one!");
    return;
  }
  Instance = this;
  Object().Root().MakePersistent();
  CurrentUser.emplace();
}

void AccountSystem::OnStart() {
  // A second component never got a CurrentUser, so IsLoggedIn below would read an empty optional.
  if (Instance != this) return;
  Initialised = true;
  // Raised before ReLogIn, so that listeners can subscribe in time for the outcome of the sign-in.
  OnInitialised.Raise();
  if (IsLoggedIn() && m_apiSettings.m_autoReLogIn) ReLogIn();
}

bool AccountSystem::RequireLogIn(const FailureCallback& onFailed) const {
  if (!IsLoggedIn()) CallIfGiven(onFailed, kNotAuthenticated);
  return IsLoggedIn();
}

AuthenticatedRequest AccountSystem::Sender() const {
  AuthenticatedRequest request;
  request.GlobalGuid = CurrentUser->GlobalGuid();
  request.BID = CurrentUser->BID();
  request.AccessToken = CurrentUser->AccessToken();
  return request;
}

void AccountSystem::Post(std::string_view endpoint, Json payload, SuccessCallback onSuccess,
                         FailureCallback onFailed) {
  m_accountSystemApi.MakeRequest(
      endpoint, AuthenticatedRequestWithPayload(Sender(), std::move(payload)),
      [onSuccess](const std::string&) { CallIfGiven(onSuccess); }, std::move(onFailed));
}

// The event is held by reference and must outlive the request, as the static events do.
FailureCallback AccountSystem::Telling(FailureCallback onFailed, const TextEvent& event) {
  return [onFailed, &event](const std::string& error) {
    CallIfGiven(onFailed, error);
    event.Raise(error);
  };
}

}  // namespace kestrova
