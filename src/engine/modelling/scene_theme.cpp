/*
 * Sets the palette's theme on creation and removes it on destruction.
 */
#include "engine/modelling/scene_theme.h"

#include "engine/content/schema.h"
#include "engine/modelling/palette.h"
#include "engine/modelling/theme.h"

namespace engine {

void SceneTheme::Describe(Schema<SceneTheme>& schema) {
  schema.Required("theme", &SceneTheme::theme);
}

void SceneTheme::OnCreate() {
  latest = this;
  Palette::Get().SetTheme(theme);
}

void SceneTheme::OnDestroy() {
  // When a newer theme has already taken over, `latest` names that one and the palette is left
  // alone.
  if (latest.Get() == this) Palette::Get().SetTheme(nullptr);
}

}  // namespace engine
