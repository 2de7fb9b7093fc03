#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "net/wire/account_protocol.h"

namespace kestrova {

/// In the order in which one takes over as the primary platform.
enum class AccountPlatform { None, Facebook, Google, GameCenter, AppleID };

/// Every callback of the library may be left empty.
using SuccessCallback = std::function<void()>;
using FailureCallback = std::function<void(const std::string& error)>;

template <class Callback, class... Args>
void CallIfGiven(const Callback& callback, const Args&... args) {
  if (callback) callback(args...);
}

static_assert(net::account::NUM_PUBLIC_DATA_SLOTS == net::account::NUM_PRIVATE_DATA_SLOTS);
inline constexpr int kSlotCount = net::account::NUM_PUBLIC_DATA_SLOTS;

/// A text per slot; nothing where there is none, or it was not asked for.
using SlotTexts = std::array<std::optional<std::string>, kSlotCount>;

/// One of the user's data slots.
struct AccountSystemUserData {
  std::optional<std::string> Data;
  /// It was changed here, and the server does not have that change yet.
  bool IsUpdated = false;
};

using DataSlots = std::array<AccountSystemUserData, kSlotCount>;

struct AccountSystemFriend {
  std::string GlobalGuid;
  std::string FacebookID;
  std::string BID;
  /// The friend's public slots as last fetched. Not stored.
  SlotTexts Data;
};

}  // namespace kestrova
