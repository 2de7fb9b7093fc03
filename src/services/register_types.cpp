#include "services/register_types.h"

#include "engine/content/type_registry.h"
#include "services/ads/ad_network.h"
#include "services/ads/ads_controller.h"
#include "services/analytics/analytics_controller.h"
#include "services/audio/audio_controller.h"
#include "services/audio/button_sfx.h"
#include "services/audio/collectible_sfx.h"
#include "services/audio/music_mapper.h"
#include "services/audio/mute_audio.h"
#include "services/audio/powerup_sfx.h"

namespace game {

void RegisterServiceTypes(TypeRegistry& types) {
  types.Add<AdsController>();
  types.Add<AnalyticsController>();
  types.Add<AudioController>();
  types.Add<ButtonSfx>();
  types.Add<CollectibleSfx>();
  types.Add<LocalVideoCard>();
  types.Add<LocalVideoNetwork>();
  types.Add<MusicMapper>();
  types.Add<MuteAudio>();
  types.Add<PowerupSfx>();
}

}  // namespace game
