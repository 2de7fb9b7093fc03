#pragma once

#include <functional>
#include <memory>
#include <typeinfo>

/// State that lasts for one run of the game. A test starts many runs in one process, so nothing may
/// be left over from the last: these are destroyed, newest first, when the `World` ends.
namespace engine {
namespace detail {

void AtEndOfRun(std::function<void()> cleanUp);
void EndRun();
[[noreturn]] void ThrowMissingService(const std::type_info& type);

template <class T>
inline std::unique_ptr<T> service;

}  // namespace detail

/// A static variable that every run finds as it was declared: `static inline PerRun<int> count;`.
template <class T>
class PerRun {
 public:
  PerRun() = default;
  PerRun(T initial) : make([initial] { return std::make_unique<T>(initial); }) {}

  T& operator*() { return *operator->(); }

  T* operator->() {
    if (!value) {
      value = make();
      detail::AtEndOfRun([this] { value.reset(); });
    }
    return value.get();
  }

 private:
  std::function<std::unique_ptr<T>()> make = [] { return std::make_unique<T>(); };
  std::unique_ptr<T> value;
};

/// Makes `instance` this run's `Service<T>()`. It is how drivers and outside services are chosen.
template <class T, class Instance = T>
Instance& Provide(std::unique_ptr<Instance> instance) {
  Instance& provided = *instance;
  detail::service<T> = std::move(instance);
  detail::AtEndOfRun([] { detail::service<T>.reset(); });
  return provided;
}

/// This run's one `T`, or null while there is none.
template <class T>
T* FindService() {
  return detail::service<T>.get();
}

/// This run's one `T`. One that needs no arguments is made on first use; any other is provided.
template <class T>
T& Service() {
  if (T* existing = FindService<T>()) return *existing;
  if constexpr (std::is_default_constructible_v<T>) {
    return Provide<T>(std::make_unique<T>());
  } else {
    detail::ThrowMissingService(typeid(T));
  }
}

}  // namespace engine
