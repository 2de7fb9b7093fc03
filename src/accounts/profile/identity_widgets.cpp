#include "accounts/profile/identity_widgets.h"

#include "accounts/challenge/leaderboard_controller.h"
#include "accounts/profile/player_profile.h"
#include "engine/content/bindable_event.h"
#include "engine/content/schema.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/world/sprite_renderer.h"
#include "online/game_info.h"

namespace game {

void GameInit::Describe(Schema<GameInit>& schema) {
  schema.Action("SetPlayerName", &GameInit::SetPlayerName);
}

void GameInit::OnStart() { StartRoutine(LoadProfile()); }

Routine GameInit::LoadProfile() {
  if (!PlayerProfile::IsLocalLoaded()) PlayerProfile::Load({}, "");
  co_await Until([] { return PlayerProfile::IsLocalLoaded(); });
}

void GameInit::SetPlayerName(const std::string& name) { StartRoutine(UpdateProfileWithName(name)); }

Routine GameInit::UpdateProfileWithName(std::string name) {
  co_await Until([] { return PlayerProfile::IsLocalLoaded(); });
  PlayerProfile::local().Name = std::move(name);
}

void PlayerNameText::Describe(Schema<PlayerNameText>&) {}

void PlayerNameText::OnCreate() {
  text = Object().GetComponent<Text>();
  inputField = Object().GetComponent<engine::InputField>();
  if (inputField) {
    endEdit = inputField->onEndEdit.Subscribe([this](const std::string& input) { EndEdit(input); });
  }
  PlayerNameChanged();
}

void PlayerNameText::PlayerNameChanged() {
  if (!PlayerProfile::IsLocalLoaded()) return;
  const std::string& name = PlayerProfile::local().Name;
  if (inputField) {
    inputField->SetText(name);
  } else if (text) {
    text->SetText(name);
  }
}

void PlayerNameText::EndEdit(const std::string& input) {
  if (input.empty() || !PlayerProfile::IsLocalLoaded()) return PlayerNameChanged();
  PlayerProfile::Rename(input);
  LeaderboardController::OfferNick(input);
}

void AvatarView::Describe(Schema<AvatarView>& schema) {
  schema.Required("avatarImage", &AvatarView::avatarImage);
  schema.Required("nameLabel", &AvatarView::nameLabel);
}

void AvatarView::OnCreate() {
  if (PlayerProfile::IsLocalLoaded()) Draw(PlayerProfile::local());
}

void AvatarView::Draw(const PlayerProfile& profile) {
  nameLabel->SetText(profile.Name);
  const GameInfo& info = GameInfo::Instance();
  Ref<ItemAsset> avatar = info.GetAvatarAsset(profile.currentAvatarId);
  if (!avatar && !info.avatarAssets.empty()) avatar = info.avatarAssets.front();
  if (avatar) avatarImage->sprite = avatar->sprite;
}

void AvatarButton::Describe(Schema<AvatarButton>& schema) {
  schema.Field("avatarId", &AvatarButton::avatarId);
  schema.Field("selectedOverlay", &AvatarButton::selectedOverlay);
  schema.Field("avatar", &AvatarButton::avatar);
  schema.Field("OnClickEvent", &AvatarButton::OnClickEvent);
  schema.Action("Click", &AvatarButton::Click);
}

void AvatarButton::Click() { OnClickEvent.Raise(); }

void AvatarPortraitItem::Describe(Schema<AvatarPortraitItem>& schema) {
  schema.Field("avatar", &AvatarPortraitItem::avatar);
}

void BattlePassAvatarItem::Describe(Schema<BattlePassAvatarItem>& schema) {
  schema.Field("spriteFront", &BattlePassAvatarItem::spriteFront);
  schema.Field("spriteBack", &BattlePassAvatarItem::spriteBack);
}

}  // namespace game
