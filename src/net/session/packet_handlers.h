/*
 * Keeps a list of handlers for each packet type and calls them in the order they were added. `Add`
 * wraps a handler into one common call form, `Dispatch` runs the list, and `Remove` finds an entry
 * again by its owner and original handler. Entries of destroyed owners are skipped at dispatch and
 * cleared out by the next `Add` for that type.
 */
#pragma once

#include <any>
#include <functional>
#include <unordered_map>
#include <vector>

#include "engine/scene/ref.h"
#include "net/wire/delivery_method.h"
#include "net/wire/packet.h"

namespace net {

/// Who listens to which packet type. Unlike an `Event` it lets an exception through, because a
/// malformed packet must end the reading of its message.
class PacketHandlers {
 public:
  template <Packet T, class Owner, class Handler>
  void Add(Owner& owner, Handler handler) {
    Entry entry{static_cast<const engine::Entity*>(&owner), handler};
    if constexpr (std::is_member_function_pointer_v<Handler>) {
      // Binds a plain pointer to the owner, so the call may be made only after the check of
      // `owner` in `Dispatch`.
      entry.call = Erase<T>(std::bind_front(handler, &owner));
    } else {
      entry.call = Erase<T>(handler);
    }
    std::vector<Entry>& list = entries[kHashOf<T>];
    std::erase_if(list, [](const Entry& old) { return !old.owner; });
    list.push_back(std::move(entry));
  }

  /// Removes the first subscription of that method of that owner.
  template <Packet T, class Method>
  void Remove(const engine::Entity& owner, Method method) {
    std::vector<Entry>& list = entries[kHashOf<T>];
    const auto found = std::ranges::find_if(list, [&](const Entry& entry) {
      // The cast gives null when the entry holds a handler of another type, so only methods of the
      // same signature and class are compared.
      const Method* subscribed = std::any_cast<Method>(&entry.handler);
      return entry.owner == &owner && subscribed && *subscribed == method;
    });
    if (found != list.end()) list.erase(found);
  }

  template <Packet T>
  void Dispatch(const T& packet, DeliveryMethod method) {
    // Runs over a copy, because a handler may add or remove subscriptions. One removed meanwhile
    // still gets this packet, unless its owner is gone.
    for (const Entry& entry : std::vector(entries[kHashOf<T>])) {
      if (entry.owner) entry.call(&packet, method);
    }
  }

 private:
  using Call = std::function<void(const void* packet, DeliveryMethod method)>;

  struct Entry {
    engine::Ref<const engine::Entity> owner;
    // The handler as it was passed in, since the wrapped `call` cannot be compared.
    std::any handler;
    Call call;
  };

  template <Packet T, class Callable>
  static Call Erase(Callable callable) {
    // The cast back to `T` holds because entries are stored and looked up under the hash of the
    // same `T`.
    return [callable](const void* packet, [[maybe_unused]] DeliveryMethod method) {
      if constexpr (std::is_invocable_v<const Callable&, const T&, DeliveryMethod>) {
        callable(*static_cast<const T*>(packet), method);
      } else {
        callable(*static_cast<const T*>(packet));
      }
    };
  }

  std::unordered_map<PacketHash, std::vector<Entry>> entries;
};

}  // namespace net
