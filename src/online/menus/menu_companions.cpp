/*
 * Two small components of the main menu: one counts taps and flips a stored preference, reporting
 * the change through the menu manager, and the other reads the remaining double experience from
 * the local profile on each update.
 */
#include "online/menus/menu_companions.h"

#include "accounts/profile/player_profile.h"
#include "engine/content/schema.h"
#include "engine/ui/graphics/text.h"
#include "framework/util/arena_utils.h"
#include "online/menus/menu_manager.h"
#include "platform/storage/preferences.h"

namespace game {
namespace {

constexpr std::string_view kNetworkStatsKey = "networkStats";

}  // namespace

void HiddenDebugButton::Describe(Schema<HiddenDebugButton>& schema) {
  schema.Action("OnClick", &HiddenDebugButton::OnClick);
}

void HiddenDebugButton::OnStart() {
  if (const Ref<SceneObject> menu = FindObject("MainMenu")) {
    menuManager = menu->GetComponent<MenuManager>();
  }
}

void HiddenDebugButton::OnClick() {
  // The count rises before it is compared, so taps one to nine return here and the tenth goes on.
  // No time limit applies: slow taps add up too.
  if (++clickCount < kClicksToToggle) return;
  platform::Preferences& preferences = platform::Preferences::Get();
  // A key that was never stored reads as 0, which is off, so the first switch stores 1.
  const bool wasOn = preferences.GetInt(kNetworkStatsKey, 0) > 0;
  preferences.SetInt(kNetworkStatsKey, wasOn ? 0 : 1);
  if (menuManager)
    menuManager->ShowInfoText(fmt::format("Network stats: {}", wasOn ? "OFF" : "ON"));
  clickCount = 0;
  preferences.Save();
}

void DoubleXpIndicator::Describe(Schema<DoubleXpIndicator>& schema) {
  schema.Field("activeRoot", &DoubleXpIndicator::activeRoot);
  schema.Required("timer", &DoubleXpIndicator::timer);
  schema.Field("inactiveRoot", &DoubleXpIndicator::inactiveRoot);
}

void DoubleXpIndicator::OnUpdate() {
  const int left = PlayerProfile::local().DoubleXpTimeLeft();
  if (activeRoot) activeRoot->SetActive(left > 0);
  if (inactiveRoot) inactiveRoot->SetActive(left <= 0);
  // At 0 the label keeps its last text; the roots above show the change.
  if (left > 0) timer->SetText("\uE004" + ArenaUtils::DurationToStringShort(left));
}

}  // namespace game
