#include "tycoon_ui/register_types.h"

#include "engine/content/type_registry.h"
#include "tycoon_ui/popups/ui_popup.h"
#include "tycoon_ui/ui_controller.h"
#include "tycoon_ui/widgets/loading_inner.h"
#include "tycoon_ui/widgets/loading_overlay.h"
#include "tycoon_ui/widgets/star_container.h"
#include "tycoon_ui/widgets/text_fx.h"
#include "tycoon_ui/widgets/tier_title_text.h"
#include "tycoon_ui/widgets/touchable.h"
#include "tycoon_ui/widgets/tutorial_pointer_ui.h"
#include "tycoon_ui/widgets/ui_event_forwarder.h"
#include "tycoon_ui/widgets/ui_fade_transition.h"
#include "tycoon_ui/widgets/ui_helper.h"

namespace game {

void RegisterTycoonUiTypes(TypeRegistry& types) {
  types.Add<LoadingOverlay>();
  types.Add<Loading_inner>();
  types.Add<StarContainer>();
  types.Add<TextFX>();
  types.Add<TierTitleText>();
  types.Add<Touchable>();
  types.Add<TutorialPointerUI>();
  types.Add<UIController>();
  types.Add<UIEventForwarder>();
  types.Add<UIFadeTransition>();
  types.Add<UIHelper>();
  types.Add<UIPopup>();
}

}  // namespace game
