#pragma once

#include <vector>

#include "online/floaters/floater.h"

namespace game {

/// The layer of the interface where floaters are placed over their targets, after everything
/// else has moved in the frame. All renderers share one list of floaters.
class FloaterRenderer : public Component {
 public:
  /// After the cameras have settled.
  static constexpr int kOrder = 1000;

  static void Describe(Schema<FloaterRenderer>& schema);

  void OnLateUpdate() override;

  /// Creates a floater over `target`, and gives its `T`, which may be a companion of the
  /// `Floater` on the template's root.
  template <class T>
  static Ref<T> AddFloater(Template<> prefab, Ref<SceneObject> target, Vec3 worldOffset,
                           Vec2 screenOffset) {
    const Ref<SceneObject> object = Instantiate(prefab);
    Register(*object->GetComponent<Floater>(), std::move(target), worldOffset, screenOffset);
    return object->GetComponent<T>();
  }
  static void RemoveFloater(const Ref<Floater>& floater);
  /// How far over `anchor` a floater stands just on top of `model`'s first renderer, such as a
  /// car's roof, so that everything a car shows over it starts from one line.
  static float HeightOnTop(SceneObject& model, const SceneObject& anchor);

  static std::vector<Ref<Floater>>& Floaters() { return *floaters; }

  Ref<Camera> mainCamera;

 private:
  static void Register(Floater& floater, Ref<SceneObject> target, Vec3 worldOffset,
                       Vec2 screenOffset);
  struct Placed {
    Ref<SceneObject> object;
    float depth = 0;
  };

  static void DropLost();
  /// Gives the depth of the floater's point in front of the camera.
  float Place(Floater& floater) const;
  void DrawNearestLast(std::vector<Placed>& placed);

  static inline PerRun<std::vector<Ref<Floater>>> floaters;
};

}  // namespace game
