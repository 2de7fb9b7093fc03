/*
 * Adds the component types of the game modes to a type registry, with one Add call for each type.
 * The list covers the modes themselves, the things they place in a level, and the effects,
 * powerups and ultimates. The registry belongs to the caller, and nothing is kept here.
 */
#include "modes/register_types.h"

#include "engine/content/type_registry.h"
#include "modes/attachments/attachment_handler.h"
#include "modes/effects/body_scale.h"
#include "modes/effects/freeze_effect.h"
#include "modes/effects/keep_upright.h"
#include "modes/effects/shield_effect.h"
#include "modes/effects/stun_effect.h"
#include "modes/elimination/elimination_checkpoint.h"
#include "modes/elimination/elimination_game_mode.h"
#include "modes/football/football.h"
#include "modes/football/football_game_mode.h"
#include "modes/forces/gravity_field.h"
#include "modes/forces/wrecking_ball.h"
#include "modes/hazards/shockwave_target.h"
#include "modes/health/destroyable_object.h"
#include "modes/hero/hero.h"
#include "modes/loading/level_loader.h"
#include "modes/pickups/collectible.h"
#include "modes/pickups/random_powerup_weights.h"
#include "modes/portals/portal.h"
#include "modes/powerups/powerup_attachment.h"
#include "modes/powerups/powerup_boost.h"
#include "modes/powerups/powerup_freeze.h"
#include "modes/powerups/powerup_mega.h"
#include "modes/powerups/powerup_shockwave.h"
#include "modes/powerups/powerup_throwable.h"
#include "modes/projectiles/missile.h"
#include "modes/racing/finish_overlay.h"
#include "modes/racing/racing_game_mode.h"
#include "modes/snow/snowball.h"
#include "modes/standings/order_objects.h"
#include "modes/tag/crown_attachment.h"
#include "modes/tag/tag_drop_zone.h"
#include "modes/tag/tag_game_mode.h"
#include "modes/tag/tag_indicator.h"
#include "modes/tag/vehicle_tag.h"
#include "modes/ultimates/ultimates.h"

namespace game {

// Types are named one by one, so a further component needs its own line here and a header that
// declares it. Their fields are not listed: Snowball, for one, states them in its own Describe.
void RegisterModeTypes(TypeRegistry& types) {
  types.Add<Hero>();
  types.Add<LevelLoader>();
  types.Add<FinishOverlay>();
  types.Add<RacingGameMode>();
  // The racing mode makes its crown from a template and asks it for this component, and asks the
  // leader's car for the AttachmentHandler that follows.
  types.Add<CrownAttachment>();
  types.Add<AttachmentHandler>();
  types.Add<ShieldEffect>();
  types.Add<StunEffect>();
  types.Add<FreezeEffect>();
  types.Add<Collectible>();
  types.Add<LocalCollectible>();
  types.Add<RandomPowerupWeights>();
  types.Add<BodyScale>();
  types.Add<KeepUpright>();
  types.Add<PowerupBoost>();
  types.Add<PowerupFreeze>();
  types.Add<PowerupMega>();
  types.Add<PowerupShockwave>();
  types.Add<PowerupAttachment>();
  types.Add<PowerupThrowable>();
  // Snowball names this type as its base in its schema; both have an entry of their own.
  types.Add<Throwable>();
  types.Add<Missile>();
  types.Add<DestroyableLevelObject>();
  types.Add<Grass>();
  types.Add<KillTrigger>();
  types.Add<Hole>();
  types.Add<Heavy>();
  types.Add<ExplodeCar>();
  types.Add<WreckingBall>();
  types.Add<GravityField>();
  types.Add<Portal>();
  types.Add<RigidBodyAttractor>();
  types.Add<RigidBodyCapturer>();
  types.Add<CapturerEvent>();
  types.Add<UltimateGravityField>();
  types.Add<UltimateMinify>();
  types.Add<UltimatePhasing>();
  types.Add<UltimateSnowball>();
  types.Add<UltimateSnowplow>();
  // The snow types are separate components. SnowballDriveable looks for a Snowball on its own
  // object, so a ball that is ridden carries both.
  types.Add<Snowball>();
  types.Add<Snowplow>();
  types.Add<SnowTrail>();
  types.Add<SnowballDriveable>();
  types.Add<DestroyableObject>();
  types.Add<FootballGameMode>();
  types.Add<Football>();
  types.Add<GoalZone>();
  types.Add<VehicleTag>();
  types.Add<TagDropZone>();
  types.Add<TagIndicator>();
  types.Add<TagGameMode>();
  types.Add<EliminationGameMode>();
  types.Add<EliminationCheckpoint>();
  types.Add<EliminationPoisonCloud>();
  types.Add<OrderScore>();
  types.Add<OrderObjects>();
}

}  // namespace game
