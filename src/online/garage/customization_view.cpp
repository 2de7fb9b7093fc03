/*
 * Lets the player pick an avatar and change the name. Opening the popup fills it from the local
 * profile, with one button for each avatar that the profile owns. A choice or a new name is
 * written to the profile, saved, sent to the server when there is a connection object, and drawn
 * again in the avatar views. A separate small component reports taps on a hero model by index.
 */
#include "online/garage/customization_view.h"

#include "accounts/challenge/leaderboard_controller.h"
#include "accounts/profile/identity_widgets.h"
#include "accounts/profile/player_profile.h"
#include "accounts/profile/player_public_data.h"
#include "engine/content/schema.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/graphics/image.h"
#include "net/link/server_api.h"
#include "online/game_info.h"

namespace game {

void CustomizationView::Describe(Schema<CustomizationView>& schema) {
  schema.Extends<Popup>();
  schema.Required("buttonPrefab", &CustomizationView::buttonPrefab);
  schema.Required("contentTransform", &CustomizationView::contentTransform);
  schema.Required("playerName", &CustomizationView::playerName);
  schema.Action("SetName", &CustomizationView::SetName);
}

void CustomizationView::Open(Callback onClose) {
  Popup::Open(std::move(onClose));
  Open(PlayerProfile::local());
}

void CustomizationView::Open(PlayerProfile& shown) {
  // Kept as a pointer, not a copy, so the profile must outlive its use here. ChooseAvatar relies
  // on it without a check, which means Open has to come first.
  profile = &shown;
  playerName->SetText(shown.Name);
  // A second Open would otherwise add its buttons to those of the first. Clearing the
  // subscriptions lets go of the old buttons' clicks.
  contentTransform->DestroyChildren();
  avatarButtons.clear();
  clicks.clear();
  const std::vector<Ref<ItemAsset>>& avatars = GameInfo::Instance().avatarAssets;
  for (size_t i = 0; i < avatars.size(); ++i) {
    if (avatars[i]->Count(shown.Inventory) <= 0) continue;
    const Ref<AvatarButton> button = Instantiate(buttonPrefab, contentTransform);
    button->avatarId = avatars[i]->id;
    if (button->avatar) button->avatar->sprite = avatars[i]->sprite;
    // The index is that of the full avatar list, not of the buttons. If the second of three
    // avatars is not owned, the second button passes 2, which ChooseAvatar looks up in the same
    // full list.
    clicks.push_back(
        button->OnClickEvent.Subscribe([this, i] { ChooseAvatar(static_cast<int>(i)); }));
    avatarButtons.push_back(button);
  }
  UpdateSelectedAvatar();
}

void CustomizationView::UpdateSelectedAvatar() {
  for (const Ref<AvatarButton>& button : avatarButtons) {
    if (button->selectedOverlay) {
      button->selectedOverlay->SetActive(button->avatarId == profile->currentAvatarId);
    }
  }
}

void CustomizationView::RedrawAvatars(const PlayerProfile& shown) {
  // Reaches the avatar views found outside this popup too, so a picture shown elsewhere changes
  // along with it.
  for (const Ref<AvatarView>& view : engine::FindComponents<AvatarView>()) view->Draw(shown);
}

void CustomizationView::ChooseAvatar(int index) {
  // The id is set before the redraw, the overlays and the save, as all three work from the
  // profile. An index out of range throws here, before anything has changed.
  profile->currentAvatarId = GameInfo::Instance().avatarAssets.at(index)->id;
  RedrawAvatars(*profile);
  UpdateSelectedAvatar();
  PlayerProfile::Save();
  if (net::ServerAPI::Instance) {
    net::ServerAPI::Instance->UpdatePlayerData(PlayerProfile::local().PlayerId,
                                               PlayerPublicData::CreateAndSerialize());
  }
}

void CustomizationView::SetName(std::string newName) {
  if (newName.empty() || !profile) return;
  profile->Name = std::move(newName);
  PlayerProfile::Save();
  if (net::ServerAPI::Instance) {
    // Passes profile->Name because newName has been moved from and no longer holds the text.
    net::ServerAPI::Instance->UpdatePlayerName(PlayerProfile::local().PlayerId, profile->Name);
  }
  LeaderboardController::OfferNick(profile->Name);
  RedrawAvatars(*profile);
}

void SelectHero::Describe(Schema<SelectHero>& schema) {
  schema.Field("heroIndex", &SelectHero::heroIndex);
  schema.Field("selected", &SelectHero::selected);
}

void SelectHero::OnPointerClick(const engine::PointerEvent&) {
  log::Info("{} Game Object Clicked!", Object().Name());
  // Nothing is chosen here; what a tap means is up to the subscribers.
  selected.Raise(heroIndex);
}

}  // namespace game
