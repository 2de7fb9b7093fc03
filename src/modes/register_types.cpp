#include "modes/register_types.h"

#include "engine/content/type_registry.h"
#include "modes/hero/hero.h"
#include "modes/loading/level_loader.h"
#include "modes/racing/finish_overlay.h"
#include "modes/racing/racing_game_mode.h"
#include "modes/tag/crown_attachment.h"

namespace game {

void RegisterModeTypes(TypeRegistry& types) {
  types.Add<Hero>();
  types.Add<LevelLoader>();
  types.Add<FinishOverlay>();
  types.Add<RacingGameMode>();
  types.Add<CrownAttachment>();
}

}  // namespace game
