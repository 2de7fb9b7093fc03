/*
 * Hands the component, controller and asset types of the services to the type registry in a single
 * call. Each entry passes a type as a template argument, so its header has to be included above.
 */
#include "services/register_types.h"

#include "engine/content/type_registry.h"
#include "services/ads/ad_available_waiter.h"
#include "services/ads/ad_button.h"
#include "services/ads/ad_mob.h"
#include "services/ads/ads_controller.h"
#include "services/ads/promoted_ad_controller.h"
#include "services/ads/test_video_card.h"
#include "services/analytics/analytics_controller.h"
#include "services/audio/audio_controller.h"
#include "services/audio/button_sfx.h"
#include "services/audio/collectible_sfx.h"
#include "services/audio/music_mapper.h"
#include "services/audio/mute_audio.h"
#include "services/audio/powerup_sfx.h"
#include "services/offers/offers_controller.h"
#include "services/shop/iap_controller.h"
#include "services/shop/iap_data.h"
#include "services/shop/iap_ui.h"

namespace game {

// A new service type needs an include and a line here. OfferData has no include of its own: its
// definition arrives through offers_controller.h, so removing that include would break two further
// entries besides OffersController.
void RegisterServiceTypes(TypeRegistry& types) {
  types.Add<AdAvailableWaiter>();
  types.Add<AdBoostButtonUI>();
  types.Add<AdBoosterUI>();
  types.Add<AdButton>();
  types.Add<AdMob>();
  types.Add<AdsController>();
  types.Add<AnalyticsController>();
  types.Add<AudioController>();
  types.Add<ButtonSfx>();
  types.Add<CollectibleSfx>();
  types.Add<MusicMapper>();
  types.Add<MuteAudio>();
  types.Add<IAPController>();
  types.Add<IAPData>();
  types.Add<IAPStoreUI>();
  types.Add<IAPUI>();
  types.Add<OfferData>();
  types.Add<OfferIconUI>();
  types.Add<OffersController>();
  types.Add<PowerupSfx>();
  types.Add<PromotedAdController>();
  types.Add<TestPurchaseSheet>();
  types.Add<TestPurchaseSheets>();
  types.Add<TestVideoCard>();
  types.Add<TestVideoCards>();
}

}  // namespace game
