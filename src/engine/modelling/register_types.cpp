/*
 * Makes the modelling components and assets known to the type registry, along with the "theme"
 * shorthand and the lookup for colour names.
 */
#include "engine/modelling/register_types.h"

#include "engine/content/type_registry.h"
#include "engine/modelling/model.h"
#include "engine/modelling/palette.h"
#include "engine/modelling/roads/road_collider.h"
#include "engine/modelling/roads/road_style.h"
#include "engine/modelling/roads/road_surface.h"
#include "engine/modelling/scatter.h"
#include "engine/modelling/scene_theme.h"
#include "engine/modelling/theme.h"

namespace engine {

void RegisterModellingTypes(TypeRegistry& types) {
  types.Add<Model>();
  types.Add<RoadCollider>();
  types.Add<RoadStyle>();
  types.Add<RoadSurface>();
  types.Add<Scatter>();
  types.Add<Theme>();
  types.Add<SceneTheme>();
  types.AddShorthand<SceneTheme>("theme", "theme");
  // Asks the palette at each lookup and not once here. It uses the base colours, so a theme does
  // not change what a name gives.
  types.SetColorNames([](std::string_view name) { return Palette::Get().BaseColors().Find(name); });
}

}  // namespace engine
