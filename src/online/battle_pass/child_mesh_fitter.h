#pragma once

#include "framework/engine_names.h"

namespace engine {
class ModelView;
}

namespace game {

/// Frames the models put under `content` in its rectangle, through the `ModelView` beside it.
/// `content` is kept inactive, so that the models show only in the picture and never in the world.
class ChildMeshFitter : public Component {
 public:
  static void Describe(Schema<ChildMeshFitter>& schema);

  void OnStart() override { FitChildren(); }

  void FitChildren();
  /// Where models go; the fitter's own object when none is set.
  Ref<SceneObject> Content() const { return content ? content : Ref<SceneObject>(Object()); }
  /// Destroys every model at once.
  void Clear();

 private:
  Ref<SceneObject> content;
  Ref<engine::ModelView> view;
  /// Above 1 the models stand larger than the frame.
  float scaleFactor = 1;
};

}  // namespace game
