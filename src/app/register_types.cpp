/*
 * Builds the registry of types by handing one object to the registering function of each module in
 * turn, then returns it by value.
 */
#include "app/register_types.h"

#include "accounts/register_types.h"
#include "engine/animation/register_types.h"
#include "engine/audio/register_types.h"
#include "engine/camera/register_types.h"
#include "engine/modelling/register_types.h"
#include "engine/navigation/register_types.h"
#include "engine/physics/register_types.h"
#include "engine/render/register_types.h"
#include "engine/ui/register_types.h"
#include "engine/ui/world/register_types.h"
#include "framework/register_types.h"
#include "modes/register_types.h"
#include "net/register_types.h"
#include "online/register_types.h"
#include "racing/register_types.h"
#include "services/register_types.h"
#include "tycoon/register_types.h"
#include "tycoon_ui/register_types.h"

namespace app {

// A new module needs its include above and its call here; without the call, its types are missing
// from the registry that content is read with. Each call builds a registry of its own, so two
// callers share no state.
engine::TypeRegistry AllTypes() {
  engine::TypeRegistry types;
  engine::RegisterAnimationTypes(types);
  // Each function takes the same registry and adds to what the earlier ones left in it.
  engine::RegisterAudioTypes(types);
  engine::RegisterCameraTypes(types);
  engine::RegisterModellingTypes(types);
  engine::RegisterNavigationTypes(types);
  engine::RegisterPhysicsTypes(types);
  engine::RegisterRenderTypes(types);
  engine::RegisterUiTypes(types);
  engine::RegisterWorldGraphicTypes(types);
  net::RegisterTypes(types);
  game::RegisterAccountTypes(types);
  game::RegisterFrameworkTypes(types);
  game::RegisterModeTypes(types);
  game::RegisterOnlineTypes(types);
  game::RegisterRacingTypes(types);
  game::RegisterServiceTypes(types);
  game::RegisterTycoonUiTypes(types);
  game::RegisterTycoonTypes(types);
  return types;
}

}  // namespace app
