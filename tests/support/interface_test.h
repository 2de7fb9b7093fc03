#pragma once

#include <string>

#include "engine/input/input.h"
#include "engine/ui/interface.h"
#include "engine/ui/ui_rect.h"
#include "support/world_test.h"

namespace test {

/// A world with one canvas, and a finger to touch it with.
class InterfaceTest : public WorldTest {
 protected:
  /// Puts the objects of a JSON list, written without its brackets, on the canvas.
  void Show(const std::string& children) {
    canvas = Spawn(R"({"name": "Canvas", "canvas": 0, "children": [)" + children + "]}");
    RunFrames();
  }

  template <class T = engine::UiRect>
  engine::Ref<T> The(std::string_view name) {
    return canvas->FindDescendant(name, engine::Inactive::Include)->GetComponent<T>();
  }

  engine::Rect AreaOf(std::string_view name) { return The(name)->ScreenRect(); }

  void Do(engine::InputEvent event) {
    engine::Input::Get().Push(std::move(event));
    RunFrames();
  }

  void TapAt(engine::Vec2 point) {
    Do(engine::PointerPressed{point});
    Do(engine::PointerReleased{point});
  }
  void Tap(std::string_view name) { TapAt(AreaOf(name).Center()); }

  /// Presses and moves over ten frames, and returns where the finger still rests.
  engine::Vec2 Pull(engine::Vec2 from, engine::Vec2 by) {
    Do(engine::PointerPressed{from});
    for (int step = 1; step <= 10; ++step) {
      Do(engine::PointerMoved{from + by * static_cast<float>(step) / 10.0f});
    }
    return from + by;
  }

  engine::Ref<engine::SceneObject> canvas;
};

}  // namespace test
