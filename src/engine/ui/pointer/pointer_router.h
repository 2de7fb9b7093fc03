#pragma once

#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/ui/pointer/pointer_handlers.h"

namespace engine {

class Input;
class Interface;
struct Touch;

/// Turns touches into presses, clicks and drags on the objects under them.
class PointerRouter {
 public:
  void Route(Interface& interface, const Input& input);
  /// Whether a touch of this frame began on the interface, even if what it hit has gone since.
  bool HoldsATouch() const { return !gestures.empty(); }

  /// How far a touch moves before it is a drag.
  float dragThreshold = 12;

 private:
  struct Gesture {
    PointerEvent event;
    Ref<SceneObject> hit;
    Ref<SceneObject> pressed;
    Ref<SceneObject> dragged;
    bool passedThreshold = false;
    bool isOver = false;
  };

  void Begin(Interface& interface, const Touch& touch);
  void Move(Gesture& gesture, Vec2 position) const;
  static void BeginDrag(Gesture& gesture);
  static void End(Interface& interface, Gesture& gesture, bool cancelled);

  std::vector<Gesture> gestures;
};

}  // namespace engine
