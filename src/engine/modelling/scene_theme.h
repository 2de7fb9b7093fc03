#pragma once

#include "engine/scene/component.h"

namespace engine {

class Theme;

/// Lays a theme over the palette for as long as its scene stands.
class SceneTheme : public Component {
 public:
  /// Before anything of the same scene asks for a mesh.
  static constexpr int kOrder = -1000;
  static void Describe(Schema<SceneTheme>& schema);

  void OnCreate() override;
  void OnDestroy() override;

 private:
  Ref<Theme> theme;

  /// The next scene may be there before this one goes.
  static inline Ref<SceneTheme> latest;
};

}  // namespace engine
