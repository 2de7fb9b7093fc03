#include <set>
#include <string>
#include <vector>

#include "app/register_types.h"
#include "engine/content/load.h"
#include "engine/scene/world.h"
#include "support/world_test.h"

namespace app {
namespace {

using engine::ContentFiles;
using engine::SceneObject;

using TypeNames = std::set<std::string, std::less<>>;

/// Those that the game adds to an object itself, so that no file names them.
const TypeNames kMadeByCode = {
    // What abilities and hazards put on a car's body for a while.
    "BodyScale",
    "FreezeEffect",
    "KeepUpright",
    "ShieldEffect",
    "StunEffect",
    // The joints that a snowball, a capturer and a wrecking ball make with what they catch.
    "FixedJoint",
    "HingeJoint",
    "LimitJoint",
    // Each mode gives its bots one as it spawns them.
    "VehicleAI",
};

/// Those that a player rightly never meets in a scene of their own.
const TypeNames kNotForPlayers = {
    // Bases: their kinds stand in the content (the floating texts and images, the online popups,
    // the garage's page, the missile and the snowball, the daily gift and double experience).
    "Floater",
    "Popup",
    "TabPage",
    "Throwable",
    "ShopItem",
    "ShopItemRewardedVideo",
    // The older popup base, whose only kind is the older results screen, which nothing opens.
    "UiPopupBase",
    // Debug aids: a statistic fired from a button, a scene switch, a marker pulsed by a key.
    "MilestoneTester",
    "LevelSwitch",
    "DestinationBar",
    // The older economy buttons, which the upgrade screens have replaced.
    "UpgradeButton",
    "UnitUpgradeButton",
    // Every control already clicks through the interface theme.
    "ButtonSfx",
    // Helpers whose jobs the engine already does for every screen: grids size their cells to the
    // width, drags reach the list under a row, tweens play on enable, and what code makes for a
    // while, code ends. No screen has a button that comes and goes on a timer.
    "GridCellScaler",
    "UIEventForwarder",
    "PlayUIAnimation",
    "DestroyIn",
    "DynamicButton",
    // The sign over the garage keeps its league and shows nothing that its own texts do not; the
    // world map is the list of leagues, so nothing is made of these rows.
    "GarageSignUI",
    "LeagueItem",
    // The online menu plays its music through the audio controller and switches music and effects
    // on its options screen; the power-up box names its three sounds itself.
    "MusicMapper",
    "MuteAudio",
    "CollectibleSfx",
    // The online menu's showcase is the other carousel; the upgrade list has no rows, the garage's
    // own button selling the upgrades; the debris of a cut car is never used.
    "CreateCarousel",
    "UpgradeList",
    "VehicleSlicer",
    // The avatars have no reward model: the pass and the rewards show their portraits.
    "AvatarPortraitItem",
    "BattlePassAvatarItem",
    // Tools of the engine and the network library that no scene of the game needs: nothing moves
    // in a plane, the cars send their controls themselves, and the colliders and walkways of the
    // scenes are of other kinds.
    "NetworkBody2D",
    "NetworkPlayer",
    "CapsuleCollider",
    "NavAreaMarker",
    // The intro's flyby rolls on the other dolly, a cart; the sprites and texts that hang in the
    // world turn to the camera by themselves; nothing stands under a car, whose shadow is real; and
    // nothing in the world is sized to the view, since the interface draws its own models.
    "TrackedDolly",
    "LookAtCamera",
    "FixedOffset",
    "PerspectiveScaler",
    // A bar whose progress nothing sets: every bar of the game is driven by its own screen.
    "LevelProgress",
    // The only capturer is the magnet boost, which every peer runs for every car: an event from it
    // would count one player's catch for all the players of the match.
    "CapturerEvent",
    // A hole turns off the collisions of what falls in: an arena with a road puts a fallen car
    // back on it with them still off, to fall again, and the football pitch would lose its ball.
    "Hole",
};

/// The shipped content alone: the scenes and templates of tests/content prove nothing here.
ContentFiles ShippedFiles() {
  ContentFiles files;
  files.AddFolder(ContentFiles::BesideProgram("content"));
  return files;
}

void CollectTypes(SceneObject& root, TypeNames& found) {
  root.VisitUntil(engine::Inactive::Include, [&](SceneObject& object) {
    for (int index = 0; index < object.ComponentCount(); ++index) {
      found.insert(object.ComponentAt(index).GetTypeInfo().name);
    }
    return false;
  });
}

class ContentComponentsTest : public testing::Test, public test::EngineErrorWatch {
 protected:
  /// Every type on an object of a scene or of a template, as they are built from their files.
  TypeNames TypesInContent() {
    engine::Content& content = engine::Service<engine::Content>();
    TypeNames found;
    for (const std::string& name : content.Files().List("templates")) {
      if (content.Files().Read("templates/" + name)["fragment"].Or(false)) continue;
      if (const engine::Template<> original = engine::LoadTemplate(name)) {
        CollectTypes(*original, found);
      }
    }
    for (const std::string& name : content.SceneNames()) {
      const std::unique_ptr<engine::Scene> scene = content.BuildScene(name);
      for (const engine::Ref<SceneObject>& root : scene->Roots()) CollectTypes(*root, found);
    }
    return found;
  }

  engine::World world{AllTypes(), ShippedFiles()};
};

TEST_F(ContentComponentsTest, EveryComponentThatAPlayerMeetsStandsInASceneOrTemplate) {
  const TypeNames used = TypesInContent();
  for (const std::string& type : engine::Service<engine::Content>().Types().ComponentNames()) {
    if (kMadeByCode.contains(type) || kNotForPlayers.contains(type)) {
      EXPECT_FALSE(used.contains(type)) << type << " is in content: take it off its list";
    } else {
      EXPECT_TRUE(used.contains(type)) << type << " is in no scene or template";
    }
  }
}

}  // namespace
}  // namespace app
