#pragma once

#include "engine/render/graphics.h"
#include "engine/scene/phase.h"

namespace app {

/// Shows each frame in the window. A run without one draws only when asked to.
class WindowPresenter {
 public:
  explicit WindowPresenter(engine::Window& window) : window(window) {}

 private:
  void Draw() const { engine::Graphics::Get().DrawToWindow(window); }

  engine::Window& window;
  engine::Subscription drawing = engine::OnPhase(engine::Phase::Draw).Subscribe([this] { Draw(); });
};

}  // namespace app
