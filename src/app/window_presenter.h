#pragma once

#include <algorithm>

#include "engine/render/graphics.h"
#include "engine/scene/phase.h"

namespace app {

/// Shows each frame in the window. A run without one draws only when asked to.
class WindowPresenter {
 public:
  explicit WindowPresenter(engine::Window& window) : window(window) {}

 private:
  void Draw() {
    engine::Graphics& graphics = engine::Graphics::Get();
    if (++frames % std::max(graphics.drawEvery, 1) == 0) graphics.DrawToWindow(window);
  }

  engine::Window& window;
  int frames = 0;
  engine::Subscription drawing = engine::OnPhase(engine::Phase::Draw).Subscribe([this] { Draw(); });
};

}  // namespace app
