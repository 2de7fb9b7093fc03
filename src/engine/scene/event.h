#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/ref.h"

namespace engine {
namespace detail {

/// The bytes of a pointer to a member function; all zero for any other handler.
using MethodKey = std::array<std::byte, 2 * sizeof(void*)>;

struct Listener {
  bool IsAlive() const { return !cancelled && !owner.IsStale(); }

  Ref<const Entity> owner;
  MethodKey method{};
  bool cancelled = false;
};

/// The part of an `Event` that does not depend on its arguments.
class ListenerList {
 public:
  ListenerList() = default;
  ListenerList(ListenerList&&) = default;
  ListenerList& operator=(ListenerList&&) = default;

  bool HasSubscribers() const;
  /// Ends every subscription of `owner`.
  void Unsubscribe(const Entity& owner);
  void UnsubscribeAll();

 protected:
  /// Returns the listener that now serves: an equal one that was there already, or the new one.
  std::shared_ptr<Listener> Add(std::shared_ptr<Listener> listener);

  /// Shared with every raise under way, and copied before a change while there is one.
  std::shared_ptr<std::vector<std::shared_ptr<Listener>>> listeners;
};

}  // namespace detail

/// Keeps a handler subscribed for as long as it lives.
class [[nodiscard]] Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::weak_ptr<detail::Listener> listener) : listener(std::move(listener)) {}
  Subscription(Subscription&&) = default;
  Subscription& operator=(Subscription&& other) noexcept;
  ~Subscription() { Cancel(); }

  void Cancel();

 private:
  std::weak_ptr<detail::Listener> listener;
};

/// Calls its subscribers in the order they came. It may be changed, raised again or destroyed
/// during a raise: newcomers wait for the next one, and those who left are not called any more.
template <class... Args>
class Event : public detail::ListenerList {
 public:
  /// Subscribes for as long as the result is kept. Components have `ListenWhileEnabled` and
  /// `ListenWhileAlive` instead.
  template <class Handler>
  Subscription Subscribe(Handler handler) {
    return Subscription(Add(MakeListener(std::move(handler))));
  }

  /// Subscribes until `owner` is destroyed. The handler is a callable or a method of the owner, and
  /// takes the event's arguments or none. The same method is never subscribed twice.
  template <class Owner, class Handler>
  std::weak_ptr<detail::Listener> Subscribe(Owner& owner, Handler handler) {
    std::shared_ptr<detail::Listener> listener;
    if constexpr (std::is_member_function_pointer_v<Handler>) {
      listener = MakeListener(Bind(owner, handler));
      std::memcpy(listener->method.data(), &handler, sizeof handler);
    } else {
      listener = MakeListener(std::move(handler));
    }
    listener->owner = static_cast<const Entity*>(&owner);
    return Add(std::move(listener));
  }

  void Raise(Args... args) const {
    const auto snapshot = listeners;
    if (!snapshot) return;
    for (const std::shared_ptr<detail::Listener>& listener : *snapshot) {
      if (!listener->IsAlive()) continue;
      Guarded(listener->owner.Get(), "an event",
              [&] { static_cast<const TypedListener&>(*listener).call(args...); });
    }
  }

 private:
  struct TypedListener : detail::Listener {
    std::function<void(Args...)> call;
  };

  template <class Owner, class Class, class Method>
  static auto Bind(Owner& owner, Method Class::* method) {
    Class* target = static_cast<Class*>(&owner);
    if constexpr (std::is_invocable_v<decltype(method), Class*, Args...>) {
      return [target, method](Args... args) { (target->*method)(args...); };
    } else {
      return [target, method] { (target->*method)(); };
    }
  }

  template <class Handler>
  static std::shared_ptr<detail::Listener> MakeListener(Handler handler) {
    auto listener = std::make_shared<TypedListener>();
    if constexpr (std::is_invocable_v<Handler&, Args...>) {
      listener->call = std::move(handler);
    } else {
      listener->call = [handler = std::move(handler)](Args...) mutable { handler(); };
    }
    return listener;
  }
};

}  // namespace engine
