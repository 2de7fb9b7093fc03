#include <optional>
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

/// Those that the game's design itself leaves out of every scene and template. A "Type.field" is a
/// control that a type may be handed, which no object of that type in the content is handed.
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
    // walkways and camera dollies of the scenes are of other kinds.
    "NetworkBody2D",
    "NetworkPlayer",
    "NavAreaMarker",
    "TrackedDolly",
    // The garage's twin of the paint list has no rows by design, so a panel of it would slide in
    // empty; the garage's own button does the upgrade.
    "UpgradeList",
    // The garage's debris cutter leaves its pieces inactive, and nothing ever shows them.
    "VehicleSlicer",
    // The online shop's plain item has no price: placed, it would hand out its reward at every
    // tap. Its kinds stand in the shop, each with its price (a day's wait, a video).
    "ShopItem",
    // The holders of an avatar's picture on an avatar's model. Avatars have no model here: the
    // pass and the rewards show an avatar's picture on a tile, as the models that the interface
    // shows are drawn with their meshes alone, without the flat pictures that such a model holds.
    "AvatarPortraitItem",
    "BattlePassAvatarItem",
    // A ring that turns itself every few seconds. The online menu's rings are the player's to
    // turn (the race page's vehicle, the garage's showcase), and the world that its other pages
    // leave in sight is too little for a third; nothing else of the game uses one.
    "CreateCarousel",
    // The event beside a capturer, for a quest or a sound to count a catch: none of the game's
    // quests, screens or sounds listens for one, as none does for the power-ups' other events (the
    // shockwave's double hit, a box's pick-up). On the magnet boost it would also count one
    // player's catch on every peer, since every peer runs the boost for every car.
    "CapturerEvent",
    // A hole switches off every collision of what falls in, triggers too, so that no kill volume
    // below it can catch a car: only the car's own fall check brings it back, onto the road with
    // its collisions still off. No arena has a pit for one: the knockout roads are walled, the
    // plaza's pond takes cars through a kill volume, and the pitch would lose its ball.
    "Hole",
    // A bar that fills only when told to: nothing calls it or hands it a fraction, and a load's
    // progress has its own bar, which reads the load itself.
    "LevelProgress",
    // No screen lists the leagues in rows: the world map shows each league as a tile of its own,
    // which a row made from one authored league could not be.
    "LeagueItem",
    // What the game makes for a moment ends itself: particles by their stop action, toasts and
    // flying icons by their own tweens, and the tween of a cooling world object when the next one
    // takes its place.
    "DestroyIn",
    // Its one action sends it away again, and nothing else is bound to it: the HUD's offers and
    // boosts that come and go are buttons that do something.
    "DynamicButton",
    // The older economy buttons, which the shops' and manager's screens have replaced. The first
    // sells levels of the city's inflow, which no income reads, and asks nothing for the first; the
    // second shows a price and asks "Upgrade this building?", and its OK upgrades nothing. Placed,
    // each would take a player's taps or cash for nothing.
    "UpgradeButton",
    "UnitUpgradeButton",
    // A scale taken once, as the scene starts, from the world's depth axis alone: it holds only
    // under a camera that looks along that axis and stays where it was then. The race cameras
    // follow a car and the online menu's looks at its showcase at a slant; the intro's alone
    // looks along the axis, but flies in for its first second and a half from 5 m nearer, so that
    // a scale taken at its start would be wrong for the rest of the intro by the ratio of the two
    // distances (some 1.7 times for a backdrop 200 m away).
    "PerspectiveScaler",
    // Crown tag's bot setting stores the bot preference and starts the match again, but this
    // mode's bots depend on the player count only: the preference matters to the knockout, which
    // has its own switch. On the crown-tag screen it would only throw the player's match away.
    "TagGameMode.botMode",
};

/// "Type.field" of an entry that names a field, or nothing.
std::optional<std::pair<std::string_view, std::string_view>> FieldEntry(std::string_view entry) {
  const size_t dot = entry.find('.');
  if (dot == std::string_view::npos) return std::nullopt;
  return std::pair(entry.substr(0, dot), entry.substr(dot + 1));
}

/// Those that belong in a scene or a template but stand in none yet. Each is a gap to close, where
/// its note says, and not a reason; the check fails once one is placed and still listed here.
const TypeNames kNotYetPlaced = {};

/// The shipped content alone: the scenes and templates of tests/content prove nothing here.
ContentFiles ShippedFiles() {
  ContentFiles files;
  files.AddFolder(ContentFiles::BesideProgram("content"));
  return files;
}

/// The types on the objects, and the listed fields that are handed something there.
void CollectTypes(SceneObject& root, TypeNames& found) {
  root.VisitUntil(engine::Inactive::Include, [&](SceneObject& object) {
    for (int index = 0; index < object.ComponentCount(); ++index) {
      engine::Component& component = object.ComponentAt(index);
      const engine::TypeInfo& type = component.GetTypeInfo();
      found.insert(type.name);
      for (const std::string& entry : kNothingPlaces) {
        const auto field = FieldEntry(entry);
        if (!field || field->first != type.name) continue;
        const std::optional<engine::Json> value = type.Inspect(component, field->second);
        if (value && !value->IsNull()) found.insert(entry);
      }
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
  const engine::TypeRegistry& types = engine::Service<engine::Content>().Types();
  for (const std::string& entry : kNothingPlaces) {
    const auto field = FieldEntry(entry);
    if (!field) continue;
    const engine::TypeInfo* type = types.FindComponent(field->first);
    ASSERT_TRUE(type && type->FindField(field->second)) << entry << " is no field of a component";
    EXPECT_TRUE(used.contains(field->first)) << entry << ": its type is in no scene or template";
    EXPECT_FALSE(used.contains(entry)) << entry << " is handed something: take it off its list";
  }
}

}  // namespace
}  // namespace app
