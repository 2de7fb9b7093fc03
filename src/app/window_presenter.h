#pragma once

#include <algorithm>

#include "engine/core/log.h"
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
    if (++frames % std::max(graphics.drawEvery, 1) != 0) return;
    graphics.DrawToWindow(window);
    if (!hasShown) engine::log::Info("The first frame is shown");
    hasShown = true;
  }

  engine::Window& window;
  int frames = 0;
  bool hasShown = false;
  engine::Subscription drawing = engine::OnPhase(engine::Phase::Draw).Subscribe([this] { Draw(); });
};

}  // namespace app
