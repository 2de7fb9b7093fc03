#pragma once

#include "engine/content/bindable_event.h"
#include "engine/ui/pointer/pointer_handlers.h"
#include "online/widgets/popup.h"

namespace engine {
class InputField;
}

namespace game {

class AvatarButton;
class PlayerProfile;

/// The player's avatar, chosen from those owned, and name.
class CustomizationView : public Popup {
 public:
  static void Describe(Schema<CustomizationView>& schema);

  void Open(Callback onClose) override;
  void Open(PlayerProfile& profile);
  using Popup::Open;
  void ChooseAvatar(int index);
  /// An empty name changes nothing.
  void SetName(std::string newName);
  void UpdateSelectedAvatar();

 private:
  static void RedrawAvatars(const PlayerProfile& profile);

  Template<AvatarButton> buttonPrefab;
  Ref<SceneObject> contentTransform;
  Ref<engine::InputField> playerName;

  PlayerProfile* profile = nullptr;
  std::vector<Ref<AvatarButton>> avatarButtons;
  std::vector<Subscription> clicks;
};

/// A hero model that can be tapped to choose it.
class SelectHero : public Component, public engine::PressHandler {
 public:
  static void Describe(Schema<SelectHero>& schema);

  void OnPointerClick(const engine::PointerEvent& event) override;

  int heroIndex = 0;
  BindableEvent<int> selected;
};

}  // namespace game
