#pragma once

#include <map>

#include "framework/engine_names.h"

namespace game {

/// The size of a car's body while effects grow or shrink it. Each effect holds a factor of its own,
/// so that they may overlap and end in any order: the body's scale is its own times them all, and
/// exactly its own again once the last factor is gone.
class BodyScale : public Component {
 public:
  using Handle = int;

  static void Describe(Schema<BodyScale>& schema);
  /// The one on the body's object, made on first use.
  static Ref<BodyScale> Of(SceneObject& body);

  Handle Add();
  void Set(Handle handle, float factor);
  float Get(Handle handle) const;
  void Remove(Handle handle);
  /// Tweens the factor, and calls `done` when it gets there; it dies with this component only.
  void TweenTo(Handle handle, float factor, float seconds, Ease ease,
               std::function<void()> done = {});

 private:
  void Apply();

  Vec3 original{1};
  std::map<Handle, float> factors;
  Handle nextHandle = 1;
};

}  // namespace game
