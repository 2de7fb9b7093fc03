/*
 * Spawns small identity widgets from JSON and checks how they pass the player's name and avatar
 * between the profile and the screen.
 */
#include "accounts/profile/identity_widgets.h"

#include "engine/ui/controls/input_field.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "support/profile_test.h"

namespace game {
namespace {

class IdentityWidgetsTest : public test::ProfileTest {};

TEST_F(IdentityWidgetsTest, ANameEditedToNothingShowsTheNameBeforeAndAnotherIsKept) {
  Profile().Name = "Ada";
  const Ref<SceneObject> field =
      Spawn(R"({"template": "ui/input_field", "components": [{"type": "PlayerNameText"}]})");
  // The component fills the field during a frame, so one has to run first.
  RunFrames(1);
  engine::InputField& input = *field->GetComponent<engine::InputField>();
  EXPECT_EQ(input.GetText(), "Ada");

  // Raised directly, as if the player had finished typing. An empty name restores the old text and
  // never reaches the profile.
  input.onEndEdit.Raise("");
  EXPECT_EQ(input.GetText(), "Ada");
  EXPECT_EQ(Profile().Name, "Ada");
  input.onEndEdit.Raise("Grace");
  EXPECT_EQ(Profile().Name, "Grace");
}

TEST_F(IdentityWidgetsTest, AnUnknownAvatarShowsTheFirstAndANameWaitsForItsProfile) {
  Profile().currentAvatarId = "no such avatar";
  Profile().Name = "Ada";
  Spawn(R"({"children": [
      {"name": "Picture", "image": {}}, {"name": "Name", "text": {}}],
    "components": [{"type": "AvatarView", "avatarImage": "./Picture", "nameLabel": "./Name"}]})");
  RunFrames(1);
  // An id that matches no avatar falls back to the first asset, so the picture is never blank.
  EXPECT_EQ(FindObject("Picture")->GetComponent<Image>()->sprite,
            GameInfo::Instance().avatarAssets.front()->sprite);
  EXPECT_EQ(FindObject("Name")->GetComponent<Text>()->GetText(), "Ada");

  const Ref<GameInit> init = Spawn<GameInit>(R"({"components": [{"type": "GameInit"}]})");
  // The name is handed over before any frame has run, and reaches the profile within two.
  init->SetPlayerName("Grace");
  RunFrames(2);
  EXPECT_EQ(Profile().Name, "Grace");
}

}  // namespace
}  // namespace game
