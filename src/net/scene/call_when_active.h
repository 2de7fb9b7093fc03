#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace net {

/// Added to an inactive object, it runs `callback` once when the object first becomes active.
class CallWhenActive : public engine::Component {
 public:
  using Callback = std::function<void()>;

  void OnEnable() override {
    DestroyComponent();
    if (const Callback call = std::exchange(callback, {})) call();
  }

  Callback callback;
};

}  // namespace net
