/*
 * Keeps the listeners of an event in a list that may change while the event is being raised.
 * Leaving only marks a listener as cancelled, and the next `Add` sweeps out the dead ones.
 */
#include "engine/scene/event.h"

#include <algorithm>

namespace engine {
namespace detail {

bool ListenerList::HasSubscribers() const {
  return listeners && std::ranges::any_of(*listeners, &Listener::IsAlive);
}

void ListenerList::Unsubscribe(const Entity& owner) {
  if (!listeners) return;
  for (const std::shared_ptr<Listener>& listener : *listeners) {
    if (listener->owner == &owner) listener->cancelled = true;
  }
}

void ListenerList::UnsubscribeAll() {
  if (!listeners) return;
  // A raise under way holds its own snapshot, so dropping the list alone would not stop it.
  for (const std::shared_ptr<Listener>& listener : *listeners) listener->cancelled = true;
  listeners.reset();
}

std::shared_ptr<Listener> ListenerList::Add(std::shared_ptr<Listener> listener) {
  using List = std::vector<std::shared_ptr<Listener>>;
  // A count of 0 means no list yet, and above 1 that a raise is walking it. Both get a new vector,
  // so the changes below cannot disturb that loop.
  if (listeners.use_count() != 1)
    listeners = std::make_shared<List>(listeners ? *listeners : List());
  std::erase_if(*listeners, [](const auto& existing) { return !existing->IsAlive(); });

  const auto equal = std::ranges::find_if(*listeners, [&](const auto& existing) {
    // Only methods are compared: the same lambda added twice is called twice.
    return listener->method != MethodKey() && existing->method == listener->method &&
           existing->owner == listener->owner;
  });
  return equal != listeners->end() ? *equal : listeners->emplace_back(std::move(listener));
}

}  // namespace detail

Subscription& Subscription::operator=(Subscription&& other) noexcept {
  Cancel();
  listener = std::move(other.listener);
  return *this;
}

void Subscription::Cancel() {
  if (const auto subscribed = listener.lock()) subscribed->cancelled = true;
  listener.reset();
}

}  // namespace engine
