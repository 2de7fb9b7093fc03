#pragma once

#include <memory>
#include <tuple>
#include <vector>

#include "engine/content/codec.h"
#include "engine/scene/event.h"

namespace engine {

/// Calls that content wrote down: `[[target, action], [target, action, argument]]`.
class Bindings {
 public:
  /// `passed` is the type of the argument that the caller will pass, or null for none.
  void Read(const ContentValue& content, const ValueType* passed);
  void CopyFrom(const Bindings& other, const CopyMap& copies);

  bool IsEmpty() const { return calls.empty(); }
  /// An action with a parameter gets its authored argument, or else `passed`.
  void Call(const void* passed = nullptr) const;

 private:
  struct BoundCall {
    Ref<Entity> target;
    const ActionInfo* action;
    std::shared_ptr<void> argument;
  };

  std::vector<BoundCall> calls;
};

/// An event that content can bind too, as a described field. The authored calls come first, and
/// `UnsubscribeAll` leaves them alone.
template <class... Args>
class BindableEvent : public Event<Args...> {
  static_assert(sizeof...(Args) <= 1, "an action takes at most one argument");

 public:
  void Raise(Args... args) const {
    authored.Call(&args...);
    Event<Args...>::Raise(args...);
  }

 private:
  friend struct Codec<BindableEvent>;

  Bindings authored;
};

template <class... Args>
struct Codec<BindableEvent<Args...>> {
  static void Read(BindableEvent<Args...>& event, const ContentValue& content) {
    const ValueType* passed[] = {&kValueType<std::remove_cvref_t<Args>>..., nullptr};
    event.authored.Read(content, passed[0]);
  }
  static void Copy(BindableEvent<Args...>& to, const BindableEvent<Args...>& from,
                   const CopyMap& copies) {
    to.authored.CopyFrom(from.authored, copies);
  }
};

}  // namespace engine
