/*
 * Loads the shared theme when Get finds its static reference empty, and reuses it afterwards; both
 * fields are required.
 */
#include "engine/ui/ui_theme.h"

#include "engine/audio/sound.h"
#include "engine/content/load.h"

namespace engine {

void UiTheme::Describe(Schema<UiTheme>& schema) {
  schema.Required("buttonColors", &UiTheme::buttonColors);
  schema.Required("clickSound", &UiTheme::clickSound);
}

const UiTheme& UiTheme::Get() {
  static Ref<UiTheme> theme;
  if (!theme) theme = LoadAsset<UiTheme>("ui/theme");
  return *theme;
}

}  // namespace engine
