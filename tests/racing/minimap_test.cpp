/*
 * Checks the minimap's two phases, one still picture of the whole level and then a smaller view
 * that follows a target, along with the icons that stand for cars. The phase is read from
 * renderStaticTexture, which turns false only after a frame has been drawn and another has run.
 * That is why many tests take a snapshot and run a frame before they set a target or move the
 * camera. The tests then steer the controller through its public fields and compare positions in
 * the world.
 */
#include "engine/content/load.h"
#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "engine/scene/scenes.h"
#include "engine/ui/graphics/texture_view.h"
#include "framework/flow/game_controller.h"
#include "net/session/network.h"
#include "platform/device_info.h"
#include "racing/minimap/minimap_camera_controller.h"
#include "racing/minimap/minimap_indicator.h"
#include "support/race_track_test.h"
#include "support/snapshot.h"

namespace game {
namespace {

class MinimapTest : public test::RaceTrackTest {
 protected:
  // Looks the controller up anew at each call, and needs one in the scene because the result is
  // dereferenced.
  MinimapCameraController& Minimap() { return *FindComponent<MinimapCameraController>(); }
};

TEST_F(MinimapTest, TakesOnePictureOfTheWholeTrackFromAboveThenFollows) {
  MinimapCameraController& minimap = Minimap();
  const Camera& camera = *minimap.attachedCamera;
  const engine::Bounds& level = minimap.worldBounds;
  ASSERT_TRUE(minimap.renderStaticTexture);
  const Vec3 above{level.Center().x, level.max.y, level.Center().z};
  EXPECT_NEAR(Distance(minimap.Object().Position(), above), 0, 1e-3);
  // An orthographic size is half the height of the view, so half the longer side takes in the
  // whole level: one of 300 by 500 needs 250.
  EXPECT_FLOAT_EQ(camera.orthographicSize, std::max(level.Size().x, level.Size().z) / 2);
  EXPECT_GT(camera.orthographicSize, 150) << "the whole lap";
  EXPECT_LT(camera.orthographicSize, 450) << "but not the far hills";
  EXPECT_FALSE(camera.IsEnabled()) << "it draws once, when the next frame is drawn";

  // Time alone must not end the still phase. RunFor draws nothing, so the flag holds until the
  // snapshot below draws a frame.
  RunFor(1);
  EXPECT_TRUE(minimap.renderStaticTexture) << "no frame was drawn yet";
  test::Snapshot();
  RunFrames();
  EXPECT_FALSE(minimap.renderStaticTexture);
  EXPECT_TRUE(camera.IsEnabled());
  EXPECT_FLOAT_EQ(camera.orthographicSize, 90);
  EXPECT_EQ(camera.layers, LayerMask::Named({"Minimap"}));

  const test::TestRace::Car& car = race->AddBot(0);
  minimap.target = car.vehicle->body;
  RunFrames(2);
  const Vec3 followed = car.vehicle->body->Object().Position();
  EXPECT_NEAR(minimap.Object().Position().x, followed.x, 1e-3);
  EXPECT_NEAR(minimap.Object().Position().z, followed.z, 1e-3);
  // Following moves the camera in x and z only; its height stays that of the still picture.
  EXPECT_FLOAT_EQ(minimap.Object().Position().y, above.y);
}

TEST_F(MinimapTest, ThePictureIsCroppedToWhatTheMovingCameraCovers) {
  Spawn(R"({"name": "Hud", "canvas": {}, "children": [{"template": "racing/hud/minimap"}]})");
  MinimapCameraController& minimap = Minimap();
  test::Snapshot();
  RunFrames();
  // The extents are half the picture's width, so it spans 400, and a camera of size 50 covers 100
  // of that, a quarter. The camera is 40 right of the picture's centre and 80 below it, which puts
  // the crop's centre at 0.5 + 0.1 = 0.6 and 0.5 - 0.2 = 0.3.
  minimap.staticRenderSettings = {.position = {0, 60, 100}, .extents = 200};
  minimap.attachedCamera->orthographicSize = 50;
  // With no target the controller leaves the camera where the next line puts it.
  minimap.target = nullptr;
  minimap.Object().SetPosition({40, 60, 20});
  RunFrames();
  const engine::Rect shown =
      FindObject("Hud/Minimap/Map/Track")->GetComponent<engine::TextureView>()->uvRect;
  EXPECT_NEAR(shown.Size().x, 0.25f, 1e-4);
  EXPECT_NEAR(shown.Size().y, 0.25f, 1e-4);
  EXPECT_NEAR(shown.Center().x, 0.5f + 40.0f / 400, 1e-4);
  EXPECT_NEAR(shown.Center().y, 0.5f - 80.0f / 400, 1e-4);
}

// A small arena fills the map: the camera follows the car only as far as the picture reaches.
TEST_F(MinimapTest, OnASmallLevelTheMapKeepsToTheStillPicture) {
  MinimapCameraController& minimap = Minimap();
  test::Snapshot();
  RunFrames();
  ASSERT_FALSE(minimap.renderStaticTexture);
  minimap.staysOverPicture = true;
  minimap.attachedCamera->orthographicSize = 90;
  // Kinematic, so that physics does not move it from where each case places it.
  const Ref<SceneObject> followed =
      Spawn(R"({"name": "Followed", "components": [{"type": "RigidBody", "isKinematic": true}]})");
  minimap.target = followed->GetComponent<RigidBody>();
  // `at` and `seen` hold x and z, of the target and of the camera expected for it. With extents
  // 100 and a camera of 90, a target at x 200 is held to 10 + 10 = 20. With extents 60 the picture
  // is smaller than the view, so there is no room to move and the camera rests on the centre, (10,
  // 20).
  struct Case {
    float extents;
    Vec2 at;
    Vec2 seen;
  };
  // The picture is centred on (10, 20); a picture of 100 leaves the camera 10 to go either way.
  for (const Case& each : {Case{100, {15, 12}, {15, 12}}, Case{100, {200, 20}, {20, 20}},
                           Case{100, {-300, -300}, {0, 10}}, Case{60, {40, -35}, {10, 20}}}) {
    SCOPED_TRACE(each.extents);
    minimap.staticRenderSettings = {.position = {10, 60, 20}, .extents = each.extents};
    followed->SetPosition({each.at.x, 0, each.at.y});
    RunFrames();
    EXPECT_NEAR(minimap.Object().Position().x, each.seen.x, 1e-3);
    EXPECT_NEAR(minimap.Object().Position().z, each.seen.y, 1e-3);
  }
}

TEST_F(MinimapTest, IconsLieOverTheirCarsWithThePlayersOnTopAndClingToTheEdge) {
  const test::TestRace::Car& human = race->AddHuman(0);
  const test::TestRace::Car& bot = race->AddBot(1);
  MinimapCameraController& minimap = Minimap();
  test::Snapshot();
  RunFrames();
  minimap.target = human.vehicle->body;
  RunFor(0.5);
  // Icons are matched to cars by place, ignoring height, since an icon floats above its car. This
  // needs the cars to stand more than half a metre apart, and gives an empty reference when no
  // icon is near enough.
  const auto iconOf = [](const test::TestRace::Car& car) {
    for (const Ref<MinimapIndicator>& icon : FindComponents<MinimapIndicator>()) {
      const Vec3 at = icon->Object().Position();
      const Vec3 model = car.vehicle->bodySyncTransform->Position();
      if (std::hypot(at.x - model.x, at.z - model.z) < 0.5f) return icon;
    }
    return Ref<MinimapIndicator>();
  };
  const Ref<MinimapIndicator> mine = iconOf(human);
  const Ref<MinimapIndicator> theirs = iconOf(bot);
  ASSERT_TRUE(mine && theirs);
  EXPECT_TRUE(mine->isPlayer);
  EXPECT_GT(mine->Object().Position().y, theirs->Object().Position().y);
  EXPECT_NEAR(mine->Object().LocalScale().x, mine->size, 1e-3);
  EXPECT_NEAR(theirs->size, 0.7f * mine->size, 1e-4);

  // It keeps its tilt, and heads where its car heads.
  const Vec3 tilt = mine->Object().Euler();
  // Only the yaw may change. The icon is compared with the transform that shows the body, not with
  // the 130 set here.
  human.vehicle->body->SetRotation(FromEuler({0, 130, 0}));
  RunFrames();
  const Vec3 turned = mine->Object().Euler();
  EXPECT_NEAR(turned.y, human.vehicle->bodySyncTransform->Euler().y, 0.5f);
  EXPECT_NEAR(turned.x, tilt.x, 0.5f);
  EXPECT_NEAR(turned.z, tilt.z, 0.5f);

  minimap.target = nullptr;
  const float reach = minimap.attachedCamera->orthographicSize;
  const Vec3 model = human.vehicle->bodySyncTransform->Position();
  // Puts the car 5 beyond the right edge of the view. With a reach of 90 the car is 95 from the
  // camera, and an icon of size 10 should stop at 85, half its size inside the edge, so that it
  // shows whole.
  minimap.Object().SetPosition({model.x - reach - 5, minimap.Object().Position().y, model.z});
  RunFor(0.5);
  EXPECT_NEAR(mine->Object().Position().x, minimap.Object().Position().x + reach - mine->size / 2,
              0.01);
  // An icon held at the edge shrinks to 0.7 of its size, which tells it from a car that is really
  // there.
  EXPECT_NEAR(mine->Object().LocalScale().x, 0.7f * mine->size, 0.01);
}

/// The minimap of every track, as the track opens.
class TrackMinimapTest : public MinimapTest {
 protected:
  void SetUp() override { StartUp(); }
};

// The map in the corner is about 214 pixels across, and the moving camera shows only a part of the
// still picture there: a long track spreads that picture so thin that the road becomes a blur.
TEST_F(TrackMinimapTest, OnEveryTrackTheMapShowsEnoughOfThePictureToBeSharp) {
  constexpr float kLeastTexelsAcross = 100;
  const Ref<engine::RenderTexture> picture =
      engine::LoadAsset<engine::RenderTexture>("racing/minimap/static");
  for (const std::string& scene : Scenes::Names()) {
    if (!scene.starts_with("Racing_") && !scene.starts_with("Elimination_")) continue;
    SCOPED_TRACE(scene);
    // The elimination tracks have no grid of that name, and their own modes do no harm here.
    RunUntil([] { return !GameController::instance->IsLoadingLevel(); });
    net::Network::SetMode(net::NetworkMode::Local);
    GameController::instance->LoadRacing(scene);
    RunUntil([] { return !GameController::instance->IsLoadingLevel(); });
    MinimapCameraController& minimap = Minimap();
    // Read before a frame is drawn, while the camera still spans the whole track; afterwards the
    // same field holds the size of the following view.
    const float whole = minimap.attachedCamera->orthographicSize;
    RunFrames();
    test::Snapshot(scene + "_minimap");
    RunFrames();
    ASSERT_FALSE(minimap.renderStaticTexture);
    // The share of the picture's width that the moving view covers. For a picture 512 wide, a
    // following size of 90 and a whole of 400 give 512 * 90 / 400 = 115 texels, which is enough; a
    // whole of 500 gives 92, which is not.
    const float texelsAcross =
        static_cast<float>(picture->width) * minimap.attachedCamera->orthographicSize / whole;
    EXPECT_GE(texelsAcross, kLeastTexelsAcross) << "the track is " << 2 * whole << " m across";
  }
}

// A match server takes no picture, but its cars carry their icons all the same.
TEST_F(MinimapTest, OnAMatchServerTheIconsFollowTheirCarsThoughNothingIsDrawn) {
  // The old camera has to go at once, so that the one spawned below starts up in batch mode and is
  // the one that Minimap() finds.
  FindObject("MinimapCamera")->DestroyNow();
  platform::DeviceInfo::Get().isBatchMode = true;
  Spawn(R"({"template": "racing/hud/minimap_camera"})");
  const test::TestRace::Car& bot = race->AddBot(1);
  RunFor(0.5);
  // The flag is shared by the whole process, so it is put back before the checks: a failed ASSERT
  // returns early and would leave it set for later tests.
  platform::DeviceInfo::Get().isBatchMode = false;
  EXPECT_TRUE(Minimap().renderStaticTexture) << "it never draws";
  const Vec3 car = bot.vehicle->bodySyncTransform->Position();
  const auto icons = FindComponents<MinimapIndicator>();
  ASSERT_EQ(icons.size(), 1u);
  const Vec3 icon = icons.front()->Object().Position();
  EXPECT_NEAR(std::hypot(icon.x - car.x, icon.z - car.z), 0, 0.5f);
}

}  // namespace
}  // namespace game
