#pragma once

#include "engine/content/bindable_event.h"
#include "framework/engine_names.h"

namespace engine {
class InputField;
}

namespace game {

class PlayerProfile;

/// Makes sure that a local profile exists when its scene starts.
class GameInit : public Component {
 public:
  static void Describe(Schema<GameInit>& schema);

  void OnStart() override;
  /// Sets the name once there is a profile; it does not save.
  void SetPlayerName(const std::string& name);

 private:
  Routine LoadProfile();
  Routine UpdateProfileWithName(std::string name);
};

/// The local profile's name: shown on a label, or edited in a field.
class PlayerNameText : public Component {
 public:
  static void Describe(Schema<PlayerNameText>& schema);

  void OnCreate() override;
  void PlayerNameChanged();

 private:
  void EndEdit(const std::string& input);

  Ref<Text> text;
  Ref<engine::InputField> inputField;
  Subscription endEdit;
};

/// A profile's name and picture.
class AvatarView : public Component {
 public:
  static void Describe(Schema<AvatarView>& schema);

  void OnCreate() override;
  void Draw(const PlayerProfile& profile);

 private:
  Ref<Image> avatarImage;
  Ref<Text> nameLabel;
};

/// One avatar to choose; the avatar screen fills it.
class AvatarButton : public Component {
 public:
  static void Describe(Schema<AvatarButton>& schema);

  void Click();

  std::string avatarId;
  Ref<SceneObject> selectedOverlay;
  Ref<Image> avatar;
  BindableEvent<> OnClickEvent;
};

/// Holds a reward model's avatar picture.
class AvatarPortraitItem : public Component {
 public:
  static void Describe(Schema<AvatarPortraitItem>& schema);

  Ref<Image> avatar;
};

/// The two faces of an avatar coin.
class BattlePassAvatarItem : public Component {
 public:
  static void Describe(Schema<BattlePassAvatarItem>& schema);

  Ref<SpriteRenderer> spriteFront;
  Ref<SpriteRenderer> spriteBack;
};

}  // namespace game
