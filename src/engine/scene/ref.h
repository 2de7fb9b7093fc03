#pragma once

#include <cstddef>
#include <stdexcept>
#include <type_traits>
#include <typeinfo>

#include "engine/scene/entity.h"

namespace engine {

/// Thrown by going through a `Ref` that is empty or whose target is gone.
class NullRefError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

namespace detail {
[[noreturn]] void ThrowNullRef(const std::type_info& pointerType);
}

/// A weak handle that reads as null once its target is destroyed. `T` need only be declared,
/// except where a `Ref` is made from a pointer or converted. Those conversions are checked by
/// `static_assert`: a constraint would be settled once, perhaps while `T` is still incomplete.
template <class T>
class Ref {
 public:
  constexpr Ref() = default;
  constexpr Ref(std::nullptr_t) {}
  Ref(T* target) : target(target), id(target ? target->GetEntityId() : EntityId()) {}
  Ref(T& target) : Ref(&target) {}

  /// Refers to a part of an entity, such as an interface that it implements.
  Ref(T* part, EntityId whole) : target(part), id(part ? whole : EntityId()) {}

  template <class U>
  Ref(const Ref<U>& other) : Ref(other.Get(), other.Id()) {
    static_assert(std::is_convertible_v<U*, T*>, "use As<T>() to convert to a derived type");
  }

  T* Get() const { return id.IsAlive() ? target : nullptr; }
  explicit operator bool() const { return id.IsAlive(); }
  T& operator*() const { return *operator->(); }

  T* operator->() const {
    if (!id.IsAlive()) detail::ThrowNullRef(typeid(T*));
    return target;
  }

  /// The target as another type; null when it is not one.
  template <class U>
  Ref<U> As() const {
    return {dynamic_cast<U*>(Get()), id};
  }

  /// Stays the same after the target is gone, so it can key a map.
  EntityId Id() const { return id; }

  /// True when it had a target, and that target is gone.
  bool IsStale() const { return target && !id.IsAlive(); }

  template <class U>
  bool operator==(const Ref<U>& other) const {
    return id.IsAlive() ? id == other.Id() : !other;
  }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  T* target = nullptr;
  EntityId id;
};

class SceneObject;

/// A `Ref` to something that is only ever copied with `Instantiate`.
template <class T = SceneObject>
using Template = Ref<T>;

}  // namespace engine
