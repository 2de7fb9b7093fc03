/*
 * Moves the player's data slots between CurrentUser and the server. Updates change the local slot
 * and mark it, and CommitData later sends the marked slots and clears their marks once the server
 * has accepted them. Fetches go through CanFetch and then FetchData, which the friends' data
 * shares, and overwrite the local slots when the reply arrives.
 */
#include <algorithm>

#include <fmt/format.h>

#include "accounts/library/account_system.h"
#include "accounts/library/messages/responses.h"

namespace kestrova {
namespace {

bool IsSlot(int slot) { return slot >= 0 && slot < kSlotCount; }

/// A slot that has changed again since it was sent stays marked.
void ClearCommitted(DataSlots& slots, const DataSlots& sent) {
  // If "A" was sent and the slot now holds "B", the mark stays and the next commit sends "B". If
  // the slot went to "B" and back to "A", the server already has its text and the mark can go.
  for (int slot = 0; slot < kSlotCount; ++slot) {
    if (sent[slot].IsUpdated && slots[slot].Data == sent[slot].Data) slots[slot].IsUpdated = false;
  }
}

}  // namespace

bool AccountSystem::CanFetch(const std::vector<int>& slots, const TextEvent& failed) const {
  // With no caller's callback to tell, Telling raises just the event.
  if (!RequireLogIn(Telling({}, failed))) return false;
  // The check for an empty list is needed because all_of is true for one.
  if (!slots.empty() && std::ranges::all_of(slots, IsSlot)) return true;
  failed.Raise(fmt::format("No slots specified or one slot was out of range 0-{}", kSlotCount - 1));
  return false;
}

void AccountSystem::FetchData(const FetchDataRequest& request,
                              std::function<void(const FetchDataResponse&)> onSuccess,
                              const TextEvent& failed) {
  // A reply to the account that was signed in before must not pass for this one's.
  const auto ifSameAccount = [=, this,
                              asker = CurrentUser->GlobalGuid()](const FetchDataResponse& reply) {
    // The GUID was copied when the request was sent. If it differs now, the reply is dropped
    // without raising an event.
    if (CurrentUser->GlobalGuid() == asker) onSuccess(reply);
  };
  m_accountSystemApi.MakeRequest(
      "api/fetch", AuthenticatedRequestWithPayload(Sender(), request.ToJsonObject()),
      FetchDataResponse{request.PublicSlots}, ifSameAccount, Telling({}, failed));
}

void AccountSystem::FetchPublicData(std::vector<int> slots) {
  if (!CanFetch(slots, OnPublicDataReadFailed)) return;
  const auto store = [=, this](const FetchDataResponse& reply) {
    const auto own =
        std::ranges::find(reply.PublicData, CurrentUser->GlobalGuid(), &PublicDataResponse::ID);
    // Without an entry for the player the local slots stay as they are, yet the read still counts
    // as done. With one, the fetched text replaces the local text, even if that was not yet
    // committed.
    if (own != reply.PublicData.end()) {
      for (const int slot : slots) CurrentUser->PublicData[slot] = {own->Data[slot]};
    }
    OnPublicDataRead.Raise();
  };
  FetchData({.PublicSlots = slots, .DataItems = {{CurrentUser->GlobalGuid(), CurrentUser->BID()}}},
            store, OnPublicDataReadFailed);
}

void AccountSystem::FetchPrivateData(std::vector<int> slots) {
  if (!CanFetch(slots, OnPrivateDataReadFailed)) return;
  const auto store = [=, this](const FetchDataResponse& reply) {
    for (const int slot : slots) CurrentUser->PrivateData[slot] = {reply.PrivateData[slot]};
    OnPrivateDataRead.Raise();
  };
  // No data items are listed: the account is known from the credentials that Sender adds.
  FetchData({.PrivateSlots = slots}, store, OnPrivateDataReadFailed);
}

void AccountSystem::UpdatePublicData(int slot, std::string data, bool commitImmediately,
                                     SuccessCallback onSuccess, FailureCallback onFailed) {
  UpdateSlot(CurrentUser->PublicData, slot, std::move(data), commitImmediately, onSuccess,
             onFailed);
}

void AccountSystem::UpdatePrivateData(int slot, std::string data, bool commitImmediately,
                                      SuccessCallback onSuccess, FailureCallback onFailed) {
  UpdateSlot(CurrentUser->PrivateData, slot, std::move(data), commitImmediately, onSuccess,
             onFailed);
}

void AccountSystem::UpdateSlot(DataSlots& slots, int slot, std::string data, bool commitImmediately,
                               SuccessCallback onSuccess, FailureCallback onFailed) {
  if (!RequireLogIn(onFailed)) return;
  if (!IsSlot(slot)) return CallIfGiven(onFailed, fmt::format("Slot index out of range: {}", slot));
  slots[slot] = {std::move(data), /*IsUpdated=*/true};
  // An immediate commit sends every marked slot, not just this one. Otherwise onSuccess runs
  // before this returns and means only that the text is stored locally.
  if (commitImmediately) {
    CommitData(onSuccess, onFailed);
  } else {
    CallIfGiven(onSuccess);
  }
}

void AccountSystem::CommitData(SuccessCallback onSuccess, FailureCallback onFailed) {
  if (!RequireLogIn(onFailed)) return;
  // Copies, since the slots may change while the request is under way; ClearCommitted compares
  // against them. After a failure the marks stay, so the next commit sends the same slots again.
  const DataSlots publicData = CurrentUser->PublicData, privateData = CurrentUser->PrivateData;
  Json payload = UpdateDataRequest(publicData, privateData);
  if (payload.Size() == 0) return;

  const auto finish = [=, this] {
    ClearCommitted(CurrentUser->PublicData, publicData);
    ClearCommitted(CurrentUser->PrivateData, privateData);
    CallIfGiven(onSuccess);
    OnDataUpdated.Raise();
  };
  Post("api/update", std::move(payload), finish, Telling(onFailed, OnDataUpdateFailed));
}

}  // namespace kestrova
