/*
 * Makes the interface's types known to a `TypeRegistry`, from the base types through layouts and
 * graphics to the controls. One function is the whole list. A small template makes two registry
 * calls for each type that has a shorthand: one for the type itself, one for its key and main
 * field.
 */
#include "engine/ui/register_types.h"

#include "engine/content/type_registry.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/controls/virtual_button.h"
#include "engine/ui/fade_group.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/model_view.h"
#include "engine/ui/graphics/panel.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/graphics/texture_view.h"
#include "engine/ui/layout/grid_layout.h"
#include "engine/ui/layout/line_layout.h"
#include "engine/ui/pointer/hit_area.h"

namespace engine {
namespace {

// `Clip` and `HitArea` name no main field and so pass on the default.
template <class T>
void AddWithShorthand(TypeRegistry& types, std::string key, std::string mainField = "") {
  types.Add<T>();
  types.AddShorthand<T>(std::move(key), std::move(mainField));
}

}  // namespace

// Keys and field names are plain strings here, so a misspelt one still compiles. Renaming a field
// that is named as a main field means changing its string in this list too.
void RegisterUiTypes(TypeRegistry& types) {
  AddWithShorthand<UiRect>(types, "rect", "size");
  AddWithShorthand<Canvas>(types, "canvas", "sortOrder");
  AddWithShorthand<FadeGroup>(types, "fade", "alpha");
  AddWithShorthand<Clip>(types, "clip");
  AddWithShorthand<HitArea>(types, "hitArea");

  AddWithShorthand<RowLayout>(types, "row", "gap");
  AddWithShorthand<ColumnLayout>(types, "column", "gap");
  AddWithShorthand<GridLayout>(types, "grid", "cell");

  AddWithShorthand<Panel>(types, "panel", "color");
  AddWithShorthand<Image>(types, "image", "sprite");
  AddWithShorthand<Text>(types, "text", "term");
  AddWithShorthand<ModelView>(types, "modelView", "model");
  AddWithShorthand<TextureView>(types, "textureView", "texture");

  AddWithShorthand<Button>(types, "button", "onClick");
  AddWithShorthand<Toggle>(types, "toggle", "on");
  AddWithShorthand<Slider>(types, "slider", "value");
  AddWithShorthand<Dropdown>(types, "dropdown", "options");
  AddWithShorthand<ScrollView>(types, "scroll", "content");
  AddWithShorthand<InputField>(types, "input", "text");
  AddWithShorthand<VirtualButton>(types, "virtualButton", "name");
  // These two are added by type alone, without a shorthand key.
  types.Add<ToggleGroup>();
  types.Add<UiTheme>();
}

}  // namespace engine
