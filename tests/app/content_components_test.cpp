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

/// Those that the game's design itself leaves out of every scene and template.
const TypeNames kNothingPlaces = {
    // Bases: their kinds stand in the content (the floating texts and images, the online popups,
    // the missile and the snowball).
    "Floater",
    "Popup",
    "Throwable",
    // The older popup base, whose only kind is the older results screen, which nothing in the game
    // opens or drives.
    "UiPopupBase",
    // A pulsing marker that no scene uses.
    "DestinationBar",
    // Tools of the engine and of the network library that no scene of the game is built with:
    // nothing moves in a plane, the cars' drivers send their controls themselves, and the
    // colliders, walkways and camera dollies of the scenes are of other kinds.
    "NetworkBody2D",
    "NetworkPlayer",
    "CapsuleCollider",
    "NavAreaMarker",
    "TrackedDolly",
    // The older economy buttons, which the shops' and manager's screens have replaced. The first
    // sells levels of the city's inflow, which no income reads, and asks nothing for the first; the
    // second shows a price and asks "Upgrade this building?", and its OK upgrades nothing. Placed,
    // each would take a player's taps or cash for nothing.
    "UpgradeButton",
    "UnitUpgradeButton",
};

/// Those that belong in a scene or a template but stand in none yet. Each is a gap to close, where
/// its note says, and not a reason; the check fails once one is placed and still listed here.
const TypeNames kNotYetPlaced = {
    // Debug aids for the debug panel: a statistic fired from a button, a scene switch.
    "MilestoneTester",
    "LevelSwitch",
    // The shared click of the buttons, and the sounds of a collectible.
    "ButtonSfx",
    "CollectibleSfx",
    // Small aids of the screens: grid cells fitted to the width, drags passed on to the list
    // under a row, a tween played at start, a timed end, the side button that comes and goes.
    "GridCellScaler",
    "UIEventForwarder",
    "PlayUIAnimation",
    "DestroyIn",
    "DynamicButton",
    // The sign over the garage, and a row of a league list.
    "GarageSignUI",
    "LeagueItem",
    // A progress bar of the city's interface.
    "LevelProgress",
    // The online menu's music by scene and its music and effects switches.
    "MusicMapper",
    "MuteAudio",
    // The online garage: its other carousel, the twin of the paint list, the debris cutter, and
    // the avatar models of the rewards and the pass.
    "CreateCarousel",
    "UpgradeList",
    "VehicleSlicer",
    "AvatarPortraitItem",
    "BattlePassAvatarItem",
    // The online shop's plain item and its rewarded-video kind.
    "ShopItem",
    "ShopItemRewardedVideo",
    // The small camera components of the race scenes: a billboard, a fixed height under a parent, a
    // scale by depth.
    "LookAtCamera",
    "FixedOffset",
    "PerspectiveScaler",
    // The event beside a capturer; it would count one player's catch for every player of a match,
    // since every peer runs the magnet boost for every car.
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
    if (kMadeByCode.contains(type) || kNothingPlaces.contains(type) ||
        kNotYetPlaced.contains(type)) {
      EXPECT_FALSE(used.contains(type)) << type << " is in content: take it off its list";
    } else {
      EXPECT_TRUE(used.contains(type)) << type << " is in no scene or template";
    }
  }
}

}  // namespace
}  // namespace app
